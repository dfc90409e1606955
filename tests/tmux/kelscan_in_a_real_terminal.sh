#!/usr/bin/env bash
# kelscan in a real terminal: the pass window is drawn where it belongs, the
# result line waits for Enter (other keys leave it), and the terminal is
# given back when the program ends.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="kelscan-test-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
printf 'soit x un entier;\ndebut x := 007 fin\n' > "$work/prog.Alg"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
  "$bin/kelscan prog.Alg; echo fin-de-kelscan; sleep 30"

source "$(dirname "$0")/lib/screen_checks.sh"
screen_has "S U C C E S" || fail=1
# The frame spans screen columns 18 to 70, rows 6 to 21.
top=$(row 6); bottom=$(row 21)
[ "${top:17:1}" = "╔" ] || { echo "top-left corner misplaced: '$top'"; fail=1; }
[ "${top:69:1}" = "╗" ] || { echo "top-right corner misplaced: '$top'"; fail=1; }
[ "${bottom:17:1}" = "╚" ] && [ "${bottom:69:1}" = "╝" ] || { echo "bottom misplaced: '$bottom'"; fail=1; }
[[ "$top" == *"Analyse lexicale en cours..."* ]] || { echo "title missing"; fail=1; }
[[ "$(row 9)" == *"Fichier : "*"prog.Alg"* ]] || { echo "file name missing: $(row 9)"; fail=1; }
[[ "$(row 11)" == *"Ligne   : "*"2"* ]] || { echo "line number missing: $(row 11)"; fail=1; }
[[ "$(row 20)" == *"S U C C E S                << Appuyer sur Entrée >>"* ]] || { echo "result line: $(row 20)"; fail=1; }

# Space, Esc and F1 leave the result line; Enter ends the program.
tmux -L "$server" send-keys Space Escape F1
sleep 0.3
tmux -L "$server" capture-pane -p | grep -q fin-de-kelscan && { echo "ended before Enter"; fail=1; }
tmux -L "$server" send-keys Enter
screen_has "fin-de-kelscan" || fail=1
[ "$(cat "$work/Erreur.klq" 2>/dev/null)" = 1 ] || { echo "Erreur.klq is not 1"; fail=1; }
exit $fail
