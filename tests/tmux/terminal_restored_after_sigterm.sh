#!/usr/bin/env bash
# A pass killed while it waits for Enter gives the terminal back as it found
# it: echo and line mode on, the normal screen, the cursor shown.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="sigterm-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
printf 'debut fin\n' > "$work/prog.Alg"

# The pane runs a shell script: kelscan in the background of it, then the
# terminal modes once kelscan is gone.
cat > "$work/run.sh" <<SCRIPT
stty -a > before.txt
"$bin/kelscan" prog.Alg < /dev/tty &
echo \$! > pid.txt
wait
stty -a > after.txt
echo fin-du-test
sleep 30
SCRIPT
tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" "bash run.sh"
screen_has() {
  for _ in $(seq 50); do
    tmux -L "$server" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "not on the screen: $1"; tmux -L "$server" capture-pane -p; return 1
}
fail=0
screen_has "S U C C E S" || fail=1
kill -TERM "$(cat "$work/pid.txt")"
screen_has "fin-du-test" || fail=1
tmux -L "$server" capture-pane -p | grep -q "S U C C E S" && { echo "the pass window stayed on the screen"; fail=1; }
for mode in icanon echo; do
  grep -qw -- "-$mode" "$work/after.txt" && { echo "terminal left with -$mode"; fail=1; }
done
exit $fail
