#!/usr/bin/env bash
# kelpad in a real terminal, printing to a KELMAR_PRINTER file: an empty
# window is refused with the two-line message and prints nothing; a file
# prints between one empty line and three, through fimp.tmp.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" print

fail=0
printf 'SOIT x UN ENTIER;\nDEBUT\n  ECRIRE(\x27été\x27)\nFIN\n' > "$work/prog.Alg"
extra_env="KELMAR_PRINTER=./imprimante.txt"
start_without_desktop prog.Alg || fail=1
keys M-f; keys n
screen_has "Sans nom" || fail=1
keys M-f; keys i
screen_has "LA FENÊTRE D'EDITION EST VIDE !" || fail=1
screen_has "Insérez votre texte à imprimer" || fail=1
keys Enter
[ -e "$work/imprimante.txt" ] && { echo "an empty window was printed"; fail=1; }

keys F6
screen_has "║SOIT x UN ENTIER;" || fail=1
keys M-f; keys i
printf '\nSOIT x UN ENTIER;\nDEBUT\n  ECRIRE(\x27été\x27)\nFIN\n\n\n\n' > "$work/attendu"
for _ in $(seq 50); do cmp -s "$work/imprimante.txt" "$work/attendu" && break; sleep 0.1; done
cmp "$work/imprimante.txt" "$work/attendu" || { od -c "$work/imprimante.txt"; fail=1; }
file_is fimp.tmp "$(cat "$work/prog.Alg")" || fail=1
quits || fail=1

# A printer command that cannot start: the printer is not ready.
extra_env="KELMAR_PRINTER=kelmar-imprimante-absente"
start prog.Alg
keys Enter
keys M-f; keys i
screen_has "Erreur d'impression;" || fail=1
exit $fail
