#!/usr/bin/env bash
# Grades a generated class (300 submissions, 5 test cases: most programs
# right, some wrong, some that do not compile, a few endless loops) with
# kelgrade, then makes the same compiles and runs one after another with
# plain kelcheck --batch and kelrun --batch, under the same trace limit and,
# as kelgrade runs them, without the record for replaying a run.
# The target: kelgrade's wall time within 1.2 times the processor time of
# those compiles and runs divided by the number of cores, that is, grading
# adds nothing to the runs but spreads them on every core. Prints both
# times, the processor time, the cores and the ratio to the target.
#
# Everything (the class, the runs' folders, the results) is measured on the
# temporary folder's file system, then again in memory (/dev/shm) where
# there is one: each run creates and removes a dozen files, and some file
# systems (ext4 without a journal) take a lock for every file created that
# many processes at once wait for, which the runs made one after another
# never meet. The second measure tells grading from the file system.
#
#   grade_a_class.sh BIN_DIR [SUBMISSIONS]
set -eu
bin=$(cd "$1" && pwd)
count=${2:-300}
cores=$(nproc)
trace=64M
trace_bytes=$((64 << 20))

# The exercise, the sum of the n first integers, and the class.
make_class() {
mkdir exercice copies
cat > exercice/solution.Alg <<'Q'
SOIT
   n, i, somme DES ENTIERS;
DEBUT
   LIRE(n);
   somme := 0;
   POUR i := 1, n
      somme := somme + i
   FINPOUR;
   ECRIRE('La somme des ', n, ' premiers entiers vaut ', somme)
FIN
Q
for n in 10 50 100 200 400; do echo "$n" > "exercice/n$n.in"; done
for i in $(seq -w 1 "$count"); do
  case $((10#$i % 50)) in
    0) sed 's/POUR i := 1, n/TANTQUE n >= 0/; s/somme := somme + i/somme := n/; s/FINPOUR/FINTANTQUE/' exercice/solution.Alg > "copies/e$i.Alg" ;;
    1|2|3|4|5) sed 's/LIRE(n);/LIRE(n;/' exercice/solution.Alg > "copies/e$i.Alg" ;;
    6|7|8|9|10|11|12) sed 's/POUR i := 1, n$/POUR i := 1, n - 1/' exercice/solution.Alg > "copies/e$i.Alg" ;;
    *) cp exercice/solution.Alg "copies/e$i.Alg" ;;
  esac
done
}

# Measures in a folder of PLACE, with the runs' folders there too.
measure() {
  local place=$1 work
  work=$(mktemp -d -p "$place" kelgrade-bench-XXXXXX)
  (cd "$work" && make_class && measure_here "$place")
  rm -rf "$work"
}

measure_here() {
  local place=$1
  TIMEFORMAT='%R %U %S'
  grade_times=$( { time TMPDIR="$place" "$bin/kelgrade" exercice copies -o correction --trace "$trace" > /dev/null 2>&1; } 2>&1 )

  # The same work, one run after another. Each program runs in a subshell
  # whose `times` gives the processor time of that program alone, so the
  # copies and clean-ups of this loop do not count in the runs' time.
  mkdir seq
  : > cpu_times
  program_time() { (cd seq && "$@" > /dev/null 2>&1; status=$?; times > ../times; tail -n 1 ../times >> ../cpu_times; exit $status); }
  sequential() {
    local source t
    for source in copies/*.Alg; do
      rm -rf seq/*
      cp "$source" seq/copie.Alg
      program_time "$bin/kelcheck" --batch copie.Alg || continue
      for t in exercice/*.in; do
        rm -rf seq/*; cp "$source" seq/copie.Alg
        KELMAR_TRACE_MAX=$trace_bytes KELMAR_SEED=1 KELMAR_REPLAY=0 program_time "$bin/kelrun" --batch copie.Alg < "$t" || true
      done
    done
  }
  sequential_times=$( { time sequential; } 2>&1 )
  # `times` prints 0m1.234s: user and system of the finished children.
  runs_cpu=$(awk '{ for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); total += t[1] * 60 + t[2] } }
                  END { printf "%.3f", total }' cpu_times)

  read -r grade_wall grade_user grade_sys <<< "$grade_times"
  read -r seq_wall seq_user seq_sys <<< "$sequential_times"
  awk -v gw="$grade_wall" -v gu="$grade_user" -v gs="$grade_sys" -v sw="$seq_wall" -v cpu="$runs_cpu" -v c="$cores" \
      -v place="$place" -v fs="$(stat -f -c %T "$place")" 'BEGIN {
    target = 1.2 * cpu / c
    printf "\nin %s (%s)\n", place, fs
    printf "kelgrade                 %8.2f s (processor time %.2f s)\n", gw, gu + gs
    printf "one after another        %8.2f s (processor time of the runs %.2f s)\n", sw, cpu
    printf "target 1.2 x cpu / cores %8.2f s\n", target
    printf "kelgrade / target        %8.2f %s\n", gw / target, (gw <= target ? "(met)" : "(missed)")
    printf "speed-up over one after another %.1f\n", sw / gw
  }'
}

printf 'submissions %d, test cases 5, cores %d\n' "$count" "$cores"
measure "${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then measure /dev/shm; fi
