#!/usr/bin/env bash
# The arranged text takes the source's place as the same file as far as the
# student can tell: its permissions are kept, a source reached through a
# link is arranged at the file the link leads to (the link stays a link),
# and no work file is left behind.
#
#   kelfmt_replaces_the_source_in_place.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"
check() { [ "$2" = "$3" ] || { echo "$1: expected '$2', got '$3'"; fail=1; }; }
arranged=$(printf ' \n   DEBUT\n       X := 1\n   FIN')

for mode in 640 600 444 755; do
  printf 'debut x := 1 fin\n' > prog.Alg
  chmod "$mode" prog.Alg
  "$bin_dir/kelfmt" prog.Alg 4 OUI < /dev/null > /dev/null 2>&1
  check "mode $mode" "$mode" "$(stat -c %a prog.Alg)"
  check "text with mode $mode" "$arranged" "$(cat prog.Alg)"
  check "work file with mode $mode" "" "$(ls Res.pas 2>/dev/null)"
  chmod u+w prog.Alg
done

mkdir -p sources
printf 'debut x := 1 fin\n' > sources/real.Alg
ln -s sources/real.Alg link.Alg
"$bin_dir/kelfmt" link.Alg 4 OUI < /dev/null > /dev/null 2>&1
check "link kept" "link" "$([ -L link.Alg ] && echo link)"
check "text through the link" "$arranged" "$(cat sources/real.Alg)"
exit $fail
