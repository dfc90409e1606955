#!/usr/bin/env bash
# --batch: the passes and the indenter write exactly the files they write
# without it, wait for nothing, and say an error of the source on standard
# error as FILE:LINE:COLUMN: erreur KIND N : MESSAGE, a run-time error as
# FILE:LINE: erreur à l'exécution : MESSAGE. The line and the column are
# those of the error block in Fcompil.klq: the block follows the listed
# line LINE, its arrow stands under COLUMN; a run-time error names the line
# that was executed.
#
#   batch_runs_write_the_same_files_and_say_errors_as_compilers_do.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

mkdir sources
printf 'SOIT x : ENTIER;\nDEBUT\n  x := 1;\n  ECRIRE(x)\nFIN\n' > sources/bon.Alg
printf 'DEBUT\n  x := 12345678901\nFIN\n' > sources/lexicale.Alg
printf 'SOIT x : ENTIER;\nDEBUT\n  x := (1 + 2;\nFIN\n' > sources/syntaxique.Alg
printf 'SOIT x : ENTIER;\nDEBUT\n  x := 1;\n      y := 2\nFIN\n' > sources/semantique.Alg
printf 'SOIT x : ENTIER;\nDEBUT\n  x := 0;\n  ECRIRE(7 / x)\nFIN\n' > sources/execution.Alg

# Runs a program in a fresh folder; `input` is its standard input.
run_in() {  # dir program args...
  local dir=$1; shift
  rm -rf "$dir" && mkdir "$dir" && cp sources/*.Alg "$dir/"
  (cd "$dir" && KELMAR_SEED=1 timeout 20 "$bin_dir/$@" < ../input > stdout 2> stderr; echo $? > status)
}

# The line and column of an error line, checked against the listing.
matches_listing() {  # dir error-line
  local dir=$1 line column="" listed arrow
  [[ $2 =~ ^[^:]+:([0-9]+):([0-9]+): ]] && column=${BASH_REMATCH[2]}
  [[ $2 =~ ^[^:]+:([0-9]+): ]] || { problem "$2: no line number"; return; }
  line=${BASH_REMATCH[1]}
  listed=$(grep -n "^$(printf '%03d' "$line")  " "$dir/Fcompil.klq" | tail -n 1 | cut -d: -f1)
  [ -n "$listed" ] || { problem "$2: no line $line in the listing"; return; }
  if [ -z "$column" ]; then   # a run-time error: the line that divides
    sed -n "${listed}p" "$dir/Fcompil.klq" | grep -qF "7 / x" || problem "$2: line $line is not the division"
    return
  fi
  arrow=$(sed -n "$((listed + 1))p" "$dir/Fcompil.klq")
  [ "${arrow%↑}" != "$arrow" ] || { problem "$2: no error block after line $line"; return; }
  local before=$((5 + (column > 2 ? column - 1 : 1)))
  [ "${arrow:$before:1}" = "↑" ] || problem "$2: the arrow is not under column $column: '$arrow'"
}

printf '' > input
for case in "kelscan lexicale 1" "kelparse syntaxique 1" "kelcheck semantique 1" "kelrun execution 1" \
            "kelscan bon 0" "kelparse bon 0" "kelcheck bon 0" "kelrun bon 0" "kelfmt bon 0" "kelfmt syntaxique 1"; do
  read -r program source status <<< "$case"
  args=("$source.Alg")
  [ "$program" = kelfmt ] && args+=(4 OUI)
  run_in batch "$program" --batch "${args[@]}"
  run_in screen "$program" "${args[@]}"
  what="$program on $source"
  [ "$(cat batch/status)" = "$status" ] || problem "$what: --batch ends with $(cat batch/status), not $status"
  for f in screen/*; do
    name=${f##*/}
    case $name in stdout|stderr|status) continue ;; esac
    cmp -s "$f" "batch/$name" || problem "$what: --batch writes another $name"
  done
  [ "$(ls batch | wc -l)" = "$(ls screen | wc -l)" ] || problem "$what: --batch writes other files"
  if [ "$status" = 0 ]; then
    [ -s batch/stderr ] && problem "$what: an error line on success: $(cat batch/stderr)"
    continue
  fi
  error=$(cat batch/stderr)
  case $source in
    lexicale) pattern="^lexicale.Alg:2:[0-9]+: erreur lexicale 6 : Erreur dans une constante numérique$" ;;
    syntaxique) pattern="^syntaxique.Alg:3:[0-9]+: erreur syntaxique 3 : ')' attendu$" ;;
    semantique) pattern="^semantique.Alg:4:[0-9]+: erreur sémantique 3 : " ;;
    execution) pattern="^execution.Alg:4: erreur à l'exécution : Division par zéro$" ;;
  esac
  echo "$error" | grep -qE "$pattern" || problem "$what: error line '$error' is not /$pattern/"
  matches_listing batch "$error"
done
exit $fail
