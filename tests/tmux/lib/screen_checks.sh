# Reading and checking the screen of a program in a tmux terminal; sourced
# by the tests of the shell and the passes once `server` names their tmux
# server. A check that fails says why and sets `fail`.
fail=0
problem() { echo "FAIL: $*"; fail=1; }
# The whole terminal, for the texts looked for anywhere on it.
screen() { tmux -L "$server" capture-pane -p 2>/dev/null; }
# Where the 80 x 25 screen stands, centred in a larger terminal: its first
# column and row on the terminal, from 0, in `left` and `top`.
origin() {
  local width height
  read -r width height < <(tmux -L "$server" display -p '#{pane_width} #{pane_height}')
  left=$(( width > 80 ? (width - 80) / 2 : 0 )) top=$(( height > 25 ? (height - 25) / 2 : 0 ))
}
# Row $1 of the screen.
row() {
  local left top line
  origin
  line=$(screen | sed -n "$(( $1 + top ))p")
  echo "${line:$left:80}"
}
# The terminal's line that shows row $1 of the screen, with its colours.
coloured_row() {
  local left top
  origin
  tmux -L "$server" capture-pane -e -p | sed -n "$(( $1 + top ))p"
}
# The character at screen column $2 of row $1.
cell() { local line; line=$(row "$1"); echo "${line:$(($2 - 1)):1}"; }
# The interior of a pass window on row $1 (screen columns 19 to 69).
inside() { local line; line=$(row "$1"); echo "${line:18:51}"; }

# Runs a check (a command that calls `problem`) until it passes, for up to
# 5 s, so that a busy machine gets time to draw; only its last try reports.
eventually() {
  local before=$fail
  for _ in $(seq 50); do
    fail=0
    "$@" > /dev/null
    [ "$fail" = 0 ] && { fail=$before; return 0; }
    sleep 0.1
  done
  fail=$before
  "$@"
}

# A LIRE question is asked: the cursor shows right after its prompt. The
# text alone is not one: the prompt of a question answered already stays
# on the screen while the program goes on, the cursor gone or further on.
asked() {
  local shown x y line before
  read -r shown x y < <(tmux -L "$server" display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')
  [ "$shown" = 1 ] || return 1
  line=$(screen | sed -n "$((y + 1))p")
  before=${line:0:x}
  [[ "${before%"${before##*[! ]}"}" == *"Donner un entier ?" ]]
}

screen_has() {  # waits up to 5 s for a text on the screen
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  problem "not on the screen: $1"; screen; return 1
}

# A shell window's frame: its number and title at (x1 + 1, y1), its
# corners, and whether it is the active one (double frame). Rectangles are
# in the window area's coordinates (screen row = y + 1).
check_window() {
  local n=$1 title=$2 x1=$3 y1=$4 x2=$5 y2=$6 active=$7
  local top=$((y1 + 1)) bottom=$((y2 + 1)) tl="┌" br="┘"
  [ "$active" = active ] && tl="╔" && br="╝"
  [ "$(cell "$top" "$x1")" = "$tl" ] || problem "window $n: top-left corner at ($x1, $y1) is '$(cell "$top" "$x1")'"
  [ "$(cell "$bottom" "$x2")" = "$br" ] || problem "window $n: bottom-right corner at ($x2, $y2) is '$(cell "$bottom" "$x2")'"
  local line; line=$(row "$top")
  [ "${line:$x1:$((${#title} + 2))}" = "$n $title" ] || problem "window $n: title is not '$title': $line"
}
