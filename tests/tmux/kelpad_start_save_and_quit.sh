#!/usr/bin/env bash
# kelpad in a real terminal: the start without a desktop file (the message,
# then an empty desktop), typing and saving a program with F2 twice (the
# backup holds the first save), Save as onto an existing file answered No,
# and quitting with a modified window (the close prompt).
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {  # start [file]: kelpad in a fresh terminal (a server of its own)
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-save-$$-$runs"
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
    "env KELMAR_TIME= $bin/kelpad $*; echo fin-de-kelpad; sleep 60"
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

fail=0
start
screen_has 'Ne peut ouvrir le fichier "Desktop"' || fail=1
keys Enter
screen_has "F10 Menu" || fail=1
screen | grep -q "Desktop" && { echo "the message stayed"; fail=1; }
[[ "$(screen | sed -n 12p)" =~ ^(░){80}$ ]] || { echo "the desktop is not empty"; screen; fail=1; }
keys M-q
screen_has "fin-de-kelpad" || fail=1

start prog.Alg
screen_has 'Ne peut ouvrir le fichier "Desktop"' || fail=1
keys Enter
screen_has "prog.Alg" || fail=1
type_text "SOIT x UN ENTIER;"; keys Enter; type_text "DEBUT x := 1 FIN"
keys F2
file_is prog.Alg $'SOIT x UN ENTIER;\nDEBUT x := 1 FIN' || fail=1
keys Enter; type_text "ECRIRE(x)"
keys F2
file_is prog.Alg $'SOIT x UN ENTIER;\nDEBUT x := 1 FIN\nECRIRE(x)' || fail=1
file_is prog.BAK $'SOIT x UN ENTIER;\nDEBUT x := 1 FIN' || fail=1

printf 'ancien\n' > "$work/autre.Alg"
type_text ";"
keys M-f; keys a
screen_has "Sauver fichier sous" || fail=1
type_text "autre.Alg"; keys Enter
screen_has "Le  fichier existe.l'ecraser?" || fail=1
keys n
screen_has "prog.Alg" || fail=1
file_is autre.Alg "ancien" || fail=1
screen | grep -q "☼" || { echo "the text should still be modified"; fail=1; }

keys M-q
screen_has "prog.Alg a été modifié. Sauver?" || fail=1
keys n
screen_has "fin-de-kelpad" || fail=1
file_is prog.Alg $'SOIT x UN ENTIER;\nDEBUT x := 1 FIN\nECRIRE(x)' || fail=1
exit $fail
