#!/usr/bin/env bash
# A child that ends without an outcome of its own is told on the shell's
# error line, in its own words, and the windows never show the listings of
# an earlier run as if they were this one's: a pass that refuses its source
# (a link to a device), a pass killed by a signal, an indenter that stopped
# on a full disk while an earlier success is still in Erreur.klq.
#
# The two broken programs are stand-ins in the work directory, where the
# shell looks for its children first.
set -u
export LC_ALL=C.UTF-8
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
server="kelshell-report-$$"
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$0")/lib/screen_checks.sh"
send() { tmux -L "$server" send-keys "$@"; sleep 0.15; }

# The error line on row 25, then Enter; the main key bar must come back.
error_line_says() {
  for _ in $(seq 50); do
    row 25 | grep -qF -- " Erreur : $1" && break
    sleep 0.1
  done
  row 25 | grep -qF -- " Erreur : $1" || { problem "the error line does not say '$1': $(row 25)"; return 1; }
  send Enter
  for _ in $(seq 50); do [ "$(row 25 | cut -c1-7)" = "F1:Aide" ] && return 0; sleep 0.1; done
  problem "no main key bar after the error line: $(row 25)"
}

printf 'SOIT n : ENTIER;\nDEBUT\n  n := 1\nFIN\n' > "$work/somme.Alg"
ln -s /dev/zero "$work/zero.Alg"
printf 'listing ancien\n' > "$work/Fcompil.klq"
printf 'unités anciennes\n' > "$work/fscan.klq"

tmux -L "$server" -f /dev/null new-session -d -x 100 -y 30 -c "$work" \
  "$bin/kelshell; echo fin-de-kelshell \$?; sleep 30"
screen_has "<< Appuyer sur une touche >>"
send Space

# kelscan refuses a source that is not a file.
send M-l
screen_has "Nom du fichier : ?"
tmux -L "$server" send-keys -l zero
send Enter
error_line_says "kelscan: zero.ALG: pas un fichier ordinaire"
screen | grep -qF "ancien" && problem "a listing of an earlier run is shown"
check_window 1 "zero.ALG" 1 1 44 23 inactive

# A pass killed by a signal (on the current file, asked for no more).
printf '#!/bin/sh\nkill -KILL $$\n' > "$work/kelscan"
chmod +x "$work/kelscan"
send M-l
error_line_says "kelscan : arrêté par SIGKILL"
rm "$work/kelscan"

# A source to arrange, through the menu, which always asks.
send F10
send l
screen_has "Nom du fichier : ?"
tmux -L "$server" send-keys -l somme
send Enter
screen_has "S U C C E S"
send Enter

# An indenter stopped by a full disk: the source is not shown as arranged.
printf '#!/bin/sh\necho "kelfmt: Fcompil.klq: disque plein" >&2\nexit 2\n' > "$work/kelfmt"
chmod +x "$work/kelfmt"
printf '1' > "$work/Erreur.klq"
send M-a
error_line_says "kelfmt: Fcompil.klq: disque plein"
screen | grep -qF "n := 1" && problem "the unchanged source is shown as arranged"
[ -e "$work/Erreur.klq" ] && problem "the earlier outcome was left in Erreur.klq"

tmux -L "$server" capture-pane -p | grep -q fin-de-kelshell && problem "the shell ended"
exit $fail
