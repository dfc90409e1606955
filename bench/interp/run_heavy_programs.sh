#!/usr/bin/env bash
# Times kelrun on CPU-heavy Q programs (nested loops, recursion, strings),
# headless, best of five runs each, and compares it with the time cat takes
# to write a file of the same size as the trace kelrun produced: the trace
# is the work, so kelrun should run at the speed of writing it (target: a
# ratio below 2). Prints, per program, the quadruples executed per second,
# the trace bytes per second and that ratio. Both writers start each run
# with their output file removed, so both pay the same file-system work.
# The record for replaying a run (finte.klx) is part of the work: the last
# columns give its cost, kelrun's time against a run without it
# (KELMAR_REPLAY=0; target: at most 10 % more), and its size against the
# trace's (target: at most 10 %).
set -eu
bin=$(cd "$1" && pwd)
programs=$(cd "$(dirname "$0")/programs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s%N; }

best_of_five() {  # command...: the best wall time in nanoseconds
  local best="" start end t
  for run in 1 2 3 4 5; do
    rm -f finte.klq finte.klx Resultats.klq copy.klq
    start=$(now)
    "$@"
    end=$(now)
    t=$((end - start))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}

printf '%-12s %12s %9s %14s %10s %9s %6s %8s %8s\n' program quadruples "time ms" "quadruples/s" "trace MB/s" "cat ms" ratio "record" "size"
worst=0
for source in "$programs"/*.Alg; do
  name=$(basename "$source" .Alg)
  cp "$source" prog.Alg
  run_ns=$(best_of_five sh -c "'$bin/kelrun' prog.Alg < /dev/null > /dev/null")
  [ "$(cat Erreur.klq)" = 1 ] || { echo "$name: kelrun did not succeed"; exit 1; }
  cp finte.klq trace.klq
  bytes=$(stat -c %s trace.klq)
  record=$(stat -c %s finte.klx)
  bare_ns=$(best_of_five sh -c "KELMAR_REPLAY=0 '$bin/kelrun' prog.Alg < /dev/null > /dev/null")
  quads=$(grep -c -- '--> Quadruplé' trace.klq || true)
  cat_ns=$(best_of_five sh -c "cat trace.klq > copy.klq")
  awk -v n="$name" -v q="$quads" -v b="$bytes" -v r="$run_ns" -v c="$cat_ns" -v k="$record" -v z="$bare_ns" 'BEGIN {
    printf "%-12s %12d %9.1f %14.0f %10.0f %9.1f %6.2f %+7.1f%% %7.1f%%\n", n, q, r / 1e6, q / (r / 1e9), b / (r / 1e3), c / 1e6, r / c, 100 * (r - z) / z, 100 * k / b
  }'
  rm -f trace.klq
done
