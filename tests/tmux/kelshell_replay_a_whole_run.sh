#!/usr/bin/env bash
# A whole replay in a real terminal: a loop compiled and run with Alt-C,
# then F9 and the view's keys as a student uses them — step forward and
# back, skip to another line, the ends, a step number, the marked line, a
# variable's changes, a whole vector in its box, the help page — and Esc,
# which gives back the windows exactly as they were.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="kelshell-replay-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$0")/lib/screen_checks.sh"
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }
type_text() { tmux -L "$server" send-keys -l "$1"; sleep 0.15; }

status_is() {  # the view's status line starts with $1
  for _ in $(seq 50); do
    row 1 | grep -q "^$1" && return 0
    sleep 0.1
  done
  problem "the status line is not '$1...': $(row 1)"
}

cat > "$work/carres.Alg" <<'ALG'
{ Un vecteur des carres de 1 a 5 }
SOIT
   v UN VECTEUR(5) DE ENTIERS;
   i, s DES ENTIERS;
DEBUT
   s := 0;
   POUR i := 1, 5
      AFF_ELEMENT(v[i], i * i);
      s := s + i * i
   FPOUR;
   ECRIRE('somme des carres : ', s)
FIN
ALG

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
  "$bin/kelshell; echo fin-de-kelshell \$?; sleep 30"
screen_has "<< Appuyer sur une touche >>"
send Space
screen_has "F1:Aide"

# The run, as every run: Alt-C, the name, Enter at each result line.
send M-c
screen_has "C  O  D  E"
type_text carres
send Enter
for _ in 1 2; do screen_has "Appuyer sur" && send Enter; sleep 0.3; done
screen_has "Code : S U C C E S"
for _ in $(seq 50); do [ "$(row 25 | cut -c1-7)" = "F1:Aide" ] && break; sleep 0.1; done
before=$(screen)

# --- the view ------------------------------------------------------------
send F9
sleep 0.3
if row 25 | grep -qF " Erreur : "; then problem "F9 found no run to replay: $(row 25)"; exit 1; fi
status_is "Pas 1/"
total=$(row 1 | sed -n 's|^Pas 1/\([0-9]*\) .*|\1|p')
[ -n "$total" ] && [ "$total" -gt 10 ] || problem "no step count on the status line: $(row 1)"
row 1 | grep -qE "^Pas 1/$total  Ligne [0-9]+  Module PRINCIPAL" || problem "first step: $(row 1)"
screen | grep -qF "F1:Aide ←→:Pas ↑↓:Ligne G:Aller" || problem "the view's key bar is missing"
screen | grep -qF "  6 " || problem "the numbered source is missing"

send Right
status_is "Pas 2/$total"
send Left
status_is "Pas 1/$total"
first_line=$(row 1 | sed -n 's|.*Ligne \([0-9]*\) .*|\1|p')
send Down
[ "$(row 1 | sed -n 's|.*Ligne \([0-9]*\) .*|\1|p')" != "$first_line" ] || problem "Down stayed on line $first_line: $(row 1)"
send End
status_is "Pas $total/$total"
screen | grep -qF "somme des carres :  55" || problem "the last step does not show the output"
send Home
status_is "Pas 1/$total"

send G
screen_has "Numéro du pas : ?"
type_text 5
send Enter
status_is "Pas 5/$total"

# The marked line: the step's own; L finds its next pass.
line=$(row 1 | sed -n 's|.*Ligne \([0-9]*\) .*|\1|p')
send L
row 1 | grep -qF "Ligne $line " || problem "L left line $line: $(row 1)"
[ "$(row 1 | cut -c1-6)" != "Pas 5/" ] || problem "L did not move"

send V
screen_has "Variable : ?"
type_text s
send Enter
row 1 | grep -qF "Ligne 9 " || problem "V s did not stop where S changes: $(row 1)"
screen | grep -qF "*S = " || problem "the changed variable is not marked"

# A whole vector: End, Tab to V (the first variable declared), Enter.
send End
send Tab
send Enter
if screen_has "[5] = 25"; then send Escape; else problem "the vector's box is missing"; fi
sleep 0.3

send F1
screen_has "R E J O U E R"
screen | grep -qF "Alt-V" || problem "the help page does not name Alt-V"
send Escape
status_is "Pas $total/$total"

# --- back to the windows -------------------------------------------------
send Escape
sleep 0.5
[ "$(screen)" = "$before" ] || { problem "Esc did not give the windows back as they were"; diff <(echo "$before") <(screen) | head; }

tmux -L "$server" capture-pane -p | grep -q fin-de-kelshell && problem "the shell ended"
exit $fail
