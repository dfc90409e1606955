#!/usr/bin/env bash
# Every speed target that is a ratio to a tool of the system, side by side
# in one run, so that they can be checked on any machine: the viewer's
# first End against wc -l and its search to the end against grep -cF
# (bench/shell's viewer_bench), kelrun against cat writing a file of the
# trace's size, and the replay record's cost in time and in size
# (bench/interp). Each line says met or missed.
#
#   ratios.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
viewer=$("$build/bench/viewer_bench" 2>&1 || true)
interp=$(bash "$root/bench/interp/run_heavy_programs.sh" "$build/bin")

verdict() {  # value target: met when value <= target
  awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "missed") }'
}
line() {  # what value target unit
  printf '  %-38s %8s   target %-6s %s\n' "$1" "$2$4" "$3$4" "$(verdict "$2" "$3")"
}

echo "speed ratios on $(nproc) processors, page cache warm"
echo "viewer (500 MB trace):"
for what in "first End" "search to the last line"; do
  ratio=$(grep -F "  $what " <<< "$viewer" | sed -n 's/.*ratio *\([0-9.]*\).*/\1/p')
  target=$(grep -F "  $what " <<< "$viewer" | sed -n 's/.*(target \([0-9.]*\)).*/\1/p')
  [ -n "$ratio" ] || { echo "  $what: the viewer bench gave no ratio"; continue; }
  line "$what / $( [ "$what" = "first End" ] && echo "wc -l" || echo "grep -cF")" "$ratio" "$target" "×"
done
echo "kelrun (bench/interp programs):"
while read -r name _ _ _ _ _ ratio record size uneven; do
  [ "$name" = program ] && continue
  line "$name: kelrun / cat" "$ratio" 1.3 "×"
  line "$name: replay record, time" "${record%\%}" "+10.0" "%"
  printf '  %-38s %8s   (two series of the same run, apart)\n' "$name: the machine's unevenness" "$uneven"
  line "$name: replay record, size" "${size%\%}" 10.0 "%"
done <<< "$interp"
