#!/usr/bin/env bash
# kelpad in a real terminal: find and replace with the prompt answered Yes,
# No and Cancel, undo, then cut and paste a line through the clipboard.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {  # start [file]: kelpad in a fresh terminal (a server of its own)
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-edit-$$-$runs"
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
    "env KELMAR_TIME= ${extra_env:-} $bin/kelpad $*; echo fin-de-kelpad; sleep 60"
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

screen_lacks() { sleep 0.3; screen | grep -qF -- "$1" && { echo "still on the screen: $1"; screen; return 1; }; return 0; }

fail=0
printf 'SOIT x UN ENTIER;\nDEBUT\n  x := 1;\n  x := x + 1;\n  ECRIRE(x)\nFIN\n' > "$work/prog.Alg"
start prog.Alg
screen_has 'Ne peut ouvrir le fichier "Desktop"' || fail=1
keys Enter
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
keys M-q
screen_has "fin-de-kelpad" || fail=1
exit $fail
