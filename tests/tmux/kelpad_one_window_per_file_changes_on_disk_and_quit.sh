#!/usr/bin/env bash
# kelpad in a real terminal: a file opened again (the command line with a
# desktop that holds it, then Ouvrir under another spelling) keeps its one
# window; a save over a file another program changed meanwhile asks first
# (Non keeps the other program's text, Oui writes over it); and quitting
# with two modified windows asks about each in turn, then ends.
set -u
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" onefile

fail=0
printf 'DEBUT FIN\n' > "$work/notes.Alg"
printf 'autre\n' > "$work/autre.Alg"
start_without_desktop notes.Alg || fail=1
screen_has "notes.Alg" || fail=1
keys M-o; keys v
for _ in $(seq 50); do [ -s "$work/kelpad-2.DSK" ] && break; sleep 0.1; done
quits || fail=1

# As the shell starts it: the file again, with the desktop that holds it.
start notes.Alg
screen_has "notes.Alg" || fail=1
keys F3
screen_has "Ouvrir un fichier" || fail=1
type_text "NOTES.ALG"; keys Enter
keys M-n; keys t  # tiled: one window alone takes the whole desktop
[[ "$(row 2)" == "╔"*"notes.Alg"*"1"*"╗" ]] || { echo "not one window: $(row 2)"; fail=1; }
screen | grep -q "notes.Alg.*notes.Alg" && { echo "two windows on notes.Alg"; fail=1; }

# Another program writes the file; the save asks before writing over it.
type_text "X"
printf 'le sien\n' > "$work/notes.Alg"
keys F2
screen_has "notes.Alg a été modifié sur le" || fail=1
screen_has "disque. L'écraser?" || fail=1
keys n
file_is notes.Alg "le sien" || fail=1
keys F2
screen_has "L'écraser?" || fail=1
keys o
file_is notes.Alg "XDEBUT FIN" || fail=1
keys F2  # its own save is no change on the disk
sleep 0.3
screen | grep -qF "L'écraser?" && { echo "asked after its own save"; fail=1; }

# Two modified windows: each is asked in turn, the front one first.
keys F3
type_text "autre.Alg"; keys Enter
screen_has "autre.Alg" || fail=1
type_text "Y"
keys F6
type_text "Z"
keys M-q
screen_has "notes.Alg a été modifié. Sauver?" || fail=1
keys o
screen_has "autre.Alg a été modifié. Sauver?" || fail=1
keys o
screen_has "fin-de-kelpad" || fail=1
file_is notes.Alg "XZDEBUT FIN" || fail=1
file_is autre.Alg "Yautre" || fail=1
exit $fail
