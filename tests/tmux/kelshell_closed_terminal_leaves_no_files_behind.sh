#!/usr/bin/env bash
# A terminal closed while kelshell runs a program (the window shut, the
# connection lost): the shell and its child end, and the private files the
# shell made for the child (its screen image, its outcome) go with them,
# whichever of the two ends first.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="kelshell-closed-$$"
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/tmp"
printf 'SOIT n UN ENTIER;\nDEBUT\n   LIRE(n);\n   ECRIRE(n)\nFIN\n' > "$work/lire.Alg"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
  "env TMPDIR=$work/tmp $bin/kelshell; echo fin-de-kelshell \$?; sleep 30"

source "$(dirname "$0")/lib/screen_checks.sh"
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }
private_files() { find "$work/tmp" -mindepth 1 | sort; }

screen_has "<< Appuyer sur une touche >>"
send Space
screen_has "F1:Aide"
send M-c
screen_has "Nom du fichier : ?"
tmux -L "$server" send-keys -l lire
send Enter
screen_has "S U C C E S"
send Enter
screen_has "Donner un entier ?"
[ "$(private_files | wc -l)" = 2 ] || problem "the shell's files for its child are not there: $(private_files)"

# The terminal goes: every process on it is hung up.
tmux -L "$server" kill-server
server=""
for _ in $(seq 50); do
  [ -z "$(private_files)" ] && break
  sleep 0.1
done
[ -z "$(private_files)" ] || problem "files left behind: $(private_files)"
exit $fail
