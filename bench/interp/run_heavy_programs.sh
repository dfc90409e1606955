#!/usr/bin/env bash
# Times kelrun on CPU-heavy Q programs (nested loops, recursion, strings),
# headless, the best of 120 runs each (ROUNDS to change it), and compares
# it with the time cat takes to write a file of the same size as the trace
# kelrun produced: the trace is the work, so kelrun should run at the speed
# of writing it (target: a ratio of at most 1.3). Prints, per program, the
# quadruples executed per second, the trace bytes per second and that
# ratio. Both writers start each run with their output file removed, so
# both pay the same file-system work.
# The record for replaying a run (finte.klx) is part of the work: the last
# columns give its cost, kelrun's time against a run without it
# (KELMAR_REPLAY=0; target: at most 10 % more), its size against the
# trace's (target: at most 10 %), and how far apart two series of the very
# same run without it came out: what the machine's own unevenness does to
# the comparison, against which the record's cost is read. Both are the
# median, over the rounds, of the ratio of two runs of the same round: on
# a machine whose speed wanders (a virtual one, sharing its cores), runs
# side by side are slowed alike, where the best of each series may come
# from different moments. Forty rounds were too few for that median on a
# busy virtual machine: three series of the same build, one after the
# other, gave the nested loops +1.5, +14.7 and -5.7 %.
set -eu
bin=$(cd "$1" && pwd)
programs=$(cd "$(dirname "$0")/programs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s%N; }

# The wall times in nanoseconds of kelrun with its record, kelrun without
# it (twice: the second series measures nothing but the machine's
# unevenness) and cat, round by round: whatever else the machine does
# weighs on all alike. The two kelrun runs without record change places
# with the recorded one from round to round, so that none always follows
# the same. Each starts with the earlier runs' files on the disk (sync), so
# that none pays for writing back another's.
rounds=${ROUNDS:-120}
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
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-12s %12s %9s %14s %10s %9s %6s %8s %8s %8s\n' program quadruples "time ms" "quadruples/s" "trace MB/s" "cat ms" ratio "record" "size" "uneven"
for source in "$programs"/*.Alg; do
  name=$(basename "$source" .Alg)
  cp "$source" prog.Alg
  run_ns="" cat_ns="" pairs=""
  for round in $(seq $rounds); do
    for which in $(case $((round % 3)) in 0) echo run bare again ;; 1) echo bare again run ;; *) echo again run bare ;; esac); do
      if [ "$which" = run ]; then
        run_now=$(time_once sh -c "'$bin/kelrun' prog.Alg < /dev/null > /dev/null")
        run_ns=$(min "$run_ns" "$run_now")
        [ "$(cat Erreur.klq)" = 1 ] || { echo "$name: kelrun did not succeed"; exit 1; }
        if [ "$round" = 1 ]; then
          mv finte.klq trace.klq
          record=$(stat -c %s finte.klx)
        fi
      else
        ns=$(time_once sh -c "KELMAR_REPLAY=0 '$bin/kelrun' prog.Alg < /dev/null > /dev/null")
        if [ "$which" = bare ]; then bare_now=$ns; else again_now=$ns; fi
      fi
    done
    pairs="$pairs$run_now $bare_now $again_now
"
    cat_ns=$(min "$cat_ns" "$(time_once sh -c "cat trace.klq > copy.klq")")
  done
  # Per round, the recorded run and the second series against the first.
  cost=$(awk 'NF { print $1 / $2 }' <<< "$pairs" | median)
  uneven=$(awk 'NF { print $3 / $2 }' <<< "$pairs" | median)
  bytes=$(stat -c %s trace.klq)
  quads=$(grep -c -- '--> Quadruplé' trace.klq || true)
  awk -v n="$name" -v q="$quads" -v b="$bytes" -v r="$run_ns" -v c="$cat_ns" -v k="$record" -v w="$cost" -v a="$uneven" 'BEGIN {
    u = 100 * (a - 1); if (u < 0) u = -u
    printf "%-12s %12d %9.1f %14.0f %10.0f %9.1f %6.2f %+7.1f%% %7.1f%% %7.1f%%\n", n, q, r / 1e6, q / (r / 1e9), b / (r / 1e3), c / 1e6, r / c, 100 * (w - 1), 100 * k / b, u
  }'
  rm -f trace.klq
done
