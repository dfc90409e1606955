#!/usr/bin/env bash
# rapport.html in a real browser. kelgrade grades the class of every kind;
# Chromium, headless, loads the page it writes with scripts on. The DOM it
# dumps has the table of submissions with the very rows of notes.csv (names
# with blanks and accents as they are); with the fragment #tri=-note,
# #tri=resultat or #tri=copie the page's script has sorted the table, as
# numbers with a decimal comma or as French text, equal cells in the page's
# order. A screenshot shows a page. And the page reaches nothing outside
# itself: the net log holds no request the page made (only the browser's
# own calls to its services, which cannot resolve here), and its console
# stays silent: no Content-Security-Policy refusal, no script error.
#
# Chromium is chromium or chromium-browser on PATH; without it the test
# fails, unless KELMAR_BROWSER_OPTIONAL=1, where it is skipped.
#
#   kelgrade_report_in_a_browser.sh BIN_DIR
set -u
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/scripts/lib/in_a_work_directory.sh" "$1"
export LC_ALL=C.UTF-8

browser=$(command -v chromium || command -v chromium-browser)
if [ -z "$browser" ]; then
  if [ "${KELMAR_BROWSER_OPTIONAL:-}" = 1 ]; then
    echo "skipped: no chromium on PATH (KELMAR_BROWSER_OPTIONAL=1)"
    exit 0
  fi
  problem "no chromium on PATH (install Debian's chromium, or set KELMAR_BROWSER_OPTIONAL=1 to skip)"
  exit 1
fi

mkdir class
cp -R "$source_dir/tests/kelgrade/a_class_of_every_kind/files/." class/
(cd class && timeout 300 "$bin_dir/kelgrade" exercice copies -o OUT > "$work/kelgrade.out" 2>&1)
page=$work/class/OUT/rapport.html
[ -s "$page" ] && [ -s class/OUT/notes.csv ] ||
  { problem "kelgrade wrote no OUT/rapport.html and OUT/notes.csv: $(tail -5 kelgrade.out)"; exit 1; }

# Runs the browser headless on a fresh profile, nothing able to resolve;
# its log (where the page's console goes) is added to browser.log.
browse() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --disable-dev-shm-usage --user-data-dir="$profile"
    --host-resolver-rules="MAP * ~NOTFOUND" --enable-logging=stderr --v=0)
  [ "$(id -u)" = 0 ] && flags+=(--no-sandbox)
  HOME=$profile timeout 120 "$browser" "${flags[@]}" "$@" 2>> "$work/browser.log"
}

# The page as the browser leaves it once its script has run, at `fragment`.
dump() {  # fragment
  browse --dump-dom "file://$page$1" > dom || problem "chromium failed on rapport.html$1"
  [ -s dom ] || problem "chromium dumped no DOM for rapport.html$1"
}

# The rows of the dumped table of submissions, one a line: the row's
# number in the page, then copie, résultat, ligne, message, réussis, total,
# note, separated by tabs, as the reader sees them.
rows() {
  tr -d '\n' < dom | sed 's|<table id="tableau">|\n&|; s|</table>|&\n|g' | grep '^<table id="tableau">' |
    sed 's|<tr>|\n<tr>|g' | grep '^<tr><td>' |
    sed -E 's|^<tr><td><a href="#copie-([0-9]+)">([^<]*)</a></td><td><span[^>]*>([^<]*)</span></td><td[^>]*>([^<]*)</td><td>([^<]*)</td><td[^>]*>([^<]*)</td><td[^>]*>([^<]*)</td><td[^>]*>([^<]*)</td></tr>.*|\1\t\2\t\3\t\4\t\5\t\6\t\7\t\8|' |
    sed 's/&lt;/</g; s/&gt;/>/g; s/&nbsp;/\xc2\xa0/g; s/&amp;/\&/g'
}

# The fields of a line of notes.csv, tab-separated: quotes undone, and the
# apostrophe that keeps a name from reading as a formula taken off.
csv_row() {  # line
  local line=$1 field="" fields=() quoted=0 i c
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if ((quoted)); then
      if [ "$c" != '"' ]; then field+=$c
      elif [ "${line:i+1:1}" = '"' ]; then field+='"'; ((i++))
      else quoted=0; fi
    elif [ "$c" = '"' ]; then quoted=1
    elif [ "$c" = ';' ]; then fields+=("$field"); field=""
    else field+=$c; fi
  done
  fields+=("$field")
  for i in 0 3; do
    [[ ${fields[i]} =~ ^\'[-=+@] ]] && fields[i]=${fields[i]:1}
  done
  (IFS=$'\t'; echo "${fields[*]}")
}

# The row numbers in the order of `rows`, one a line.
order() { cut -f1; }

# --- The page as written: a row per submission, as notes.csv has it.
dump ""
rows > page_rows
sed '1s/^\xef\xbb\xbf//' class/OUT/notes.csv | tail -n +2 | while IFS= read -r line; do
  csv_row "$line"
done > csv_rows
cut -f2- page_rows > shown
if ! cmp -s shown csv_rows; then
  problem "the table of rapport.html is not notes.csv:"
  diff csv_rows shown | head -20
fi
submissions=$(wc -l < csv_rows)
[ "$submissions" -ge 2 ] || problem "the class has $submissions submissions"
[ "$(order < page_rows | tr '\n' ' ')" = "$(seq -s ' ' 1 "$submissions") " ] ||
  problem "the rows are not in the page's order: $(order < page_rows | tr '\n' ' ')"
cut -f1 csv_rows | grep -q ' ' || problem "the class has no name with a blank to show"
cut -f1 csv_rows | LC_ALL=C grep -q "$(printf '[\x80-\xff]')" || problem "the class has no name with an accent to show"
grep -qE '<th [^>]*aria-sort="(a|de)scending"' dom && problem "the table is sorted with no fragment"

# --- Sorted by the fragment, in the browser. Each expected order is the
# page's, stably sorted on a key made here from the rows themselves.
check_order() {  # fragment what expected-order-file
  dump "$1"
  rows > sorted
  order < sorted > got
  if ! cmp -s got "$3"; then
    problem "$1 does not sort the table $2: $(tr '\n' ' ' < got)instead of $(tr '\n' ' ' < "$3")"
  fi
  cut -f2- sorted | sort > a
  cut -f2- page_rows | sort > b
  cmp -s a b || problem "$1 changed the rows themselves"
}

# Marks, descending, as numbers: 13,33 is read 13.33, and 20 comes before 5.
awk -F'\t' '{ m = $8; sub(",", ".", m); printf "%s\t%s\n", $1, m }' page_rows |
  sort -s -t$'\t' -k2,2gr | cut -f1 > expected
check_order "#tri=-note" "by descending mark" expected

# The results as French text: "erreur à l'exécution" before "erreur
# lexicale", "sémantique" before "syntaxique" (byte order says the opposite).
french_order=("erreur à l'exécution" "erreur lexicale" "erreur sémantique" "erreur syntaxique" "exécuté"
  "limite dépassée")
while IFS=$'\t' read -r number _ result _; do
  for rank in "${!french_order[@]}"; do
    [ "${french_order[rank]}" = "$result" ] && printf '%s\t%s\n' "$number" "$rank"
  done
done < page_rows | sort -s -t$'\t' -k2,2n | cut -f1 > expected
[ "$(wc -l < expected)" = "$submissions" ] || problem "a result word of the page is not one kelgrade has"
check_order "#tri=resultat" "by result in French order" expected

# Names as a French reader sorts them, case and accents aside (élève with
# the e's), then descending: the same order reversed.
cut -f1,2 page_rows | sed 'y/ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜàâäçéèêëîïôöùûü/AAACEEEEIIOOUUUaaaceeeeiioouuu/' |
  awk -F'\t' '{ printf "%s\t%s\n", $1, tolower($2) }' | LC_ALL=C sort -s -t$'\t' -k2,2 | cut -f1 > expected
check_order "#tri=copie" "by name" expected
tac expected > reversed
check_order "#tri=-copie" "by descending name" reversed
grep -q '<th data-cle="copie" data-type="texte" aria-sort="descending">' dom ||
  problem "#tri=-copie: the copie header does not say the order"

# --- A screenshot: a PNG of the window's size that shows a page (a blank
# window compresses to a few kilobytes).
browse --screenshot="$work/page.png" --window-size=1280,2000 --log-net-log="$work/net.json" "file://$page" \
  > /dev/null || problem "chromium could not take a screenshot"
if [ ! -s page.png ]; then
  problem "no screenshot"
else
  [ "$(head -c 8 page.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || problem "the screenshot is not a PNG"
  size=$(od -An -tu1 -j16 -N8 page.png | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4,
    $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$size" = 1280x2000 ] || problem "the screenshot is $size"
  [ "$(wc -c < page.png)" -gt 40000 ] || problem "the screenshot is nearly blank ($(wc -c < page.png) bytes)"
fi

# --- Nothing outside. The page's requests are those Chromium annotates as
# the renderer's: blink_resource_loader (101845102), navigation_url_loader
# (63171670) and a page's web socket (17188928); any other is the browser's
# own, the same for every page.
if [ ! -s net.json ] || ! grep -q '"constants"' net.json; then
  problem "chromium wrote no net log"
else
  tr '\n' ' ' < net.json | grep -oE '"traffic_annotation":(101845102|63171670|17188928),"url":"[^"]*"' |
    grep -vE '"url":"(file|data):' > page_requests
  [ -s page_requests ] && problem "the page made requests: $(head -5 page_requests)"
fi
grep ':CONSOLE' browser.log > console
[ -s console ] && problem "the page's console is not silent: $(head -5 console)"
exit $fail
