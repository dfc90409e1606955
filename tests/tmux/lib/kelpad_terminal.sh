# What the kelpad tests in a real terminal share; sourced with the bin dir
# and a tag naming the test's tmux servers:
#
#   source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" print
#
# It gives `bin`, a work directory `work` removed at exit, and:
#   start [FILE]        kelpad in a fresh terminal (a server of its own) of
#                       ${columns} x ${rows} (100 x 30 unless set), with
#                       ${extra_env} added to its environment; the desktop is
#                       the whole terminal but the menu bar and status line
#   start_without_desktop [FILE]
#                       start, where no desktop file is: its message is
#                       shown, then dismissed with Enter
#   keys KEY...         tmux keys, then a short pause
#   type_text TEXT      the text as bytes (tmux would read a final ";" as a
#                       command separator)
#   screen, row N       the screen, one row of it
#   screen_has TEXT     waits up to 5 s for the text on the screen
#   cursor              the terminal's cursor: "shown X,Y" or "hidden X,Y"
#                       (its cell, from 0)
#   wheel up|down X Y   a turn of the mouse wheel over cell X,Y (from 1), as
#                       the terminal reports it (SGR)
#   paste FILE          the file's bytes pasted as a terminal pastes them:
#                       between the bracketed-paste marks, line ends as CR
#   file_is FILE TEXT   waits up to 5 s for the file in `work` to hold TEXT
#   waits_for CONDITION waits up to 5 s for a condition (a command line)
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
  tmux -L "$server" -f /dev/null new-session -d -x "${columns:-100}" -y "${rows:-30}" -c "$work" \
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
waits_for() { for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; return 1; }
quits() { keys M-q; screen_has "fin-de-kelpad"; }
cursor() {
  tmux -L "$server" display -p '#{?cursor_flag,shown,hidden} #{cursor_x},#{cursor_y}'
}
wheel() {
  local button=64; [ "$1" = down ] && button=65
  tmux -L "$server" send-keys -l $'\e'"[<$button;$2;$3M"; sleep 0.2
}
paste() {
  tmux -L "$server" load-buffer "$1" && tmux -L "$server" paste-buffer -p -d; sleep 0.3
}
