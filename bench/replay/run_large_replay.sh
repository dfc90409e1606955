#!/usr/bin/env bash
# Records a run of 20 million quadruples (nested loops 3000 x 1000, a trace
# of about 1.7 GB) in a temporary folder, prints the record's size against
# the trace's (target: at most 10 %), then times the replay's operations on
# it (replay_bench: opening within 1 s, every operation within 50 ms).
set -eu
bin=$(cd "$1" && pwd) bench=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Line 9 runs once, at the very end; FIN_ changes only there.
cat > prog.Alg <<'Q'
SOIT i, j, t, fin_ : ENTIER;
DEBUT
  t := 0;
  POUR i := 1, 3000
    POUR j := 1, 1000
      t := t + 1
    FPOUR
  FPOUR;
  fin_ := t
FIN
Q
start=$(date +%s%N)
KELMAR_TRACE_MAX=0 "$bin/kelrun" prog.Alg < /dev/null > /dev/null
end=$(date +%s%N)
trace=$(stat -c %s finte.klq) record=$(stat -c %s finte.klx)
awk -v t="$trace" -v r="$record" -v ns=$((end - start)) 'BEGIN {
  printf "run %.1f s, trace %.0f MB, record %.1f MB (%.1f %% of the trace)\n", ns / 1e9, t / 1e6, r / 1e6, 100 * r / t
}'
"$bench/replay_bench" . 9 fin_
