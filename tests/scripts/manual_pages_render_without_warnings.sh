#!/usr/bin/env bash
# The manual pages. Every page of man/ renders at 80 columns without a
# warning and without a line wider than the page: with man --warnings, in a
# UTF-8 and in an ASCII locale, and with groff -ww, through preconv as man
# runs it and without it; its NOM line is one the manual's index reads
# (lexgrog). `cmake --install` puts every page, with the programs' version,
# in the French manual and in the default one alike; every program has its
# page, and the page of each names every option and every variable that
# its --help gives.
#
# Skipped when man or groff is missing.
#
#   manual_pages_render_without_warnings.sh BIN_DIR
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/scripts/lib/in_a_work_directory.sh" "$1"
build_dir=$(dirname "$bin_dir")
export MANPAGER=cat PAGER=cat

for tool in man groff; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 0; }
done
pages=("$source_dir"/man/*.[1-9])
[ -f "${pages[0]}" ] || { problem "no page in man/"; exit 1; }

# Renders a page with man at 80 columns; the text on standard output,
# every warning on err.
render() {  # locale page
  LC_ALL=$1 MANWIDTH=80 man --warnings -l "$2" 2> err
}

for page in "${pages[@]}"; do
  name=$(basename "$page")
  for locale in C.UTF-8 C; do
    render "$locale" "$page" > rendered
    [ -s err ] && problem "$name, $locale: $(head -5 err)"
    [ -s rendered ] || problem "$name, $locale: nothing rendered"
    width=$(LC_ALL=C.UTF-8 wc -L < rendered)
    [ "$width" -le 80 ] || problem "$name, $locale: a line of $width columns"
  done
  for preconv in -k ""; do
    LC_ALL=C.UTF-8 groff $preconv -man -Tutf8 -ww -z "$page" 2> err
    [ -s err ] && problem "$name, groff ${preconv:-without preconv}: $(head -5 err)"
  done
  if command -v lexgrog > /dev/null; then
    LC_ALL=C.UTF-8 lexgrog "$page" > index 2>&1 && grep -qF ": \"${name%.*} - " index ||
      problem "$name: no NOM line for the index: $(cat index)"
  fi
done

# The installed layout.
version=$("$bin_dir/kelscan" --version < /dev/null | sed -n 's/^kelscan (KELMAR-Q) //p')
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" > install.log 2>&1 || { cat install.log; problem "cmake --install failed"; exit 1; }
for page in "${pages[@]}"; do
  name=$(basename "$page") section=${page##*.}
  french=$prefix/share/man/fr/man$section/$name default=$prefix/share/man/man$section/$name
  for installed in "$french" "$default"; do
    [ -f "$installed" ] || problem "$name is not installed as ${installed#"$prefix"/}"
  done
  [ -f "$french" ] && [ -f "$default" ] || continue
  cmp -s "$french" "$default" || problem "$name: the two installed pages differ"
  grep -q "^\.TH .*\"KELMAR-Q $version\"" "$french" || problem "$name is not installed with version $version"
  grep -q '@[A-Z_]*@' "$french" && problem "$name is installed with a variable left: $(grep -m1 '@[A-Z_]*@' "$french")"
done

# Every program's page says what its --help says.
for program in kelshell kelpad kelfmt kelscan kelparse kelcheck kelrun kelgrade; do
  [ -x "$bin_dir/$program" ] || continue
  page=$prefix/share/man/fr/man1/$program.1
  [ -f "$page" ] || { problem "$program has no page"; continue; }
  render C.UTF-8 "$page" > rendered
  "$bin_dir/$program" --help < /dev/null 2> /dev/null | grep -oE -- '--[a-z][a-z-]*|KELMAR_[A-Z_]+' | sort -u |
    while read -r word; do
      grep -qF -- "$word" rendered || echo "$program: its page says nothing of $word"
    done > missing
  [ -s missing ] && problem "$(cat missing)"
done
exit $fail
