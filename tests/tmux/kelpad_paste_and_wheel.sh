#!/usr/bin/env bash
# kelpad in a real terminal: an indented block pasted (bracketed, as the
# terminal marks it) goes in as it is, saved byte for byte, and one Annuler
# takes it all back; the mouse wheel scrolls the window under the pointer
# three lines a turn and leaves the cursor where it was.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" paste

fail=0
problem() { echo "FAIL: $*"; fail=1; }

printf 'SOIT x UN ENTIER;\nDEBUT\n    LIRE(x);\n    SI x > 0 ALORS\n\tECRIRE(\x27été\x27)\n    FSI\nFIN\n' > "$work/bloc"
start_without_desktop neuf.Alg || fail=1
screen_has "neuf.Alg" || fail=1
paste "$work/bloc"
screen_has "║FIN" || fail=1
keys F2
waits_for 'cmp -s "$work/neuf.Alg" "$work/bloc"' ||
  { problem "the block was not saved as it was pasted"; od -c "$work/neuf.Alg"; }
keys M-BSpace
waits_for '[[ "$(row 3)" =~ ^║\ +▲$ ]]' || problem "one Annuler did not take the whole block back: $(row 3)"

seq 1 100 | sed 's/^/ligne /' > "$work/long.Alg"
keys F3
screen_has "Ouvrir un fichier" || fail=1
type_text "long.Alg"; keys Enter
screen_has "║ligne 1 " || fail=1
wheel down 20 10; wheel down 20 10
waits_for '[[ "$(row 3)" == "║ligne 7 "* ]]' || problem "two turns down did not scroll six lines: $(row 3)"
wheel up 20 10
waits_for '[[ "$(row 3)" == "║ligne 4 "* ]]' || problem "a turn up did not scroll three lines back: $(row 3)"
[[ "$(row 29)" == *" 1:1 "* ]] || problem "the cursor moved: $(row 29)"
[[ "$(cursor)" == "hidden "* ]] || problem "the cursor shows while its line is scrolled away: $(cursor)"
wheel up 20 10
keys Down
waits_for '[ "$(cursor)" = "shown 1,3" ]' || problem "the cursor is not back on line 2: $(cursor)"
keys M-q  # the pasted text was taken back after its save: the window is modified
screen_has "neuf.Alg a été modifié. Sauver?" || fail=1
keys n
screen_has "fin-de-kelpad" || fail=1
exit $fail
