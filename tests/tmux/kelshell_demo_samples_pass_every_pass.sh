#!/usr/bin/env bash
# The demo folder, as the environment is started on it (a copy of its
# samples): every sample goes through the lexical, syntax and semantic
# passes from the menu with "S U C C E S" in the pass window, except
# erreur.Alg, whose lexical error is shown as "E C H E C" and then under its
# line in window 1.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
server="kelshell-demo-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
source "$source_dir/tests/scripts/lib/demo_samples.sh"
copy_demo_samples "$source_dir" "$work/demo"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work/demo" "$bin/kelshell; sleep 30"
fail=0
problem() { echo "FAIL: $*"; fail=1; }
screen() { tmux -L "$server" capture-pane -p; }
# The screen without the title line, which keeps the last pass's outcome.
pass_screen() { screen | grep -vE '(Lexique|Syntaxe|Sémantique) : (S U C C E S|E C H E C|ECHEC)'; }
wait_for() {  # the first of the texts that appears within 10 s
  for _ in $(seq 100); do
    for text in "$@"; do pass_screen | grep -qF -- "$text" && { echo "$text"; return 0; }; done
    sleep 0.1
  done
  echo "none of: $*"; screen >&2; return 1
}
main_bar() { wait_for "F1:Aide   F8:Personaliser" > /dev/null; }

wait_for "<< Appuyer sur une touche >>" > /dev/null
tmux -L "$server" send-keys Space
main_bar
for sample in "$work"/demo/*.Alg; do
  name=$(basename "$sample" .Alg)
  expected="S U C C E S"
  [ "$name" = erreur ] && expected="E C H E C"
  for option in l s m; do
    tmux -L "$server" send-keys F10; sleep 0.1
    tmux -L "$server" send-keys "$option"
    wait_for "Nom du fichier : ?" > /dev/null
    tmux -L "$server" send-keys -l "$name"; tmux -L "$server" send-keys Enter
    outcome=$(wait_for "S U C C E S" "E C H E C")
    [ "$outcome" = "$expected" ] || problem "$name, menu $option: $outcome"
    tmux -L "$server" send-keys Enter
    main_bar
  done
done
# erreur.Alg: window 1 shows the arrow and the message under line 004.
tmux -L "$server" send-keys F10; sleep 0.1; tmux -L "$server" send-keys l
wait_for "Nom du fichier : ?" > /dev/null
tmux -L "$server" send-keys -l erreur; tmux -L "$server" send-keys Enter
wait_for "E C H E C" > /dev/null
tmux -L "$server" send-keys Enter
main_bar
tmux -L "$server" send-keys S-F6 S-F6 F5
wait_for "Caractère invalide" > /dev/null || problem "the lexical error is not shown"
arrow_row=$(screen | grep -n "004     x := 12 @ 3;" | cut -d: -f1)
[ -n "$arrow_row" ] && [ "$(screen | sed -n "$((arrow_row + 1))p" | sed 's/[ ║]//g')" = "↑" ] \
  || { problem "no arrow under line 004"; screen; }
exit $fail
