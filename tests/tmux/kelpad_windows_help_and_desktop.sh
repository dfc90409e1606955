#!/usr/bin/env bash
# kelpad in a real terminal: a second window, tiling and cascading, moving
# and resizing with Ctrl-F5 (the dragging status line), the help on each
# topic of the Aide menu and on F1, then the desktop saved and restored by
# the next start.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {  # start [file]: kelpad in a fresh terminal (a server of its own)
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-windows-$$-$runs"
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
    "env KELMAR_TIME= ${extra_env:-} $bin/kelpad $*; echo fin-de-kelpad; sleep 60"
}
keys() { tmux -L "$server" send-keys "$@"; sleep 0.2; }
# Text as bytes: tmux would read a final ";" as a command separator.
type_text() { tmux -L "$server" send-keys -H $(printf '%s' "$1" | od -An -tx1); sleep 0.2; }
screen() { tmux -L "$server" capture-pane -p 2>/dev/null; }
screen_has() {  # waits up to 5 s for a text on the screen
  for _ in $(seq 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "not on the screen: $1"; screen; return 1
}
file_is() {  # file_is FILE CONTENT: waits up to 5 s
  for _ in $(seq 50); do [ -f "$work/$1" ] && [ "$(cat "$work/$1")" = "$2" ] && return 0; sleep 0.1; done
  echo "$1 holds: $(cat "$work/$1" 2>&1)"; return 1
}

row() { screen | sed -n "$1p"; }

fail=0
printf 'DEBUT\n  ECRIRE(1)\nFIN\n' > "$work/prog.Alg"
start prog.Alg
screen_has 'Ne peut ouvrir le fichier "Desktop"' || fail=1
keys Enter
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
[[ "$(row 23)" == "│╚"* ]] || { echo "the window did not shrink: $(row 23)"; fail=1; }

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
keys M-q  # nothing was typed: no prompt
screen_has "fin-de-kelpad" || fail=1

start
screen_has "Sans nom" || fail=1
screen_has "prog.Alg" || fail=1
screen | grep -qF "Desktop" && { echo "the desktop file was not read"; fail=1; }
[[ "$(row 5)" == "│╔"*"Sans nom"* ]] || { echo "the moved window did not come back: $(row 5)"; fail=1; }
[[ "$(row 2)" == "┌"*"prog.Alg"* ]] || { echo "the window behind should be passive: $(row 2)"; fail=1; }
keys M-q
screen_has "fin-de-kelpad" || fail=1
exit $fail
