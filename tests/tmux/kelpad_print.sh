#!/usr/bin/env bash
# kelpad in a real terminal, printing to a KELMAR_PRINTER file: an empty
# window is refused with the two-line message and prints nothing; a file
# prints between one empty line and three, through fimp.tmp.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {  # start [file]: kelpad in a fresh terminal (a server of its own)
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-print-$$-$runs"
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


fail=0
printf 'SOIT x UN ENTIER;\nDEBUT\n  ECRIRE(\x27été\x27)\nFIN\n' > "$work/prog.Alg"
extra_env="KELMAR_PRINTER=./imprimante.txt"
start prog.Alg
screen_has 'Ne peut ouvrir le fichier "Desktop"' || fail=1
keys Enter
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
keys M-q
screen_has "fin-de-kelpad" || fail=1

# A printer command that cannot start: the printer is not ready.
extra_env="KELMAR_PRINTER=kelmar-imprimante-absente"
start prog.Alg
keys Enter
keys M-f; keys i
screen_has "Erreur d'impression;" || fail=1
exit $fail
