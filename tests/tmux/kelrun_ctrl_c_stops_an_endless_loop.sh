#!/usr/bin/env bash
# Ctrl-C typed in a real terminal stops kelrun at once as a failure: an
# endless loop that writes results, with no trace limit, so that nothing
# else could stop it; and a program waiting at a LIRE prompt. Each time the
# window tells what stopped the run, the files hold what was produced,
# Enter ends kelrun with status 1 and the terminal is given back.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$0")/lib/screen_checks.sh"
file_is() {  # waits up to 5 s for a file of the run to hold a text
  for _ in $(seq 50); do
    [ -f "$dir/$1" ] && [ "$(cat "$dir/$1")" = "$2" ] && return 0
    sleep 0.1
  done
  problem "$1 holds '$(cat "$dir/$1" 2>&1)', not '$2'"; return 1
}

# kelrun alone in a fresh terminal (a tmux server of its own), in a
# directory of its own; once it ends, the pane records its status and the
# terminal's modes.
start() {
  dir="$work/$1"
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  server="kelrun-ctrl-c-$$-$1"
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$dir" \
    "env KELMAR_TRACE_MAX=0 $bin/kelrun $2; echo \$? > status.txt; stty -a > after.txt; echo fin-de-kelrun; sleep 30"
}

# The window of the 80 x 25 screen, top-left in the pane: its frame, and
# its last interior row holding the result and the wait for Enter.
result_is() {
  screen_has "$1" || return 1
  [ "$(cell 6 18)" = "╔" ] || problem "no window corner at column 18 of row 6: $(row 6)"
  [ "$(cell 21 70)" = "╝" ] || problem "no window corner at column 70 of row 21: $(row 21)"
  local last; last=$(inside 20)
  [[ $last == "$1"*"<< Appuyer sur Entrée >>" ]] || problem "row 20 is not the result '$1': $(row 20)"
}

# The run stopped by Ctrl-C: its message names a line of $1..$2.
interrupted() {
  screen_has "**** Exécution interrompue par Ctrl-C !!!" || return 1
  local line
  line=$(screen | sed -n "s/.* >>> Erreur à l'éxécution  ( Ligne \([0-9]*\) ) : .*/\1/p")
  [ -n "$line" ] && [ "$line" -ge "$1" ] && [ "$line" -le "$2" ] ||
    problem "the interruption does not name a line of $1 to $2: $(screen | grep -F '>>>')"
  result_is "E C H E C"
  screen | grep -qF "quadruplés" && problem "the progress line stayed on the screen"
  file_is Erreur.klq 0
}

ended_with_failure() {
  tmux -L "$server" send-keys Enter
  screen_has "fin-de-kelrun" || return 1
  [ "$(cat "$dir/status.txt")" = 1 ] || problem "kelrun ended with status $(cat "$dir/status.txt")"
  screen | grep -qF "E C H E C" && problem "the window stayed on the screen"
  for mode in icanon echo; do
    grep -qw -- "-$mode" "$dir/after.txt" && problem "terminal left with -$mode"
  done
}

progress() {  # the line and the count of the progress line, "" when none
  local last; last=$(inside 20)
  [[ $last =~ ^\ Ligne\ ([0-9]+)\ \ \ ([0-9][0-9\ ]*)\ quadruplés\ \ \ Ctrl-C\ :\ arrêter$ ]] &&
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]// /}"
}

# --- an endless loop that writes -------------------------------------------
# An endless loop with no trace limit writes its trace at the speed of the
# disk, a few gigabytes before Ctrl-C comes: not on a disk without room.
free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if [ "$free_kib" -lt $((8 << 20)) ]; then
  echo "the endless loop skipped: $((free_kib >> 10)) MiB free where its trace would go"
else
  mkdir "$work/boucle"
  cat > "$work/boucle/boucle.Alg" <<'SOURCE'
SOIT i : ENTIER;
DEBUT
  i := 0;
  TANTQUE i >= 0
    i := i + 1;
    SI i = 1000 ECRIRE('mille') FSI;
    SI i = 32767 i := 0 FSI
  FINTANTQUE
FIN
SOURCE
  start boucle boucle.Alg
  result_is "S U C C E S"
  tmux -L "$server" send-keys Enter
  screen_has " Exécution en cours..."
  row 6 | grep -qF "╔  Exécution en cours...═" || problem "the window title is not the run's: $(row 6)"

  first="" growing=""
  for _ in $(seq 50); do
    now=$(progress)
    if [ -n "$now" ]; then
      [ -z "$first" ] && first=$now
      if [ "${now#* }" != "${first#* }" ]; then growing=$now; break; fi
    fi
    sleep 0.1
  done
  if [ -z "$first" ]; then
    problem "no progress line on row 20: $(row 20)"
  elif [ -z "$growing" ]; then
    problem "the count of the progress line does not grow: $(row 20)"
  else
    for seen in "$first" "$growing"; do
      [ "${seen% *}" -ge 4 ] && [ "${seen% *}" -le 7 ] || problem "the progress line names line ${seen% *}, outside the loop"
    done
  fi

  tmux -L "$server" send-keys C-c
  interrupted 4 7
  # Every result written before the stop, whole: ECRIRE puts one space after
  # a string, then the line end.
  results="$work/boucle/Resultats.klq"
  [ -s "$results" ] || problem "Resultats.klq is empty"
  grep -qvx 'mille ' "$results" && problem "Resultats.klq holds another line than 'mille ': $(grep -vx 'mille ' "$results" | head -3)"
  [ "$(tail -c 1 "$results" | od -An -c | tr -d ' ')" = '\n' ] || problem "Resultats.klq ends in the middle of a line"
  trace="$work/boucle/finte.klq"
  [ "$(tail -c 1 "$trace" | od -An -c | tr -d ' ')" = '\n' ] || problem "finte.klq ends in the middle of a line"
  size=$(stat -c %s "$trace")
  sleep 0.5
  [ "$(stat -c %s "$trace")" = "$size" ] || problem "finte.klq still grows after the interruption"
  ended_with_failure
fi

# --- a program waiting for an answer ----------------------------------------
mkdir "$work/lire"
printf 'SOIT n : ENTIER; DEBUT LIRE(n); ECRIRE(n) FIN\n' > "$work/lire/lire.Alg"
start lire lire.Alg
result_is "S U C C E S"
tmux -L "$server" send-keys Enter
screen_has "Donner un entier ? "
tmux -L "$server" send-keys C-c
interrupted 1 1
[ -s "$work/lire/Resultats.klq" ] && problem "Resultats.klq holds a result of a read that never came: $(cat "$work/lire/Resultats.klq")"
ended_with_failure
exit $fail
