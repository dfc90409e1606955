#!/usr/bin/env bash
# Ctrl-C during a run started from kelshell stops the run, not the shell:
# the interpreter, drawn over the shell's screen, stops an endless loop (no
# trace limit) as a failure; after its Enter the shell is back on its main
# key bar with the trace and the results in its windows, still answers
# keys, and quits normally.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="kelshell-ctrl-c-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
# An endless loop with no trace limit writes its trace at the speed of the
# disk, a few gigabytes before Ctrl-C comes: not on a disk without room.
free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if [ "$free_kib" -lt $((8 << 20)) ]; then
  echo "skipped: $((free_kib >> 10)) MiB free where an endless loop's trace would go"
  exit 0
fi
cat > "$work/boucle.Alg" <<'SOURCE'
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

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
  "env KELMAR_TRACE_MAX=0 $bin/kelshell; echo fin-de-kelshell \$?; sleep 30"

source "$(dirname "$0")/lib/screen_checks.sh"
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }

# Waits up to 5 s for the main key bar, with no window of a pass left.
main_bar() {
  for _ in $(seq 50); do
    [ "$(row 25 | cut -c1-7)" = "F1:Aide" ] && ! screen | grep -qE "Appuyer sur|en cours\.\.\." && return 0
    sleep 0.1
  done
  problem "the shell is not back on its main key bar"; screen; return 1
}

# The child's window over the shell's screen: its frame, its result on the
# last interior row, and the shell's title and first window still around it.
result_is() {
  screen_has "$1" || return 1
  [ "$(cell 6 18)" = "╔" ] || problem "no window corner at column 18 of row 6: $(row 6)"
  [ "$(cell 21 70)" = "╝" ] || problem "no window corner at column 70 of row 21: $(row 21)"
  local last; last=$(inside 20)
  [[ $last == "$1"*"<< Appuyer sur Entrée >>" ]] || problem "row 20 is not the result '$1': $(row 20)"
  row 1 | grep -qF "KELMAR-Q  -  compilateur visible du langage Q" || problem "the shell's title is gone under the run: $(row 1)"
  [ "$(cell 2 1)" = "┌" ] || problem "the shell's window 1 is gone under the run: $(row 2)"
}

progress() {  # the count of the progress line, "" when none
  local last; last=$(inside 20)
  [[ $last =~ ^\ Ligne\ [0-9]+\ \ \ ([0-9][0-9\ ]*)\ quadruplés\ \ \ Ctrl-C\ :\ arrêter$ ]] &&
    echo "${BASH_REMATCH[1]// /}"
}

# --- the banner, the desktop, the run from Alt-C ---------------------------
screen_has "<< Appuyer sur une touche >>"
send Space
main_bar
send M-c
screen_has "Nom du fichier : ?"
tmux -L "$server" send-keys -l boucle
send Enter
result_is "S U C C E S"
send Enter
screen_has " Exécution en cours..."

first="" growing=""
for _ in $(seq 50); do
  now=$(progress)
  [ -n "$now" ] && [ -z "$first" ] && first=$now
  [ -n "$now" ] && [ "$now" != "$first" ] && { growing=$now; break; }
  sleep 0.1
done
[ -n "$first" ] || problem "no progress line on row 20: $(row 20)"
[ -n "$first" ] && [ -z "$growing" ] && problem "the count of the progress line does not grow: $(row 20)"

# --- Ctrl-C: the run stops, the shell stays --------------------------------
send C-c
screen_has "Exécution interrompue par Ctrl-C"
result_is "E C H E C"
screen | grep -qF "quadruplés" && problem "the progress line stayed on the screen"
for _ in $(seq 50); do [ "$(cat "$work/Erreur.klq" 2>/dev/null)" = 0 ] && break; sleep 0.1; done
[ "$(cat "$work/Erreur.klq" 2>/dev/null)" = 0 ] || problem "Erreur.klq holds '$(cat "$work/Erreur.klq" 2>&1)', not 0"
send Enter
main_bar
screen | grep -qF "fin-de-kelshell" && problem "the shell ended with the run"
check_window 2 "Image mémoire" 45 1 79 23 inactive
row 3 | grep -qF "│Création de maillons pour les con│" || problem "the trace is not in window 2: $(row 3)"
send S-F6            # window 3 comes on top
check_window 3 "Résultats" 1 13 44 23 active
for y in 15 16 17; do
  line=$(row "$y")
  [[ ${line:0:1} == "║" && ${line:1:42} =~ ^mille\ +$ ]] || problem "window 3 does not show the results: $line"
done

# --- the shell still answers, and quits normally ---------------------------
send F10
screen_has "Choisir une option avec la lettre en majuscule"
send Escape
main_bar
screen | grep -qF "Choisir une option" && problem "Escape did not close the menu"
send Escape
screen_has "Voulez-vous réellement quitter KELMAR - Q ? ( O/N )"
send o
screen_has "fin-de-kelshell 0"
exit $fail
