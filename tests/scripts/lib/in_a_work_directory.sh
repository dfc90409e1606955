# What the script tests start with; sourced with the bin dir:
#
#   source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"
#
# It gives `bin_dir`, a fresh work directory `work` made the current one
# (removed at exit, read-only files and all), and `problem`, which reports a
# failed check and sets `fail`.
bin_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
problem() { echo "FAIL: $*"; fail=1; }
