#!/usr/bin/env bash
# Times kelrun on CPU-heavy Q programs (nested loops, recursion, strings),
# headless, the best of 25 runs each (ROUNDS to change it), and compares
# it with the time cat takes to write a file of the same size as the trace
# kelrun produced: the trace is the work, so kelrun should run at the speed
# of writing it (target: a ratio below 2). Prints, per program, the
# quadruples executed per second, the trace bytes per second and that
# ratio. Both writers start each run with their output file removed, so
# both pay the same file-system work.
# The record for replaying a run (finte.klx) is part of the work: the last
# columns give its cost, kelrun's time against a run without it
# (KELMAR_REPLAY=0; target: at most 10 % more), its size against the
# trace's (target: at most 10 %), and how far apart two series of the very
# same run without it came out: what the machine's own unevenness does to
# a comparison of two best times, against which the record's cost is read.
set -eu
bin=$(cd "$1" && pwd)
programs=$(cd "$(dirname "$0")/programs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s%N; }

# The best wall times in nanoseconds of kelrun with its record, kelrun
# without it (twice: the second series measures nothing but the machine's
# unevenness) and cat, over the rounds: whatever else the machine does
# weighs on all alike. The two kelrun runs without record change places
# with the recorded one from round to round, so that none always follows
# the same. Each starts with the earlier runs' files on the disk (sync), so
# that none pays for writing back another's.
rounds=${ROUNDS:-25}
time_once() {  # command...: the wall time in nanoseconds
  local start end
  rm -f finte.klq finte.klx Resultats.klq copy.klq
  sync
  start=$(now)
  "$@"
  end=$(now)
  echo $((end - start))
}
min() { if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi; }

printf '%-12s %12s %9s %14s %10s %9s %6s %8s %8s %8s\n' program quadruples "time ms" "quadruples/s" "trace MB/s" "cat ms" ratio "record" "size" "uneven"
for source in "$programs"/*.Alg; do
  name=$(basename "$source" .Alg)
  cp "$source" prog.Alg
  run_ns="" bare_ns="" again_ns="" cat_ns=""
  for round in $(seq $rounds); do
    for which in $(case $((round % 3)) in 0) echo run bare again ;; 1) echo bare again run ;; *) echo again run bare ;; esac); do
      if [ "$which" = run ]; then
        run_ns=$(min "$run_ns" "$(time_once sh -c "'$bin/kelrun' prog.Alg < /dev/null > /dev/null")")
        [ "$(cat Erreur.klq)" = 1 ] || { echo "$name: kelrun did not succeed"; exit 1; }
        if [ "$round" = 1 ]; then
          mv finte.klq trace.klq
          record=$(stat -c %s finte.klx)
        fi
      else
        ns=$(time_once sh -c "KELMAR_REPLAY=0 '$bin/kelrun' prog.Alg < /dev/null > /dev/null")
        if [ "$which" = bare ]; then bare_ns=$(min "$bare_ns" "$ns"); else again_ns=$(min "$again_ns" "$ns"); fi
      fi
    done
    cat_ns=$(min "$cat_ns" "$(time_once sh -c "cat trace.klq > copy.klq")")
  done
  bytes=$(stat -c %s trace.klq)
  quads=$(grep -c -- '--> Quadruplé' trace.klq || true)
  awk -v n="$name" -v q="$quads" -v b="$bytes" -v r="$run_ns" -v c="$cat_ns" -v k="$record" -v z="$bare_ns" -v a="$again_ns" 'BEGIN {
    u = 100 * (a - z) / z; if (u < 0) u = -u
    printf "%-12s %12d %9.1f %14.0f %10.0f %9.1f %6.2f %+7.1f%% %7.1f%% %7.1f%%\n", n, q, r / 1e6, q / (r / 1e9), b / (r / 1e3), c / 1e6, r / c, 100 * (r - z) / z, 100 * k / b, u
  }'
  rm -f trace.klq
done
