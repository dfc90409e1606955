#!/usr/bin/env bash
# The Debian package, built with cpack from the build directory the test
# runs in and unpacked with dpkg -x into an empty root: it is named
# kelmar-q, carries the programs' version, a maintainer, a French
# description and the dependencies on the ncurses wide-character library,
# libstdc++ and libc; it holds the eight programs, every help text, every
# sample, the exercise to grade and every manual page in both manuals, and nothing else (no test).
# From there the programs run: a lexical pass headless on a sample, kelrun
# --version, kelgrade on the packaged exercise, the editor and the shell starting on the screens of the built
# programs (the editor's help, which it finds only beside itself,
# included), and every page renders with man without a warning.
#
# Skipped when cpack or dpkg is missing.
#
#   package_installs_and_runs.sh BIN_DIR
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/scripts/lib/in_a_work_directory.sh" "$1"
build_dir=$(dirname "$bin_dir")
export LC_ALL=C.UTF-8 MANPAGER=cat PAGER=cat
programs=(kelshell kelpad kelfmt kelscan kelparse kelcheck kelrun kelgrade)

for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 0; }
done

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" > cpack.log 2>&1 ||
  { cat cpack.log; problem "cpack failed"; exit 1; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { problem "cpack made no single package: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
version=$("$bin_dir/kelscan" --version < /dev/null | sed -n 's/^kelscan (KELMAR-Q) //p')
[ "$(field Package)" = kelmar-q ] || problem "package named '$(field Package)'"
[ -n "$version" ] && [ "$(field Version)" = "$version" ] ||
  problem "package version '$(field Version)', programs' version '$version'"
[[ $(basename "$deb") == "kelmar-q_${version}_$(dpkg --print-architecture).deb" ]] ||
  problem "package file named $(basename "$deb")"
[[ $(field Maintainer) == *?\ \<*@*\> ]] || problem "maintainer '$(field Maintainer)'"
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
for library in libncursesw6 libstdc++6 libc6; do
  grep -qxF "$library" <<< "$depends" || problem "no dependency on $library: '$(field Depends)'"
done
description=$(field Description)
summary=$(head -1 <<< "$description")
[ -n "$summary" ] && [[ $summary != *"built using CMake"* ]] || problem "no summary of its own: '$summary'"
grep -q "compilation" <<< "$description" && grep -q "é" <<< "$description" ||
  problem "the description is not the French one: $description"
[ "$(wc -l <<< "$description")" -gt 2 ] || problem "no long description: $description"

# The contents: exactly what is installed, under /usr.
root=$work/root
dpkg -x "$deb" "$root" || { problem "dpkg -x failed"; exit 1; }
expected=$work/expected-files
{
  for p in "${programs[@]}"; do echo "usr/bin/$p"; done
  (cd "$source_dir/data" && find . -type f | sed 's|^\./|usr/share/kelmar-q/|')
  (cd "$source_dir/demo" && find . -type f \( -name '*.Alg' -o -name '*.in' -o -name '*.out' -o -name bareme.txt \) |
    sed 's|^\./|usr/share/kelmar-q/demo/|')
  for page in "$source_dir"/man/*.[1-9]; do
    name=$(basename "$page")
    echo "usr/share/man/fr/man${name##*.}/$name"
    echo "usr/share/man/man${name##*.}/$name"
  done
} | sort > "$expected"
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) > packaged-files
diff "$expected" packaged-files > contents.diff ||
  problem "the package holds other files than the installed ones (< missing, > extra):$(echo; cat contents.diff)"
for p in "${programs[@]}"; do
  [ -x "$root/usr/bin/$p" ] || problem "usr/bin/$p is not executable"
done

# A pass headless from the unpacked root, in a folder of its own.
mkdir run && cp "$root/usr/share/kelmar-q/demo/somme.Alg" run/
(cd run && "$root/usr/bin/kelscan" somme.Alg < /dev/null > /dev/null 2> stderr); status=$?
[ "$status" = 0 ] || problem "packaged kelscan: status $status, $(cat run/stderr)"
for f in Fcompil.klq fscan.klq; do [ -s "run/$f" ] || problem "packaged kelscan wrote no $f"; done
[ "$(cat run/Erreur.klq 2>/dev/null)" = 1 ] || problem "packaged kelscan: Erreur.klq is not 1"
grep -q '^sem=SOMME ' run/fscan.klq || problem "packaged kelscan listed no token of the sample"

out=$("$root/usr/bin/kelrun" --version < /dev/null 2>&1); status=$?
[ "$status" = 0 ] && [ "$out" = "kelrun (KELMAR-Q) $version" ] || problem "packaged kelrun --version: $status '$out'"

# kelgrade finds the passes beside it and grades the packaged class.
cp -R "$root/usr/share/kelmar-q/demo" graded
(cd graded && "$root/usr/bin/kelgrade" exercice copies > ../grade.out 2> ../grade.err); status=$?
[ "$status" = 0 ] || problem "packaged kelgrade: status $status, $(cat grade.err)"
grep -q '^dupont;exécuté;;;3;3;20$' graded/correction/notes.csv ||
  problem "packaged kelgrade: $(cat graded/correction/notes.csv 2>/dev/null)"

# The editor's help (F1) and the shell's presentation windows (past the
# banner), from the package and from the build, in empty folders alike.
screen_of() {  # program-path keys
  rm -rf screen-run && mkdir screen-run
  (cd screen-run && printf '%b' "$2" | KELMAR_TIME=10:00:00 KELMAR_SCREEN=../screen timeout 20 "$1" > /dev/null 2>&1)
  cat screen 2>/dev/null; rm -f screen
}
starts_as_built() {  # program keys
  local packaged built
  packaged=$(screen_of "$root/usr/bin/$1" "$2")
  built=$(screen_of "$bin_dir/$1" "$2")
  [ -n "$built" ] && [ "$packaged" = "$built" ] ||
    problem "packaged $1 does not start as the built one:$(echo; diff <(echo "$built") <(echo "$packaged") | head -20)"
}
starts_as_built kelpad '\033OP'
starts_as_built kelshell ' '

# Every packaged page renders, in both manuals.
for page in "$root"/usr/share/man/fr/man?/* "$root"/usr/share/man/man?/*; do
  MANWIDTH=80 man --warnings -l "$page" > rendered 2> warnings
  [ -s rendered ] && [ ! -s warnings ] || problem "${page#"$root"/}: $(head -5 warnings)"
  grep -q "KELMAR-Q $version" rendered || problem "${page#"$root"/} does not carry version $version"
done
exit $fail
