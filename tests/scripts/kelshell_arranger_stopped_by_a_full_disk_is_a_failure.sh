#!/usr/bin/env bash
# Arranger that the disk stops (here a file-size limit on the shell and so
# on its children): the indenter ends without an outcome, and the shell
# shows its own listing, never the unchanged source as if it had been
# arranged, even with an earlier success left in Erreur.klq; the source is
# untouched.
#
#   kelshell_arranger_stopped_by_a_full_disk_is_a_failure.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

# A source whose listings do not fit under the limit, and a small one for
# a first pass (Arranger is offered only after one).
{
  printf 'SOIT x : ENTIER;\nDEBUT\n  x := 0;\n'
  for i in $(seq 1500); do printf '  x := x + %d;\n' "$i"; done
  printf '  ECRIRE(x)\nFIN\n'
} > gros.Alg
cp gros.Alg gros.original
printf 'DEBUT FIN\n' > petit.Alg
printf '1' > Erreur.klq
# Space, Alt-L on petit and Enter at its result line, then the menu's A on
# gros; the input ends at the error line.
printf 'x\033lpetit\n\n\033[21~agros\n' > keys
KELMAR_SCREEN=screen bash -c 'ulimit -f 20; exec "$0" < keys > /dev/null 2> err' "$bin_dir/kelshell"
status=$?
[ "$status" = 0 ] || problem "the shell ended with status $status"
# Window 1, titled with the source, shows the indenter's listing.
sed -n 2p screen | grep -qF "┌1 gros.ALG" || problem "window 1 is not the source's: $(sed -n 2p screen)"
sed -n 3p screen | grep -qF "A n a l y s e u r / I n d e n t e" ||
  { problem "window 1 does not show the indenter's listing"; cat screen; }
sed -n 3,24p screen | grep -qE '^│ *SOIT' && problem "window 1 shows the source as if it were arranged"
[ -s err ] && problem "standard error: $(cat err)"
cmp -s gros.Alg gros.original || problem "the source was changed"
[ -e Erreur.klq ] && problem "Erreur.klq holds '$(cat Erreur.klq)' after an arrangement without outcome"
exit $fail
