#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a clear message instead of a garbled
# screen; once it is enlarged the program's screen appears and works.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="small-term-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
printf 'debut fin\n' > "$work/prog.Alg"

tmux -L "$server" -f /dev/null new-session -d -x 70 -y 20 -c "$work" \
  "$bin/kelscan prog.Alg; echo fin-de-kelscan; sleep 30"
screen_has() {
  for _ in $(seq 50); do
    tmux -L "$server" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "not on the screen: $1"; tmux -L "$server" capture-pane -p; return 1
}
fail=0
screen_has "Agrandissez le terminal" || fail=1
tmux -L "$server" capture-pane -p | grep -q "S U C C E S" && { echo "screen drawn in a small terminal"; fail=1; }
tmux -L "$server" resize-window -x 100 -y 30
screen_has "S U C C E S" || fail=1
tmux -L "$server" send-keys Enter
screen_has "fin-de-kelscan" || fail=1
exit $fail
