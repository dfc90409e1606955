#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a clear message instead of a garbled
# screen, saying how to leave; keys typed behind it are thrown away, not
# kept for later; once it is enlarged the program's screen appears and
# works; Ctrl-C leaves from behind the message, the shell as when it quits,
# the editor as its Quitter does, and a pass as when it is interrupted,
# without then waiting for a key.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server=""
cleanup() { [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
printf 'debut fin\n' > "$work/prog.Alg"

source "$(dirname "$0")/lib/screen_checks.sh"
runs=0
start() {  # command: in a fresh 70 x 20 terminal
  [ -n "$server" ] && tmux -L "$server" kill-server 2>/dev/null
  runs=$((runs + 1)) server="small-term-$$-$runs"
  tmux -L "$server" -f /dev/null new-session -d -x 70 -y 20 -c "$work" "$1; echo fin \$?; sleep 30"
  screen_has "Agrandissez le terminal"
  screen_has "Ctrl-C : quitter"
}
ended_with() {
  screen_has "fin $1" || return 1
  screen | grep -qF "Agrandissez" && problem "the message stayed after the end"
}

# A pass: drawn once there is room, and it works.
start "$bin/kelscan prog.Alg"
screen | grep -q "S U C C E S" && problem "screen drawn in a small terminal"
tmux -L "$server" send-keys Enter   # behind the message: thrown away
sleep 0.3
tmux -L "$server" resize-window -x 100 -y 30
screen_has "S U C C E S"
sleep 0.3
screen | grep -qF "fin 0" && problem "a key typed behind the message ended the pass"
tmux -L "$server" send-keys Enter
ended_with 0

# The shell: "Esc" then "o" behind the message must not have answered the
# quit box, which would then be one key from quitting.
start "$bin/kelshell"
tmux -L "$server" send-keys Space Escape o
sleep 0.3
tmux -L "$server" resize-window -x 100 -y 30
screen_has "<< Appuyer sur une touche >>"   # the banner still waits for its key
screen | grep -qF "Voulez-vous" && problem "the quit box was opened behind the message"
screen | grep -qF "fin " && problem "the shell quit on keys typed behind the message"
tmux -L "$server" resize-window -x 70 -y 20
screen_has "Agrandissez le terminal"
tmux -L "$server" send-keys C-c
ended_with 0

# The editor: Ctrl-C is its Quitter (nothing modified: it ends).
start "env KELMAR_TIME= $bin/kelpad prog.Alg"
tmux -L "$server" send-keys C-c
ended_with 0

# A pass waiting for Enter: Ctrl-C behind the message stops it. The pass
# has written its outcome before it waits (a Ctrl-C sooner would stop its
# work, the next case).
rm -f "$work/Erreur.klq"
start "$bin/kelscan prog.Alg"
for _ in $(seq 50); do [ "$(cat "$work/Erreur.klq" 2>/dev/null)" = 1 ] && break; sleep 0.1; done
tmux -L "$server" send-keys C-c
ended_with 0

# A run stopped behind the message (here at its LIRE; while it computes
# likewise): one Ctrl-C ends it, its result line does not wait for an
# Enter that the message would throw away.
printf 'SOIT n UN ENTIER;\nDEBUT\n   LIRE(n)\nFIN\n' > "$work/lire.Alg"
start "$bin/kelrun lire.Alg"
tmux -L "$server" send-keys C-c
ended_with 1
exit $fail
