#!/usr/bin/env bash
# SIGINT, SIGQUIT, SIGTERM and SIGHUP stop a run that would never end: the
# run ends as a failure that names the signal and the line, Resultats.klq
# holds every line the program wrote (one per ECRIRE in the trace), the
# trace ends with a whole line. After SIGINT or SIGQUIT the result line
# waits for Enter; after SIGTERM or SIGHUP nothing waits. Killed where
# nothing can catch it, a run leaves a failure recorded, not the success of
# its compilation. A pass waiting at its result line ends at once on a
# signal, with the outcome it recorded.
#
#   signals_stop_a_run_and_keep_its_output.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"
keys_writer=""
trap '[ -n "$keys_writer" ] && exec 3>&-; rm -rf "$work"' EXIT

cat > boucle.Alg <<'Q'
SOIT i : ENTIER;
DEBUT
  i := 0;
  TANTQUE VRAI
    i := i + 1;
    ECRIRE('tour', i)
  FINTANTQUE
FIN
Q

# The keys come through a FIFO this script keeps open, so that a wait for
# Enter lasts until the script types it.
start() {  # program args...: started in the background with its signals at their defaults
  rm -f keys Erreur.klq Resultats.klq finte.klq screen
  mkfifo keys
  KELMAR_TRACE_MAX=0 KELMAR_SCREEN=screen env --default-signal "$bin_dir/$@" < keys > /dev/null 2> err &
  pid=$!
  exec 3> keys
  keys_writer=yes
}
running() { kill -0 "$pid" 2>/dev/null; }
ended_within() {  # seconds: waits for the program to end, then gives its status in $status
  for _ in $(seq $(($1 * 20))); do running || break; sleep 0.05; done
  if running; then kill -KILL "$pid"; wait "$pid" 2>/dev/null; status=timeout; return 1; fi
  wait "$pid" 2>/dev/null; status=$?
  exec 3>&-; keys_writer=""
}

declare -A stopped=([INT]="interrompue par SIGINT" [QUIT]="interrompue par SIGQUIT"
                    [TERM]="arrêtée par SIGTERM" [HUP]="arrêtée par SIGHUP")
for signal in INT QUIT TERM HUP; do
  start kelrun boucle.Alg
  printf '\n' >&3                                   # past the compilation's result line
  for _ in $(seq 200); do [ -s finte.klq ] && break; sleep 0.01; done
  kill -"$signal" "$pid"
  if [ "$signal" = INT ] || [ "$signal" = QUIT ]; then
    sleep 0.5
    running || problem "SIG$signal: the result line did not wait for Enter"
    printf '\n' >&3
  fi
  ended_within 10 || { problem "SIG$signal: kelrun did not end"; continue; }
  [ "$status" = 1 ] || problem "SIG$signal: exit status $status, not 1"
  [ "$(cat Erreur.klq)" = 0 ] || problem "SIG$signal: Erreur.klq is not 0"
  grep -qF "**** Exécution ${stopped[$signal]} !!!" screen || { problem "SIG$signal: no message"; cat screen; }
  grep -qF "( Ligne " screen || problem "SIG$signal: no line in the message"
  grep -qF "E C H E C" screen || problem "SIG$signal: no failure shown"
  [ -s err ] && problem "SIG$signal: standard error: $(cat err)"
  lines=$(wc -l < Resultats.klq)
  writes=$(grep -c -- "--> Quadruplé  (Ecrire" finte.klq)
  [ "$lines" -gt 0 ] || problem "SIG$signal: no output kept"
  [ "$lines" = "$writes" ] || problem "SIG$signal: $lines lines of output for $writes ECRIRE in the trace"
  expected=$(seq "$lines" | awk '{ print "tour " ($1 + 32768) % 65536 - 32768 "  " }')  # i wraps at 16 bits
  [ "$(cat Resultats.klq)" = "$expected" ] || problem "SIG$signal: the output is not every line in order"
  [ "$(tail -c 1 Resultats.klq | od -An -c | tr -d ' ')" = '\n' ] || problem "SIG$signal: last output line cut"
  [ "$(tail -c 1 finte.klq | od -An -c | tr -d ' ')" = '\n' ] || problem "SIG$signal: trace cut inside a line"
done

start kelrun boucle.Alg
printf '\n' >&3
for _ in $(seq 200); do [ -s finte.klq ] && break; sleep 0.01; done
kill -KILL "$pid"
ended_within 5
[ "$(cat Erreur.klq)" = 0 ] || problem "SIGKILL: Erreur.klq holds '$(cat Erreur.klq)', not 0"
rm -f finte.klq

# A pass at its result line: a signal ends the wait, the outcome stays.
printf 'debut fin\n' > court.Alg
for signal in INT TERM; do
  start kelscan court.Alg
  for _ in $(seq 200); do [ -s Erreur.klq ] && break; sleep 0.01; done
  sleep 0.1
  running || problem "kelscan SIG$signal: did not wait for Enter"
  kill -"$signal" "$pid"
  ended_within 5 || { problem "kelscan SIG$signal: still waiting"; continue; }
  [ "$status" = 0 ] || problem "kelscan SIG$signal: exit status $status, not 0"
  [ "$(cat Erreur.klq)" = 1 ] || problem "kelscan SIG$signal: the success was not kept"
done
exit $fail
