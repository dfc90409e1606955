#!/usr/bin/env bash
# kelgrade on a class: the submissions are left exactly as they were, no
# temporary folder or trace outlives the grading, a second grading replaces
# the first one's results, a folder of the teacher's is never written into,
# and Ctrl-C stops the grading at once, children included, with nothing
# left behind. Folders that cannot be used are refused with status 2.
#
#   kelgrade_touches_no_submission_and_leaves_no_trace.sh BIN_DIR
set -u
class=$(cd "$(dirname "$0")/../kelgrade/a_class_of_every_kind/files" && pwd) || exit 1
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"
cp -R "$class/." . || exit 1
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
tree_sum() { (cd "$1" && find . -printf '%p %s %m %l\n' | LC_ALL=C sort && find . -type f -exec cat {} + | md5sum); }
before=$(tree_sum copies)

"$bin_dir/kelgrade" exercice copies -j 3 --trace 4M > out 2> err; status=$?
[ "$status" = 0 ] || problem "grading: status $status: $(cat err)"
[ "$(tree_sum copies)" = "$before" ] || problem "the submissions folder changed"
[ -z "$(ls -A "$TMPDIR")" ] || problem "left in TMPDIR: $(ls -A "$TMPDIR")"
[ -f correction/notes.csv ] && [ -f correction/rapport.html ] || problem "no reports"
big=$(find correction -size +2M | head -1)
[ -z "$big" ] || problem "a kept file is larger than its part: $big"
[ "$(grep -c '^kelgrade: ' err)" = 12 ] || problem "not one progress line per submission: $(cat err)"

# Graded again: the old results go, the folder is ours.
touch correction/copies/old-file
"$bin_dir/kelgrade" exercice copies --trace 4M > /dev/null 2> err || problem "second grading: $(cat err)"
[ -e correction/copies/old-file ] && problem "the previous results were not replaced"

# A folder of the teacher's, not empty and not from kelgrade, is refused.
mkdir mien; echo précieux > mien/cours.txt
"$bin_dir/kelgrade" exercice copies -o mien > /dev/null 2> err; status=$?
[ "$status" = 2 ] || problem "-o on a folder of the teacher's: status $status"
grep -qF "mien : dossier qui n'est pas vide et ne vient pas d'une correction" err || problem "-o mien: $(cat err)"
[ "$(ls mien)" = cours.txt ] || problem "the teacher's folder was touched"

# Folders that cannot be used, wrong values.
expect_refusal() {  # message, command line...
  local message=$1; shift
  "$bin_dir/kelgrade" "$@" > /dev/null 2> err; local status=$?
  [ "$status" = 2 ] || problem "kelgrade $*: status $status, not 2"
  grep -qF -- "$message" err || problem "kelgrade $*: '$(cat err)' does not say '$message'"
}
expect_refusal "kelgrade: absent : dossier introuvable" absent copies
expect_refusal "kelgrade: nulle-part : dossier introuvable" exercice nulle-part
expect_refusal "kelgrade: il faut le dossier de l'exercice et celui des copies" exercice
expect_refusal "kelgrade: valeur fausse pour -j : zéro" exercice copies -j zéro
expect_refusal "kelgrade: l'option -o attend une valeur" exercice copies -o

# Ctrl-C while programs loop: it stops at once, kills them, keeps nothing.
mkdir lentes
for i in 1 2 3 4 5 6; do
  printf 'SOIT n UN ENTIER;\nDEBUT\n   LIRE(n);\n   TANTQUE n >= 0\n      n := n + 0\n   FINTANTQUE\nFIN\n' > lentes/boucle$i.Alg
done
# The runs of this grading: the processes working in its temporary folders.
runs_here() {
  local p
  for p in /proc/[0-9]*; do
    [[ "$(readlink "$p/cwd" 2>/dev/null)" == "$TMPDIR"/* ]] && echo "${p#/proc/}"
  done
}
# (With job control, so that the shell does not make SIGINT ignored by it.)
set -m
"$bin_dir/kelgrade" exercice lentes -o interrompue --trace 0 --taille 4G > /dev/null 2> err &
grader=$!
set +m
for _ in $(seq 50); do [ -n "$(runs_here)" ] && break; sleep 0.1; done
[ -n "$(runs_here)" ] || problem "no run started"
start=$(date +%s%N)
kill -INT "$grader"
wait "$grader"; status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 2 ] || problem "after Ctrl-C: status $status, not 2"
# "At once": well before the runs' own limit of 10 s of processor time,
# which they would reach if the grader waited for them, with room left for
# a loaded machine.
[ "$elapsed" -lt 8000 ] || problem "Ctrl-C took $elapsed ms"
grep -qF "kelgrade: correction interrompue" err || problem "after Ctrl-C: $(cat err)"
sleep 0.2
left=$(runs_here)
[ -n "$left" ] && { problem "runs left running: $left"; kill -9 $left; }
[ -z "$(ls -A "$TMPDIR")" ] || problem "left in TMPDIR after Ctrl-C: $(ls -A "$TMPDIR")"
# The folder stays known as a grading's, with no mark in it.
[ "$(tail -n +2 interrompue/notes.csv)" = "" ] || problem "an interrupted grading wrote notes: $(cat interrompue/notes.csv)"
[ -e interrompue/rapport.html ] && problem "an interrupted grading wrote a report"

# A reader of the progress lines that goes away loses the lines, not the
# grading.
"$bin_dir/kelgrade" exercice copies -o coupee 2>&1 >/dev/null | head -c 1 > /dev/null
[ "${PIPESTATUS[0]}" = 0 ] || problem "kelgrade ended by a closed pipe: status ${PIPESTATUS[0]}"
[ -s coupee/rapport.html ] || problem "no report after a closed pipe"
[ -z "$(ls -A "$TMPDIR")" ] || problem "left in TMPDIR after a closed pipe: $(ls -A "$TMPDIR")"
exit $fail
