#!/usr/bin/env bash
# Every program answers --help (a French help on standard output), --version
# (its name and the project's version, the same for all) and an unknown
# option (a short usage on standard error, status 2), without writing any
# file and before any screen; "--" ends the options, so a file named like an
# option can be given.
#
#   every_program_answers_help_version_and_wrong_options.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

no_file_written() {  # what
  [ -z "$(ls -A)" ] || problem "$1 wrote $(ls -A | tr '\n' ' ')"
  rm -rf ./* ./.[!.]* 2>/dev/null
}
versions=""
for program in kelshell kelpad kelfmt kelscan kelparse kelcheck kelrun kelgrade; do
  out=$("$bin_dir/$program" --help < /dev/null 2> err); status=$?
  [ "$status" = 0 ] || problem "$program --help: status $status"
  [[ $out == "Usage : $program"* ]] || problem "$program --help does not begin with its usage: ${out:0:60}"
  for section in "Options :" "Environnement :" "Codes de sortie :" "--version"; do
    grep -qF -- "$section" <<< "$out" || problem "$program --help says nothing of '$section'"
  done
  [ -s err ] && problem "$program --help wrote on standard error: $(cat err)"
  rm -f err; no_file_written "$program --help"

  out=$("$bin_dir/$program" --version < /dev/null 2>/dev/null); status=$?
  [ "$status" = 0 ] || problem "$program --version: status $status"
  [[ $out =~ ^$program\ \(KELMAR-Q\)\ ([0-9]+\.[0-9]+\.[0-9]+)$ ]] || problem "$program --version: '$out'"
  versions+="${BASH_REMATCH[1]:-?} "
  no_file_written "$program --version"

  out=$("$bin_dir/$program" --bavard x < /dev/null 2> err); status=$?
  [ "$status" = 2 ] || problem "$program --bavard: status $status, not 2"
  [ -z "$out" ] || problem "$program --bavard wrote on standard output: $out"
  grep -qF "$program: option inconnue : --bavard" err || problem "$program --bavard: '$(cat err)'"
  grep -qF "Usage : $program" err || problem "$program --bavard gives no usage"
  rm -f err; no_file_written "$program --bavard"
done
[ "$(tr ' ' '\n' <<< "$versions" | sort -u | grep -c .)" = 1 ] || problem "the programs give other versions: $versions"

# A source named like an option, after "--"; a negative step stays a step.
printf 'debut fin\n' > -x.Alg
"$bin_dir/kelscan" --batch -- -x.Alg < /dev/null > /dev/null 2> err
[ "$(cat Erreur.klq 2>/dev/null)" = 1 ] || problem "kelscan -- -x.Alg: $(cat err)"
"$bin_dir/kelfmt" --batch -- -x.Alg -1 < /dev/null > /dev/null 2> err
[ "$(cat Erreur.klq 2>/dev/null)" = 1 ] || problem "kelfmt -- -x.Alg -1: $(cat err)"
exit $fail
