#!/usr/bin/env bash
# Nesting as deep as every parser of Q accepts is arranged (and arranged
# again the same), whatever the stack the process was given; one level more
# than the limit is refused with the nesting error, the source untouched.
# Deep bodies take the indentation round its byte: the layout stays valid.
#
#   kelfmt_deep_nesting.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

nested_parentheses() {  # DEPTH: x := ((...(1)...))
  printf 'DEBUT x :='
  for ((i = 0; i < $1; i++)); do printf ' ('; [ $((i % 30)) = 29 ] && printf '\n'; done
  printf ' 1'
  for ((i = 0; i < $1; i++)); do printf ' )'; [ $((i % 30)) = 29 ] && printf '\n'; done
  printf ' FIN\n'
}
nested_ifs() {  # DEPTH
  printf 'DEBUT\n'
  for ((i = 0; i < $1; i++)); do printf 'SI x SINON\n'; done
  for ((i = 0; i < $1; i++)); do printf 'FSI\n'; done
  printf 'FIN\n'
}

arrange_twice() {  # NAME: must succeed and be stable
  (ulimit -s 1024; "$bin_dir/kelfmt" "$1" 4 OUI < /dev/null > /dev/null 2>&1)
  [ "$(cat Erreur.klq)" = 1 ] || { echo "$1 refused"; fail=1; return; }
  cp "$1" first.Alg
  (ulimit -s 1024; "$bin_dir/kelfmt" "$1" 4 OUI < /dev/null > /dev/null 2>&1)
  cmp -s first.Alg "$1" || { echo "$1 not stable"; fail=1; }
}

nested_parentheses 990 > parentheses.Alg && arrange_twice parentheses.Alg
nested_ifs 900 > ifs.Alg && arrange_twice ifs.Alg

nested_parentheses 1100 > too_deep.Alg
cp too_deep.Alg too_deep.orig
"$bin_dir/kelfmt" too_deep.Alg 4 OUI < /dev/null > /dev/null 2>&1
[ "$(cat Erreur.klq)" = 0 ] || { echo "too deep: no failure"; fail=1; }
grep -q 'Imbrication trop profonde' Fcompil.klq || { echo "too deep: no nesting error"; fail=1; }
cmp -s too_deep.orig too_deep.Alg || { echo "too deep: source changed"; fail=1; }
exit $fail
