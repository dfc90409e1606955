#!/usr/bin/env bash
# kelpad in a real terminal: the start without a desktop file (the message,
# then an empty desktop), typing and saving a program with F2 twice (the
# backup holds the first save), Save as onto an existing file answered No,
# and quitting with a modified window (the close prompt).
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" save

fail=0
start_without_desktop || fail=1
screen_has "F10 Menu" || fail=1
screen | grep -q "Desktop" && { echo "the message stayed"; fail=1; }
[[ "$(screen | sed -n 12p)" =~ ^(░){100}$ ]] || { echo "the desktop is not empty"; screen; fail=1; }
quits || fail=1

start_without_desktop prog.Alg || fail=1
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
