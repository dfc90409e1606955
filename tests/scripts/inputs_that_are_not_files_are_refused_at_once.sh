#!/usr/bin/env bash
# A source that is not a regular file — a FIFO nobody writes into, a device
# that never ends, a directory — is refused at once by every pass and the
# indenter, naming it, with status 2 and no result recorded; a data file of
# a running program that is a FIFO stops the run with its name.
#
#   inputs_that_are_not_files_are_refused_at_once.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

mkfifo tube.Alg
ln -s /dev/zero zero.Alg
mkdir dossier.Alg

declare -A cause=(
  [tube.Alg]="pas un fichier ordinaire"
  [zero.Alg]="pas un fichier ordinaire"
  [dossier.Alg]="c'est un répertoire"
)
for program in kelscan kelparse kelcheck kelrun kelfmt; do
  for source in tube.Alg zero.Alg dossier.Alg; do
    rm -f Erreur.klq
    args=("$source")
    [ "$program" = kelfmt ] && args+=(4 OUI)
    timeout 10 "$bin_dir/$program" "${args[@]}" < /dev/null > /dev/null 2> err
    status=$?
    what="$program $source"
    [ "$status" = 124 ] && { problem "$what: still waiting after 10 s"; continue; }
    [ "$status" = 2 ] || problem "$what: exit status $status, not 2"
    expected="$program: $source: ${cause[$source]}"
    [ "$(cat err)" = "$expected" ] || problem "$what: stderr '$(cat err)', not '$expected'"
    [ -e Erreur.klq ] && problem "$what: a result was recorded"
  done
done
[ -p tube.Alg ] && [ -L zero.Alg ] && [ -d dossier.Alg ] || problem "an input was replaced"

# A data file that is a FIFO: the run stops on it, it is not waited for.
mkfifo donnees.dat
cat > prog.Alg <<'Q'
SOIT f : FICHIER DE ENTIER BUFFER n;
DEBUT
  ECRIRE('avant');
  OUVRIR(f, 'donnees.dat', 'A');
  ECRIRE('jamais')
FIN
Q
KELMAR_SCREEN=screen timeout 10 "$bin_dir/kelrun" prog.Alg < /dev/null > /dev/null 2> err
status=$?
[ "$status" = 1 ] || problem "data file FIFO: exit status $status, not 1"
[ "$(cat Erreur.klq 2>/dev/null)" = 0 ] || problem "data file FIFO: Erreur.klq is not 0"
grep -qF "**** Fichier donnees.dat : pas un fichier ordinaire" screen ||
  { problem "data file FIFO: no message naming it"; cat screen; }
[ "$(cat Resultats.klq)" = "avant " ] || problem "data file FIFO: output '$(cat Resultats.klq)'"
exit $fail
