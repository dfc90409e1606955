#!/usr/bin/env bash
# Times kelscan on a generated source of 30,000 lines (every kind of token),
# headless, best of five runs. The target is well under 100 ms.
set -eu
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN {
  print "SOIT i, total DES ENTIERS; nom UNE CHAINE;"
  print "DEBUT"
  for (n = 0; n < 29997; n++)
    printf "  total := total + %d * (i - 7) / 3; nom := '\''ligne %d'\'' { commentaire } ;\n", n, n
  print "FIN"
}' > "$work/grand.Alg"
cd "$work"
best=""
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$bin/kelscan" grand.Alg < /dev/null > /dev/null
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
[ "$(cat Erreur.klq)" = 1 ] || { echo "kelscan did not succeed"; exit 1; }
echo "kelscan, 30000 lines ($(wc -l < fscan.klq) listing lines): best of 5 = ${best} ms"
