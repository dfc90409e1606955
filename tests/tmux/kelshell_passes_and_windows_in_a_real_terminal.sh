#!/usr/bin/env bash
# kelshell in a real terminal, as a student uses it: started in the demo
# folder (a copy of its samples), through the banner, the four passes from
# their shortcut keys and from the menu, each followed by a check of the
# windows it leaves (titles, rectangles, contents, the active one); then the
# viewing keys, the search, zoom, moving and sizing a window, personalising
# a colour, printing through KELMAR_PRINTER, and quitting with O.
#
# The interpreter may not be built yet: Code is then reported as a program
# that is not found, and its windows are checked all the same.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
server="kelshell-test-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
source "$source_dir/tests/scripts/lib/demo_samples.sh"
copy_demo_samples "$source_dir" "$work/demo"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work/demo" \
  "KELMAR_PRINTER=./imprimante.txt $bin/kelshell; echo fin-de-kelshell \$?; sleep 30"

source "$(dirname "$0")/lib/screen_checks.sh"
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }
type_text() { tmux -L "$server" send-keys -l "$1"; sleep 0.15; }

# Waits until the main key bar is back, answering with Enter every result
# line of a pass and every error line, and with a number every question of
# a running program (once, where the cursor waits after it).
# A step that starts a pass first waits for the pass's window: the main
# key bar is also what shows before the shell has read the key.
# On a loaded machine the shell may not have read the keys just sent when
# settle first looks: it waits up to 10 s for the screen it left last time
# to change before taking the main key bar for the end, but for keys that
# bring that very screen back (settle back), whose bar is not the main one
# until they are read.
settled=""
settle() {
  local answered="" now
  [ "${1:-}" = back ] || for _ in $(seq 100); do [ "$(screen)" != "$settled" ] && break; sleep 0.1; done
  for _ in $(seq 100); do
    now=$(screen)
    if [ "$(row 25 | cut -c1-7)" = "F1:Aide" ] && ! grep -qE "Appuyer sur|en cours\.\.\." <<< "$now"; then
      settled=$now
      return 0
    fi
    if grep -qF "Appuyer sur" <<< "$now" && [ "$now" != "$answered" ]; then
      answered=$now
      tmux -L "$server" send-keys Enter
    elif [ "$now" != "$answered" ] && asked; then
      answered=$now
      tmux -L "$server" send-keys -l 5
      tmux -L "$server" send-keys Enter
    fi
    sleep 0.1
  done
  problem "the shell did not come back to its main key bar"; screen; return 1
}

bottom_number() {  # the line number in the bottom frame of the active window on row $1
  row "$1" | tr -cd '0-9'
}

# --- the banner, the desktop ---------------------------------------------
screen_has "<< Appuyer sur une touche >>"
screen_has "K   E   L   M   A   R  -  Q"
send Space
settle
check_window 2 "Grammaire" 45 1 79 23 inactive
check_window 4 "K E L M A R - Q" 18 5 70 20 active

# --- the menu in state P ------------------------------------------------
send F10
screen_has "Choisir une option avec la lettre en majuscule"
menu_line=$(row 3)
[ "${menu_line:0:22}" = "►  E   : Editer      ◄" ] || problem "menu line E: $menu_line"
screen | grep -qF "Arranger" && problem "the menu offers Arranger before any pass"
send Escape
settle back

# --- the passes from their shortcut keys ---------------------------------
send M-l
screen_has "L  E  X  I  Q  U  E"
type_text somme
send Enter
screen_has "Analyse lexicale en cours"
settle
check_window 1 "somme.ALG" 1 1 44 23 inactive
check_window 2 "Résultats du scanner" 45 1 79 23 inactive
check_window 3 " Explication" 17 5 62 20 active
screen | grep -qF "002  SOIT" || problem "the numbered source is not in window 1"
send S-F6            # window 2 comes on top
screen | grep -qF "sem=SOIT     syn=23" || problem "the token listing is not in window 2"
send F6
check_window 3 " Explication" 17 5 62 20 active

send M-s
screen_has "Analyse syntaxique en cours"
settle
check_window 2 "Syntaxe" 45 1 79 23 inactive
check_window 3 "Explications" 17 5 62 20 active
send S-F6
screen | grep -qF "Unité : 23" || problem "the syntax trace is not in window 2"

send M-m
screen_has "Compilation en cours"
settle
check_window 5 "Quadrulés" 61 1 79 23 inactive
check_window 6 "Explications" 18 5 70 20 active
screen | grep -qF "Longueur de la" || problem "the tables are not in window 2"

send M-c
screen_has "Compilation en cours"
settle
check_window 2 "Image mémoire" 45 1 79 23 inactive
check_window 5 "Explications" 12 5 68 22 active
if [ -x "$bin/kelrun" ]; then
  screen | grep -qF "Création de maillons" || problem "the memory image is not in window 2"
fi

# --- the passes from the menu, on another sample ------------------------
send F10
screen_has "A   : Arranger"
send l
screen_has "L  E  X  I  Q  U  E"
type_text maximum
send Enter
screen_has "Analyse lexicale en cours"
settle
check_window 1 "maximum.ALG" 1 1 44 23 inactive
check_window 2 "Résultats du Scanner" 45 1 79 23 inactive
check_window 3 "Explications" 17 5 62 20 active

for step in "s:Syntaxe:Analyse syntaxique en cours" "m:Sémantique:Compilation en cours" \
            "c:Image mémoire:Compilation en cours"; do
  IFS=: read -r key title running <<< "$step"
  send F10
  send "$key"
  screen_has "Nom du fichier : ?"
  type_text maximum
  send Enter
  screen_has "$running"
  settle
  check_window 2 "$title" 45 1 79 23 inactive
done

# --- viewing, searching, zooming in the semantic listing ----------------
send M-m
screen_has "Compilation en cours"
settle
send F6 F6           # from window 6 round to window 1, then window 2
check_window 2 "Sémantique" 45 1 79 23 active
send Down Down Down
[ "$(bottom_number 24)" = 4 ] || problem "Down three times does not show line 4: $(row 24)"
send PageDown
[ "$(bottom_number 24)" = 42 ] || problem "PgDn does not show line 42: $(row 24)"
send Home
[ "$(bottom_number 24)" = 1 ] || problem "Home does not show line 1: $(row 24)"
send M-r
screen_has "R e c h e r c h e r"
type_text Statut
send Enter
settle
[ "$(bottom_number 24)" = 5 ] || problem "the search for Statut does not stop on line 5: $(row 24)"
send F5
check_window 2 "Sémantique" 1 1 79 23 active
send F5
check_window 2 "Sémantique" 45 1 79 23 active

# --- moving and sizing window 6 -----------------------------------------
send F6 F6 F6        # on from window 2 through 3 and 5 to window 6
check_window 6 "Explications" 18 5 70 20 active
send C-F5
screen_has ":Tailler"
send C-Right Up Left Escape
settle
check_window 6 "Explications" 19 5 70 19 active
moved=$(screen)
send F5 F5           # zoom there and back: everything redrawn
[ "$(screen)" = "$moved" ] || problem "moving and sizing left another screen than a full redraw"

# --- personalising the contour colour of window 6 -----------------------
before=$(coloured_row 6)
send F8
screen_has ":Contour"
send c Up
changed=$(coloured_row 6)
[ "$changed" != "$before" ] || problem "Up in the contour mode did not change the frame's colour"
for _ in 1 2 3 4 5 6 7; do send Up; done
again=$(coloured_row 6)
[ "$again" = "$before" ] || problem "eight steps did not bring the frame's background back"
send Escape
settle back

# --- printing the current file --------------------------------------------
# Printing leaves the screen as it was: what tells it done is the file.
printed() { cmp -s "$work/demo/imprimante.txt" "$work/demo/maximum.Alg" || problem "the printed lines are not the source's"; }
send M-i
eventually printed
settle back

# --- quitting ---------------------------------------------------------------
send Escape
screen_has "Voulez-vous réellement quitter KELMAR - Q ? ( O/N )"
send o
screen_has "fin-de-kelshell 0"
exit $fail
