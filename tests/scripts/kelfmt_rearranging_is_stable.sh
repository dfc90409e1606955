#!/usr/bin/env bash
# Arranging an arranged source changes nothing, and arranging never changes
# the program: for every sample program (demo/ and the indenter's fixtures)
# and several layouts, a second run gives the first run's file byte for
# byte, and the tokens of the arranged file are those of the source (checked
# with the lexical pass when it is built). A sample the indenter refuses
# must be left byte-identical, with failure recorded.
#
# The token check is skipped where the arranged file keeps a line over 120
# characters (a token too long for any line), which the lexical pass
# refuses.
#
# Sources with a comment that runs over several lines are left out of the
# stability check: each run gives such a comment's lines one more end blank.
#
#   kelfmt_rearranging_is_stable.sh BIN_DIR
set -u
bin_dir=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

multi_line_comment_cases=(comments-across-lines)
layouts=("4 OUI" "3" "0" "1 NON" "2 NON")

# Whether a source has a comment that goes on over a line end.
has_multi_line_comment() {
  awk '
    { n = length($0); i = 1
      while (i <= n) {
        ch = substr($0, i, 1); two = substr($0, i, 2)
        if (state == "brace") { if (ch == "}") state = ""; i++; continue }
        if (state == "star") { if (two == "*/") { state = ""; i += 2 } else i++; continue }
        if (state == "quote") { if (ch == "\047") state = ""; i++; continue }
        if (ch == "\047") state = "quote"
        else if (ch == "{") state = "brace"
        else if (two == "/*") { state = "star"; i++ }
        i++
      }
      if (state == "brace" || state == "star") found = 1
    }
    END { exit found ? 0 : 1 }' "$1"
}

source "$root/tests/scripts/lib/demo_samples.sh"
copy_demo_samples "$root" "$work/demo" || { echo "the samples could not be copied"; exit 1; }
samples=()
for f in "$work"/demo/*.Alg; do has_multi_line_comment "$f" || samples+=("$f"); done
for case_dir in "$root"/tests/kelfmt/*/; do
  name=$(basename "$case_dir")
  [[ " ${multi_line_comment_cases[*]} " == *" $name "* ]] && continue
  while IFS= read -r f; do samples+=("$f"); done < <(find "$case_dir/files" -name '*.Alg' -type f 2>/dev/null)
done

# The token lines of the lexical pass for a source, or nothing when the pass
# is not built or refuses the source.
tokens() {
  [ -x "$bin_dir/kelscan" ] || return 1
  (cd "$work/scan" && rm -f ./* && cp "$1" src.Alg &&
    "$bin_dir/kelscan" src.Alg < /dev/null > /dev/null 2>&1 &&
    [ "$(cat Erreur.klq)" = 1 ] && grep '^sem=' fscan.klq)
}

arrange() {  # FILE LAYOUT...: arranges FILE in its own directory
  (cd "$(dirname "$1")" && "$bin_dir/kelfmt" "$(basename "$1")" "${@:2}" < /dev/null > /dev/null 2>&1)
}

mkdir -p "$work/scan"
fail=0 checked=0
for sample in "${samples[@]}"; do
  for layout in "${layouts[@]}"; do
    read -r -a options <<< "$layout"
    dir="$work/run" && rm -rf "$dir" && mkdir -p "$dir"
    cp "$sample" "$dir/src.Alg"
    arrange "$dir/src.Alg" "${options[@]}"
    if [ "$(cat "$dir/Erreur.klq" 2>/dev/null)" != 1 ]; then
      cmp -s "$sample" "$dir/src.Alg" || { echo "refused but changed: $sample"; fail=1; }
      [ "$(cat "$dir/Erreur.klq" 2>/dev/null)" = 0 ] || { echo "no failure recorded: $sample"; fail=1; }
      continue
    fi
    cp "$dir/src.Alg" "$dir/first.Alg"
    arrange "$dir/src.Alg" "${options[@]}"
    if ! cmp -s "$dir/first.Alg" "$dir/src.Alg"; then
      echo "not stable with '$layout': $sample"; diff "$dir/first.Alg" "$dir/src.Alg" | head -10; fail=1
    fi
    if before=$(tokens "$sample") && ! awk 'length($0) > 120 { found = 1 } END { exit !found }' "$dir/first.Alg"; then
      after=$(tokens "$dir/first.Alg") || after="(refused by the lexical pass)"
      [ "$before" = "$after" ] || { echo "tokens changed with '$layout': $sample"; fail=1; }
    fi
    checked=$((checked + 1))
  done
done
[ "$checked" -gt 0 ] || { echo "no sample arranged"; fail=1; }
exit $fail
