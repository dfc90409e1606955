#!/usr/bin/env bash
# kelshell in a 100 x 30 terminal: its 80 x 25 screen centred; the title
# line keeps the outcome of each pass, a success and a failure of each kind,
# until the next action; the cursor shows where text is typed only; Ctrl-←
# goes back to column 1, Ctrl-↑ and Ctrl-↓ move a window; a click makes a
# window current, the wheel scrolls the window under the pointer, a click on
# the key bar is its key; mouse reporting is off while a pass runs.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
server="kelshell-outcome-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
source "$source_dir/tests/scripts/lib/demo_samples.sh"
copy_demo_samples "$source_dir" "$work/demo"
cd "$work/demo" || exit 1
printf 'SOIT x UN ENTIER;\nDEBUT\n   x := (1 + 2;\n   ECRIRE(x)\nFIN\n' > syntaxe.Alg
printf 'SOIT x UN ENTIER;\nDEBUT\n   y := 1;\n   ECRIRE(x)\nFIN\n' > semantique.Alg
printf 'SOIT v UN VECTEUR(3) DE ENTIERS;\n   i UN ENTIER;\nDEBUT\n   i := 5;\n   AFF_ELEMENT(v[i], 1)\nFIN\n' > indice.Alg

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work/demo" \
  "$bin/kelshell; echo fin-de-kelshell \$?; sleep 30"

source "$source_dir/tests/tmux/lib/screen_checks.sh" || exit 1
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }
type_text() { tmux -L "$server" send-keys -l "$1"; sleep 0.15; }
flag() { tmux -L "$server" display -p "#{$1}"; }
flag_is() { [ "$(flag "$1")" = "$2" ] || problem "$3"; }  # flag value message

title() { row 1 | sed 's/^ *//; s/ *$//'; }

# Waits for the main key bar (and the title line $1 if given), answering
# Enter to a pass's result line and 5 to a LIRE question. A prompt where
# the cursor never shows is never answered: the wait ends in a failure
# that says so.
settle() {
  local answered="" now want=${1:-}
  for _ in $(seq 150); do
    now=$(screen)
    if [ "$(row 25 | cut -c1-7)" = "F1:Aide" ] && ! grep -qE "Appuyer sur|en cours\.\.\." <<< "$now" &&
       { [ -z "$want" ] || [ "$(title)" = "$want" ]; }; then
      return 0
    fi
    if grep -qF "Appuyer sur" <<< "$now" && [ "$now" != "$answered" ]; then
      answered=$now
      tmux -L "$server" send-keys Enter
    elif [ "$now" != "$answered" ] && asked; then
      answered=$now
      [ "$(flag mouse_sgr_flag)" = 0 ] || problem "mouse reporting is on while a child runs"
      tmux -L "$server" send-keys -l 5
      tmux -L "$server" send-keys Enter
    fi
    sleep 0.1
  done
  if grep -qF "Donner un entier ?" <<< "$now" && ! asked; then
    problem "no cursor right after the LIRE prompt"
  else
    problem "the shell did not come back to its main key bar"
  fi
  screen; return 1
}

title_is() { [ "$(title)" = "$1" ] || problem "title line: '$(title)', not '$1'"; }
line_number_is() {  # in the bottom frame of the active window on row 24
  [ "$(row 24 | tr -cd '0-9')" = "$1" ] || problem "$2: $(row 24)"
}
screen_is() { [ "$(screen)" = "$1" ] || problem "$2"; }
screen_is_not() { [ "$(screen)" != "$1" ] || problem "$2"; }

# A mouse report in SGR form at screen cell ($2, $3) of the centred screen.
mouse() {
  local left top
  origin
  tmux -L "$server" send-keys -l $'\e'"[<$1;$(( $2 + left ));$(( $3 + top ))M"
  sleep 0.15
}
click() {
  mouse 0 "$1" "$2"
  tmux -L "$server" send-keys -l $'\e'"[<0;$(( $1 + left ));$(( $2 + top ))m"
  sleep 0.15
}

# --- the banner, the desktop, centred --------------------------------------
screen_has "<< Appuyer sur une touche >>"
send Space
settle
origin
[ "$left,$top" = "10,2" ] || problem "the screen is not centred: origin $left,$top"
[ -z "$(screen | sed -n 1,2p | tr -d ' ')" ] || problem "rows above the centred screen are not blank"
[ -z "$(screen | sed -n 5p | cut -c1-10 | tr -d ' ')" ] || problem "columns left of the centred screen are not blank"
title_is "KELMAR-Q  -  compilateur visible du langage Q"
check_window 4 "K E L M A R - Q" 18 5 70 20 active
eventually flag_is cursor_flag 0 "a cursor shows on the desktop"
eventually flag_is mouse_sgr_flag 1 "mouse reporting is not on"

# --- the outcome of each pass on the title line ---------------------------
send M-l
type_text somme
send Enter
settle "Lexique : S U C C E S"
title_is "Lexique : S U C C E S"
eventually flag_is mouse_sgr_flag 1 "mouse reporting is not back after a pass"

pass() {  # menu letter, file, expected title line
  send F10
  send "$1"
  screen_has "Nom du fichier : ?"
  eventually flag_is cursor_flag 1 "no cursor in the file-name dialog"
  type_text "$2"
  send Enter
  settle "$3"
  title_is "$3"
}
pass l erreur "Lexique : E C H E C - ligne 4 : erreur lexicale 3 : Caractère invalide"
pass s somme "Syntaxe : S U C C E S"
pass s syntaxe "Syntaxe : E C H E C - ligne 3 : erreur syntaxique 3 : ')' attendu"
pass m somme "Sémantique : S U C C E S"
pass m semantique "Sémantique : ECHEC - ligne 3 : erreur sémantique 3 : Identificateur non déclaré"
pass c somme "Code : S U C C E S"
pass c indice "Code : E C H E C - ligne 5 : Indice en dehors des limites du tableau"
send F6              # moving between windows keeps the outcome
title_is "Code : E C H E C - ligne 5 : Indice en dehors des limites du tableau"
send M-p             # the next action: back to the presentation
settle "KELMAR-Q  -  compilateur visible du langage Q"
title_is "KELMAR-Q  -  compilateur visible du langage Q"

# --- Ctrl-← goes back to column 1, in the presentation's window 4 --------
eventually check_window 4 "K e l m a r - Q" 18 5 70 20 active
start=$(screen)
send Right Right Right
eventually screen_is_not "$start" "Right did not scroll the window"
send C-Left
eventually screen_is "$start" "Ctrl-Left did not bring the window back to column 1"

# --- Ctrl-↑ and Ctrl-↓ move a window ---------------------------------------
send C-F5
screen_has ":Tailler"
send C-Up
eventually check_window 4 "K e l m a r - Q" 18 4 70 19 active
send C-Down C-Down
eventually check_window 4 "K e l m a r - Q" 18 6 70 21 active
send C-Up Escape
settle
eventually check_window 4 "K e l m a r - Q" 18 5 70 20 active

# --- the mouse --------------------------------------------------------------
click 75 10          # window 2, beside window 4
eventually check_window 2 "Grammaire" 45 1 79 23 active
[ "$(cell 6 18)" = "┌" ] || problem "window 4 still has its double frame: $(row 6)"
line_number_is 1 "window 2 is not on its line 1"
mouse 65 75 10       # the wheel, down
eventually line_number_is 4 "a turn of the wheel did not go down three lines"
mouse 65 75 10
eventually line_number_is 7 "a second turn did not go on"
mouse 64 75 10       # and up
eventually line_number_is 4 "the wheel up did not come back three lines"
click 30 10          # window 4, over window 1
eventually check_window 4 "K e l m a r - Q" 18 5 70 20 active
click 47 25          # "F6" on the key bar
eventually check_window 1 "Sur les compilateurs" 1 1 44 23 active

# --- quitting ---------------------------------------------------------------
send Escape
screen_has "Voulez-vous réellement quitter KELMAR - Q ? ( O/N )"
send o
screen_has "fin-de-kelshell 0"
exit $fail
