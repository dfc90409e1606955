# What the kelpad tests in a real terminal share; sourced with the bin dir
# and a tag naming the test's tmux servers:
#
#   source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" print
#
# It gives `bin`, a work directory `work` removed at exit, and:
#   start [FILE]        kelpad in a fresh 100 x 30 terminal (a server of its
#                       own), with ${extra_env} added to its environment
#   start_without_desktop [FILE]
#                       start, where no desktop file is: its message is
#                       shown, then dismissed with Enter
#   keys KEY...         tmux keys, then a short pause
#   type_text TEXT      the text as bytes (tmux would read a final ";" as a
#                       command separator)
#   screen, row N       the screen, one row of it
#   screen_has TEXT     waits up to 5 s for the text on the screen
#   file_is FILE TEXT   waits up to 5 s for the file in `work` to hold TEXT
#   quits               Alt-Q, and kelpad ends without a question
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
tmux_tag=$2
work=$(mktemp -d)
runs=0 server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start() {
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="kelpad-$tmux_tag-$$-$runs"
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
    "env KELMAR_TIME= ${extra_env:-} $bin/kelpad $*; echo fin-de-kelpad; sleep 60"
}
start_without_desktop() {
  start "$@"
  screen_has 'Ne peut ouvrir le fichier "Desktop"' || return 1
  keys Enter
}
keys() { tmux -L "$server" send-keys "$@"; sleep 0.2; }
type_text() { tmux -L "$server" send-keys -H $(printf '%s' "$1" | od -An -tx1); sleep 0.2; }
screen() { tmux -L "$server" capture-pane -p 2>/dev/null; }
row() { screen | sed -n "$1p"; }
screen_has() {
  for _ in $(seq 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "not on the screen: $1"; screen; return 1
}
file_is() {
  for _ in $(seq 50); do [ -f "$work/$1" ] && [ "$(cat "$work/$1")" = "$2" ] && return 0; sleep 0.1; done
  echo "$1 holds: $(cat "$work/$1" 2>&1)"; return 1
}
quits() { keys M-q; screen_has "fin-de-kelpad"; }
