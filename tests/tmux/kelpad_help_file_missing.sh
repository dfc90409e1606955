#!/usr/bin/env bash
# kelpad run from a directory where its help file is nowhere to be found
# (a copy of the program, away from the build and the installed data): the
# Aide menu and F1 each show their own message, and the editor goes on.
set -u
export LC_ALL=C.UTF-8
real_bin=$(cd "$1" && pwd)
work=$(mktemp -d)
mkdir "$work/bin" && cp "$real_bin/kelpad" "$work/bin/kelpad"
bin="$work/bin"
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {  # start [file]: kelpad in a fresh terminal (a server of its own)
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-nohelp-$$-$runs"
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
keys Enter
keys M-a; keys q
screen_has "Ouverture de fichier d'aide" || fail=1
screen_has "impossible." || fail=1
keys Enter
keys F1
screen_has "Ouverture du fichier d'aide" || fail=1
keys Enter
keys M-q
screen_has "fin-de-kelpad" || fail=1
exit $fail
