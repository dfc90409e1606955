#!/usr/bin/env bash
# A disk that fills up while a program writes never kills it and never
# costs a line it had already produced. At every amount of free space, from
# none to a little more than a whole run needs, every pass and the indenter:
#  - end with status 0, 1 or 2, never by a signal or an abort;
#  - on success, leave Erreur.klq at 1 and every listing whole;
#  - on an input/output stop (status 2), say so in one line naming the file
#    and the cause, leave no Erreur.klq at 1, and keep in each listing only
#    the beginning of the listing a roomy disk gets (listings are closed
#    before the outcome, so a stop at Erreur.klq leaves them whole);
#  - never report a full disk as an error in the source (status 1) - except
#    kelrun, whose run stops as a failure when the trace fills the disk.
# kelrun's output comes before its trace: Resultats.klq holds the beginning
# of the program's output, with a cut last line only when the output file
# itself hit the limit, and at least one line per ECRIRE in the trace.
# A run that would never end is ended by the full disk the same way.
# kelfmt leaves the source as it was unless it succeeds.
#
# The small disk is a tmpfs in a private mount namespace (nothing shows
# outside it), filled with a ballast file; free space counts in pages there,
# so limits at odd byte counts come from a file size limit (writes then fail
# with "fichier trop grand"). Without a namespace that can mount, only the
# file size limit is used, at many more sizes.
#
#   full_disk_never_aborts_nor_loses_output.sh BIN_DIR
set -u
bin_dir=$(cd "$1" && pwd)

if [ "${2:-}" != --inside ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The inner run leaves a mark once its disk is mounted: without it the
  # namespace or the mount was refused, and the next way is tried.
  for way in "unshare -m" "unshare -rm"; do
    $way "$BASH" "$0" "$bin_dir" --inside "$work" tmpfs 2>"$work/unshare.err"
    status=$?
    [ -e "$work/mounted" ] && { cat "$work/unshare.err" >&2; exit $status; }
  done
  echo "no small file system could be mounted ($(head -n 1 "$work/unshare.err")):" \
       "using a file size limit instead"
  "$BASH" "$0" "$bin_dir" --inside "$work" limit
  exit $?
fi

work=$3
mode=$4
disk=$work/disk
if [ "$mode" = tmpfs ]; then
  mkdir -p "$disk"
  mount -t tmpfs -o size=1m tmpfs "$disk" || exit 1   # sized below, once the runs are measured
  touch "$work/mounted"
fi
fail=0
problem() { echo "FAIL: $*"; fail=1; }
programs=(kelscan kelparse kelcheck kelrun kelfmt)
declare -A args=([kelfmt]="4 OUI")

cat > "$work/prog.Alg" <<'Q'
SOIT i : ENTIER;
DEBUT
  i := 0;
  TANTQUE i < 400
    i := i + 1;
    ECRIRE('ligne', i)
  FINTANTQUE
FIN
Q
seq 400 | awk '{ print "ligne " $1 "  " }' > "$work/output.prog"
cat > "$work/boucle.Alg" <<'Q'
SOIT i : ENTIER;
DEBUT
  i := 0;
  TANTQUE VRAI
    i := i + 1;
    ECRIRE('tour', i)
  FINTANTQUE
FIN
Q
seq 100000 | awk '{ print "tour " ($1 + 32768) % 65536 - 32768 "  " }' > "$work/output.boucle"  # i wraps at 16 bits

if command -v prlimit > /dev/null; then
  limited() { prlimit --fsize="$1" -- "${@:2}"; }
else
  limited() { (ulimit -f $(($1 / 1024)) && exec "${@:2}"); }  # in KiB: odd limits round down
fi
trace_max=0
run() {  # dir program [file-size-limit]: one headless run of $src.Alg, its status in $status
  rm -f "$work/err.fifo" "$work/screen.fifo" "$1/Erreur.klq"
  mkfifo "$work/err.fifo" "$work/screen.fifo"
  # Standard error and the screen go through pipes, which no limit on file
  # sizes reaches.
  cat < "$work/err.fifo" > "$work/err" & local err_reader=$!
  cat < "$work/screen.fifo" > "$work/screen" & local screen_reader=$!
  # A run that the disk does not stop is killed, which the checks report.
  local command=(timeout -s KILL 20 "$bin_dir/$2" "$src.Alg" ${args[$2]:-})
  [ -n "${3:-}" ] && command=(limited "$3" "${command[@]}")
  (cd "$1" && KELMAR_TRACE_MAX=$trace_max KELMAR_SEED=1 KELMAR_SCREEN=/dev/fd/3 \
     "${command[@]}" < /dev/null > /dev/null 2> "$work/err.fifo" 3> "$work/screen.fifo")
  status=$?
  wait "$err_reader" "$screen_reader"
}
# Without a limit, on a roomy disk: the files every later run is held to.
declare -A need largest
src=prog
for p in "${programs[@]}"; do
  mkdir -p "$work/ref/prog/$p"
  cp "$work/prog.Alg" "$work/ref/prog/$p/"
  run "$work/ref/prog/$p" "$p"
  if [ "$status" != 0 ] || [ -s "$work/err" ]; then
    echo "FAIL: $p does not succeed on a roomy disk (status $status)"; cat "$work/err"; exit 1
  fi
  # Pages a whole run takes (tmpfs gives whole pages), the work file and
  # the source side by side for kelfmt; and its largest file.
  pages=$(find "$work/ref/prog/$p" -type f ! -name prog.Alg -printf '%s\n' |
          awk '{ n += int(($1 + 4095) / 4096) } END { print n }')
  [ "$p" = kelfmt ] && pages=$((pages + 1))
  need[$p]=$((pages * 4096))
  largest[$p]=$(find "$work/ref/prog/$p" -type f -printf '%s\n' | sort -n | tail -n 1)
done
cmp -s "$work/output.prog" "$work/ref/prog/kelrun/Resultats.klq" ||
  { echo "FAIL: the fixture's output is not 'ligne 1  ' to 'ligne 400  '"; exit 1; }
cp "$work/ref/prog/kelfmt/prog.Alg" "$work/ref/prog/kelfmt/Res.pas"  # what the work file grows into
# The endless run, stopped by a trace limit beyond any file these disks hold.
src=boucle trace_max=$((2 << 20))
mkdir -p "$work/ref/boucle/kelrun"
cp "$work/boucle.Alg" "$work/ref/boucle/kelrun/"
run "$work/ref/boucle/kelrun" kelrun
[ "$status" = 1 ] || { echo "FAIL: the endless run ends with status $status under a trace limit"; exit 1; }
trace_max=0

is_prefix() {  # file reference
  cmp -s -n "$(stat -c %s "$1")" "$1" "$2" && [ "$(stat -c %s "$1")" -le "$(stat -c %s "$2")" ]
}
declare -A tally
check() {  # program dir what cause
  local p=$1 dir=$2 what="$1 with $3" cause=$4 file
  local kind=other
  [ "$status" -le 2 ] && kind=$status
  tally[$kind]=$((${tally[$kind]:-0} + 1))
  if [ "$status" -gt 2 ]; then
    problem "$what: exit status $status"
  fi
  if grep -qE 'terminate called|Sanitizer|runtime error' "$work/err"; then
    problem "$what: $(head -n 3 "$work/err")"
  fi
  local outcome
  outcome=$(cat "$dir/Erreur.klq" 2>/dev/null)
  local stopped_at=""
  case $status in
    0) [ "$outcome" = 1 ] || problem "$what: success with Erreur.klq '$outcome'"
       [ -s "$work/err" ] && problem "$what: success with standard error: $(cat "$work/err")"
       grep -qF "S U C C E S" "$work/screen" || problem "$what: success not shown" ;;
    1) [ "$outcome" = 0 ] || problem "$what: failure with Erreur.klq '$outcome'"
       [ -s "$work/err" ] && problem "$what: failure with standard error: $(cat "$work/err")"
       if [ "$p" != kelrun ]; then
         problem "$what: the full disk is reported as an error in the source"
       elif ! grep -qE "\*\*\*\* Fichier (finte\.klq|finte\.klx|Resultats\.klq) : $cause !!!" "$work/screen"; then
         problem "$what: the run stopped without saying the disk stopped it"; cat "$work/screen"
       fi ;;
    2) [ "$outcome" = 1 ] && problem "$what: an input/output stop with Erreur.klq at 1"
       if [ "$(wc -l < "$work/err")" != 1 ] || ! grep -qE "^$p: [^:]+: $cause\$" "$work/err"; then
         problem "$what: standard error is not one line '$p: FILE: $cause': $(cat "$work/err")"
       else
         stopped_at=$(sed -E "s/^$p: (.*): $cause\$/\\1/" "$work/err")
         [ -e "$work/ref/$src/$p/$stopped_at" ] ||
           problem "$what: the message names '$stopped_at', not a file $p writes"
       fi ;;
  esac

  # Each listing is the beginning of the whole one; the whole one when the
  # outcome was reached, when only Erreur.klq failed, and for what kelrun
  # compiled before its run stopped.
  local ref=$work/ref/$src/$p
  for file in "$ref"/*; do
    local name=${file##*/} whole=no
    case $name in *.Alg|Erreur.klq) continue ;; esac
    [ -e "$dir/$name" ] || continue
    case $status/$stopped_at/$p/$name in
      0/*|2/Erreur.klq/*) whole=yes ;;
      1/*/kelrun/finte.klq) ;;
      */kelrun/finte.klx) continue ;;        # a stopped run's record ends where it stopped
      1/*/kelrun/Resultats.klq) continue ;;   # held to the output below
      1/*) whole=yes ;;
    esac
    if [ $whole = yes ]; then
      cmp -s "$dir/$name" "$file" || problem "$what: $name is not whole"
    else
      is_prefix "$dir/$name" "$file" || problem "$what: $name is not the beginning of the whole listing"
    fi
  done
  if [ "$status" = 0 ]; then
    [ "$src" = boucle ] && problem "$what: a run that never ends ended as a success"
    for file in "$ref"/*; do
      [ -e "$dir/${file##*/}" ] || [ "${file##*/}" = Res.pas ] || problem "$what: success without ${file##*/}"
    done
  fi

  if [ "$p" = kelfmt ]; then
    if [ "$status" = 0 ]; then
      cmp -s "$dir/prog.Alg" "$work/ref/prog/kelfmt/prog.Alg" || problem "$what: the source is not the arranged text"
      [ -e "$dir/Res.pas" ] && problem "$what: the work file is left after a success"
    else
      cmp -s "$dir/prog.Alg" "$work/prog.Alg" || problem "$what: the source was changed by a failed arrangement"
    fi
  fi

  if [ "$p" = kelrun ] && [ -e "$dir/Resultats.klq" ]; then
    local lines writes last
    lines=$(awk 'END { print NR }' "$dir/Resultats.klq")   # a cut last line counts
    writes=$(grep -c -- "--> Quadruplé  (Ecrire" "$dir/finte.klq" 2>/dev/null)
    is_prefix "$dir/Resultats.klq" "$work/output.$src" ||
      problem "$what: Resultats.klq is not the beginning of the program's output"
    last=$(tail -c 1 "$dir/Resultats.klq" | od -An -c | tr -d ' ')
    if [ -s "$dir/Resultats.klq" ] && [ "$last" != '\n' ] &&
       ! grep -qF "**** Fichier Resultats.klq : $cause !!!" "$work/screen"; then
      problem "$what: the last output line is cut though Resultats.klq had room"
    fi
    [ "$lines" -ge "${writes:-0}" ] ||
      problem "$what: $lines output lines for $writes ECRIRE in the trace"
  fi
}

summary() {
  echo "$1: status 0 ${tally[0]:-0} times, 1 ${tally[1]:-0}, 2 ${tally[2]:-0}, other ${tally[other]:-0}"
  tally=()
}

cd "$work" || exit 1
if [ "$mode" = tmpfs ]; then
  most=0
  for p in "${programs[@]}"; do [ "${need[$p]}" -gt "$most" ] && most=${need[$p]}; done
  umount "$disk" && mount -t tmpfs -o size=$((most / 1024 + 64))k tmpfs "$disk" ||
    { echo "FAIL: the small disk cannot be mounted again"; exit 1; }
  free_bytes() { echo $(( $(stat -f -c '%a * %S' "$disk") )); }
  on_disk_with() {  # program free: one run of $src.Alg with that many bytes free
    rm -rf "${disk:?}"/*
    mkdir "$disk/w"
    cp "$work/$src.Alg" "$disk/w/"
    local ballast=$(($(free_bytes) - $2))
    [ "$ballast" -gt 0 ] && { fallocate -l "$ballast" "$disk/ballast" 2>/dev/null ||
                              head -c "$ballast" /dev/zero > "$disk/ballast"; }
    if [ "$(free_bytes)" != "$2" ]; then
      problem "could not leave exactly $2 bytes free for $1 ($(free_bytes) free)"; status=""; return
    fi
    run "$disk/w" "$1"
    check "$1" "$disk/w" "$2 bytes free" "disque plein"
  }
  src=prog
  for p in "${programs[@]}"; do
    for free in $(seq 0 4096 $((need[$p] + 8192))); do on_disk_with "$p" "$free"; done
    summary "$p with 0 to $free bytes free, in pages"
    # With room for it all, the run is a success.
    [ "$status" = 0 ] || problem "$p fails with $free bytes free, more than a whole run takes"
  done
  src=boucle
  for free in $(seq 0 12288 $((need[kelrun] + 8192))); do on_disk_with kelrun "$free"; done
  summary "kelrun, endless, with 0 to $free bytes free, every third page"
  rm -rf "${disk:?}"/*
fi

# File size limits at odd byte counts, around page and buffer sizes and one
# byte short of the largest file and of the output: few beside the tmpfs,
# many without it.
output_size=$(stat -c %s "$work/output.prog")
odd="1 7 100 511 1000 1023 1025 2047 2049 3001 4095 4097 10007 65537"
with_files_limited_to() {  # program limit: one run of $src.Alg
  rm -rf "$work/w"
  mkdir "$work/w"
  cp "$work/$src.Alg" "$work/w/"
  run "$work/w" "$1" "$2"
  check "$1" "$work/w" "files limited to $2 bytes" "fichier trop grand"
}
src=prog
for p in "${programs[@]}"; do
  top=$((largest[$p] + 4096))
  limits="0 $((largest[$p] - 1))"
  [ "$p" = kelrun ] && limits+=" $((output_size - 1)) $((output_size + 1))"
  [ "$mode" = limit ] && limits+=" $(seq 4096 4096 "$top")"
  for limit in $limits $odd $top; do
    [ "$limit" -le "$top" ] && with_files_limited_to "$p" "$limit"
  done
  summary "$p with files limited to 0 to $top bytes"
  [ "$status" = 0 ] || problem "$p fails with files limited to $top bytes, more than its largest file"
done
src=boucle
limits="0 4097 65537 150001 $((1 << 20)) $(((1 << 20) + 1))"   # and around the trace's 1 MiB blocks
[ "$mode" = limit ] && limits+=" $(seq 16384 16384 262144)"
for limit in $limits; do with_files_limited_to kelrun "$limit"; done
summary "kelrun, endless, with files limited to 0 to $(((1 << 20) + 1)) bytes"
exit $fail
