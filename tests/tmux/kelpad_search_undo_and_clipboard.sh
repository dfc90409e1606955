#!/usr/bin/env bash
# kelpad in a real terminal: find and replace with the prompt answered Yes,
# No and Cancel, undo, then cut and paste a line through the clipboard.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" edit

screen_lacks() { sleep 0.3; screen | grep -qF -- "$1" && { echo "still on the screen: $1"; screen; return 1; }; return 0; }

fail=0
printf 'SOIT x UN ENTIER;\nDEBUT\n  x := 1;\n  x := x + 1;\n  ECRIRE(x)\nFIN\n' > "$work/prog.Alg"
start_without_desktop prog.Alg || fail=1
screen_has "ECRIRE(x)" || fail=1

# Replace x by valeur, prompting, through to the end: Yes, No, Yes, then Cancel.
keys M-r; keys r
screen_has "Remplacer" || fail=1
screen_has "Nouveau texte" || fail=1
type_text "x"; keys Tab; type_text "valeur"; keys Tab; keys M-a; keys M-r; keys Enter
screen_has "Remplacer cette occurrence?" || fail=1
keys o; keys n; keys o
screen_has "Remplacer cette occurrence?" || fail=1
keys Escape
screen_lacks "Remplacer cette occurrence?" || fail=1
keys F2
file_is prog.Alg $'SOIT valeur UN ENTIER;\nDEBUT\n  x := 1;\n  valeur := x + 1;\n  ECRIRE(x)\nFIN' || fail=1

# A search that finds nothing says so.
keys M-r; keys t; type_text "INTROUVABLE"; keys Enter
screen_has "Chaîne non trouvée." || fail=1
keys Enter
screen_lacks "Chaîne non trouvée." || fail=1

# Undo takes back the last word typed, then the one before.
keys C-Home
type_text "AVANT APRES "
screen_has "AVANT APRES SOIT" || fail=1
keys M-BSpace
screen_has "AVANT SOIT valeur" || fail=1
keys M-BSpace
screen_has "║SOIT valeur" || fail=1

# Cut the DEBUT line and paste it after FIN.
keys Down; keys Home; keys S-Down; keys S-DC
keys C-End; keys S-IC
keys F2
file_is prog.Alg $'SOIT valeur UN ENTIER;\n  x := 1;\n  valeur := x + 1;\n  ECRIRE(x)\nFIN\nDEBUT' || fail=1
keys M-e; keys End; keys Enter
screen_has "Presse-papier" || fail=1
quits || fail=1
exit $fail
