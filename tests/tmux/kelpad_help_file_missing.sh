#!/usr/bin/env bash
# kelpad run from a directory where its help file is nowhere to be found
# (a copy of the program, away from the build and the installed data): the
# Aide menu and F1 each show their own message, and the editor goes on.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" nohelp
# kelpad alone in a folder of its own: no help file beside it.
mkdir "$work/bin" && cp "$bin/kelpad" "$work/bin/kelpad"
bin="$work/bin"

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
quits || fail=1
exit $fail
