#!/usr/bin/env bash
# kelpad in a real terminal: a second window, tiling and cascading, moving
# and resizing with Ctrl-F5 (the dragging status line), the help on each
# topic of the Aide menu and on F1, then the desktop saved and restored by
# the next start.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" windows

row() { screen | sed -n "$1p"; }

fail=0
printf 'DEBUT\n  ECRIRE(1)\nFIN\n' > "$work/prog.Alg"
start_without_desktop prog.Alg || fail=1
screen_has "prog.Alg" || fail=1

keys M-f; keys n
screen_has "Sans nom" || fail=1
keys M-n; keys t
[[ "$(row 2)" == *"Sans nom"*"prog.Alg"* ]] || { echo "not tiled side by side: $(row 2)"; fail=1; }
keys M-n; keys c
[[ "$(row 2)" == "┌"*"prog.Alg"* ]] || { echo "prog.Alg should be behind: $(row 2)"; fail=1; }
[[ "$(row 3)" == "│╔"*"Sans nom"* ]] || { echo "Sans nom should be in front, one cell in: $(row 3)"; fail=1; }

keys C-F5
screen_has "Déplace" || fail=1
screen_has "Retaille" || fail=1
keys Down; keys Down; keys S-Up; keys S-Up; keys S-Up
keys Enter
screen_has "F10 Menu" || fail=1
[[ "$(row 5)" == "│╔"*"Sans nom"* ]] || { echo "the window did not move down: $(row 5)"; fail=1; }
[[ "$(row 28)" == "│╚"* ]] || { echo "the window did not shrink: $(row 28)"; fail=1; }

keys M-a; keys e
screen_has "L'EDITEUR KELPAD" || fail=1
keys Escape
keys M-a; keys q
screen_has "LE LANGAGE Q" || fail=1
keys Escape
keys M-a; keys g
screen_has "LA GRAMMAIRE DE Q" || fail=1
keys Escape
keys F1
screen_has "AIDE DE L'EDITEUR KELPAD" || fail=1
keys Escape
sleep 0.3
screen | grep -qF "AIDE DE L'EDITEUR" && { echo "the help stayed open"; fail=1; }

keys M-o; keys v
for _ in $(seq 50); do [ -s "$work/kelpad-2.DSK" ] && break; sleep 0.1; done
[ "$(head -c 21 "$work/kelpad-2.DSK" | od -An -c | tr -d ' \n')" = 'TVDemoDesktopFile032' ] ||
  { echo "no desktop file"; fail=1; }
quits || fail=1  # nothing was typed: no prompt

start
screen_has "Sans nom" || fail=1
screen_has "prog.Alg" || fail=1
screen | grep -qF "Desktop" && { echo "the desktop file was not read"; fail=1; }
[[ "$(row 5)" == "│╔"*"Sans nom"* ]] || { echo "the moved window did not come back: $(row 5)"; fail=1; }
[[ "$(row 2)" == "┌"*"prog.Alg"* ]] || { echo "the window behind should be passive: $(row 2)"; fail=1; }
quits || fail=1
exit $fail
