#!/usr/bin/env bash
# The shell's viewer on a memory-image trace of 500 MB, side by side with
# less on the same file.
#
#   viewer_500mb_beside_less.sh BIN_DIR BENCH_DIR
#
# 1. viewer_bench times every viewing key inside the process (target: each
#    under 50 ms once the first End has read the file), then the first End
#    beside `wc -l` and a search to the last line beside `grep -cF` on the
#    same file, with their ratios against the targets.
# 2. Both kelshell and less then run in a real terminal (tmux) on the same
#    file, and each key is timed from the moment it is sent to the moment
#    its effect is on the screen (polled every few milliseconds, so these
#    figures include the terminal's own delays).
# The file is generated in a temporary directory and removed afterwards.
set -eu
bin=$(cd "$1" && pwd)
bench=$(cd "$2" && pwd)
megabytes=${KELMAR_BENCH_MB:-500}
work=$(mktemp -d)
server="kelshell-bench-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

echo "== in the process"
status=0
"$bench/viewer_bench" "$work/finte.klq" "$megabytes" || status=$?
lines=$(wc -l < "$work/finte.klq")
last_line=$(tail -n 1 "$work/finte.klq")

command -v tmux > /dev/null || { echo "tmux missing: no side-by-side timing"; exit $status; }
export LC_ALL=C.UTF-8

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
pane() { tmux -L "$server" capture-pane -p; }
# Sends keys and waits until `test` succeeds on the screen; prints the delay.
timed() {
  local test=$1; shift
  local start; start=$(now_ms)
  tmux -L "$server" send-keys "$@"
  for _ in $(seq 2000); do
    if eval "$test"; then echo $(( $(now_ms) - start )); return 0; fi
    sleep 0.005
  done
  echo "timeout"
}
wait_for() { for _ in $(seq 600); do pane | grep -qF -- "$1" && return 0; sleep 0.05; done; echo "never shown: $1"; return 1; }

# kelshell: a stand-in interpreter leaves the files Code shows, so Alt-C
# loads the big trace into window 2.
mkdir "$work/shell"
ln -s "$work/finte.klq" "$work/shell/finte.klq"
printf 'DEBUT FIN\n' > "$work/shell/x.Alg"
cat > "$work/shell/kelrun" <<'STUB'
#!/bin/sh
printf 'listing\n' > Fcompil.klq
printf 'resultats\n' > Resultats.klq
printf 1 > Erreur.klq
STUB
chmod +x "$work/shell/kelrun"
tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work/shell" "$bin/kelshell"
wait_for "<< Appuyer sur une touche >>"
tmux -L "$server" send-keys Space; wait_for "F1:Aide"
tmux -L "$server" send-keys M-c; wait_for "Nom du fichier"
tmux -L "$server" send-keys -l x; tmux -L "$server" send-keys Enter; wait_for "Image mémoire"
sleep 0.3
tmux -L "$server" send-keys F6 F6; sleep 0.3
number() {  # the line number in window 2's bottom frame (screen row 24, columns 45 to 54)
  local line; line=$(pane | sed -n 24p)
  echo "${line:44:10}" | tr -cd '0-9'
}
declare -A shell_ms
shell_ms[first_end]=$(timed '[ "$(number)" = "$lines" ]' End)
shell_ms[home]=$(timed '[ "$(number)" = 1 ]' Home)
shell_ms[end]=$(timed '[ "$(number)" = "$lines" ]' End)
shell_ms[pgup]=$(timed '[ "$(number)" != "$lines" ]' PageUp)
tmux -L "$server" send-keys Home; sleep 0.2
shell_ms[pgdn]=$(timed '[ "$(number)" = 42 ]' PageDown)
shell_ms[down]=$(timed '[ "$(number)" = 43 ]' Down)
shell_ms[up]=$(timed '[ "$(number)" = 42 ]' Up)
tmux -L "$server" kill-server 2>/dev/null || true
sleep 0.2

# less on the same file, in the same terminal size.
first_line=$(head -n 3 "$work/finte.klq" | tail -n 1)
tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" "LESS= less finte.klq"
wait_for "$first_line"
declare -A less_ms
less_ms[first_end]=$(timed 'pane | grep -qF -- "$last_line"' G)
less_ms[home]=$(timed 'pane | sed -n 3p | grep -qF -- "$first_line"' g)
less_ms[end]=$(timed 'pane | grep -qF -- "$last_line"' G)
less_ms[pgup]=$(timed '! pane | grep -qF -- "$last_line"' b)
tmux -L "$server" send-keys g; sleep 0.2
before=$(pane)
less_ms[pgdn]=$(timed '[ "$(pane)" != "$before" ]' f)
before=$(pane)
less_ms[down]=$(timed '[ "$(pane)" != "$before" ]' j)
before=$(pane)
less_ms[up]=$(timed '[ "$(pane)" != "$before" ]' k)

echo
echo "== in a terminal, $(( $(stat -c %s "$work/finte.klq") / 1048576 )) MB, $lines lines (milliseconds, screen polled)"
printf '  %-24s %10s %10s\n' key kelshell less
for k in first_end end home pgup pgdn down up; do
  printf '  %-24s %10s %10s\n' "$k" "${shell_ms[$k]}" "${less_ms[$k]}"
done
exit $status
