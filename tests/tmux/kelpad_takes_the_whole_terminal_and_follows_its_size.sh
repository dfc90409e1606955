#!/usr/bin/env bash
# kelpad in a terminal of 160 x 50: the menu bar with its clock on the top
# row, the status line on the last, a zoomed window over all the rest (its
# frame on the terminal's edges); the terminal resized, the desktop follows
# (the zoomed window stays zoomed, a smaller window that no longer fits comes
# back in); the cursor shown where text is typed, in the editor and in a
# dialog's input line.
set -u
columns=160 rows=50
source "$(dirname "$0")/lib/kelpad_terminal.sh" "$1" size
extra_env="KELMAR_TIME=10:20:30"

fail=0
problem() { echo "FAIL: $*"; fail=1; }
width() { local line; line=$(row "$1"); echo "${#line}"; }
# What differs from the layout of a terminal of $1 x $2 with one zoomed
# window titled $3 (nothing when the layout is right).
layout_problems() {
  local w=$1 h=$2 title=$3
  [[ "$(row 1)" == *"Aide"*"10:20:30" ]] || echo "the clock is not at the right end: $(row 1)"
  [ "$(width 1)" = "$w" ] || echo "the menu bar is $(width 1) wide"
  [[ "$(row 2)" == "╔"*"$title"*"╗" && "$(width 2)" = "$w" ]] || echo "no frame on the top edge: $(row 2)"
  [[ "$(row $((h - 1)))" == "╚"*"┘" && "$(width $((h - 1)))" = "$w" ]] ||
    echo "no frame on the bottom edge: $(row $((h - 1)))"
  [[ "$(row "$h")" == " F1 Aide  F10 Menu"* ]] || echo "no status line on the last row: $(row "$h")"
}
# Waits up to 5 s for that layout.
check_layout() {
  local found
  for _ in $(seq 50); do found=$(layout_problems "$@"); [ -z "$found" ] && return 0; sleep 0.1; done
  problem "$1x$2: $found"
}

printf 'DEBUT\nFIN\n' > "$work/prog.Alg"
start_without_desktop prog.Alg || fail=1
screen_has "prog.Alg" || fail=1
check_layout 160 50 prog.Alg
waits_for '[ "$(cursor)" = "shown 1,2" ]' || problem "the cursor is not on the text's first cell: $(cursor)"
keys End
waits_for '[ "$(cursor)" = "shown 6,2" ]' || problem "the cursor did not follow: $(cursor)"

for size in "120 40" "90 28" "160 50"; do
  read -r w h <<< "$size"
  tmux -L "$server" resize-window -x "$w" -y "$h"
  check_layout "$w" "$h" prog.Alg
done

# A window of 40 x 10 at the right end of the desktop: when the terminal
# narrows, it comes back in, its right edge on the terminal's.
keys C-F5
keys $(printf 'S-Left %.0s' $(seq 120)) $(printf 'S-Up %.0s' $(seq 38)) End Enter
left_edge() { local line prefix; line=$(row 2); prefix=${line%%╔*}; [ "$prefix" != "$line" ] && echo "${#prefix}"; }
waits_for '[ "$(left_edge)" = 120 ] && [ "$(width 2)" = 160 ]' ||
  problem "the window is not at the right end: $(row 2)"
tmux -L "$server" resize-window -x 100 -y 30
waits_for '[ "$(left_edge)" = 60 ] && [ "$(width 2)" = 100 ]' ||
  problem "the window did not come back in, its right edge on the terminal's: $(row 2)"

# A dialog's input line: the cursor after the text it holds.
keys F3
screen_has "Ouvrir un fichier" || fail=1
for n in $(seq 30); do line=$(row "$n"); [[ "$line" == *"*.Alg "*"▐↓▌"* ]] && break; done
prefix=${line%%\*.Alg*}
waits_for '[ "$(cursor)" = "shown $((${#prefix} + 5)),$((n - 1))" ]' ||
  problem "the cursor is not after *.Alg in the input line (row $n): $(cursor)"
keys Escape
waits_for '[[ "$(cursor)" == "shown "* ]] && ! screen | grep -qF "Ouvrir un fichier"' ||
  problem "the editor's cursor did not come back: $(cursor)"
quits || fail=1
exit $fail
