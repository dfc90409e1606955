#!/usr/bin/env bash
# In a real terminal, --help and --version print and end: the shell and the
# editor start no screen, and the text stays on the terminal.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="help-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
source "$(dirname "$0")/lib/screen_checks.sh"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 50 -c "$work" \
  "$bin/kelpad --version; $bin/kelshell --help; echo fin \$?; sleep 30"
screen_has "fin 0"
screen_has "kelpad (KELMAR-Q) "
screen_has "Usage : kelshell"
screen | grep -qF "Codes de sortie :" || problem "the help is not on the terminal"
screen | grep -qE "≡  Fichier|K   E   L   M   A   R" && problem "a screen was started"
exit $fail
