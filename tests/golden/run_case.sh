#!/usr/bin/env bash
# Runs one golden case: a program run headless in a fresh directory on the
# case's files, its outputs compared byte for byte with the expected ones.
#
#   run_case.sh BIN_DIR PROGRAM CASE_DIR
#
# A case folder holds:
#   args       the command-line arguments, one per line (none if absent)
#   keys       what standard input receives (nothing if absent)
#   env        extra environment, NAME=value per line (optional)
#   files/     the input files, copied into the run directory
#   expected/  the files to compare; besides files the program writes,
#              `stdout`, `stderr`, `status` (exit status) and `screen` (the
#              final screen, 25 lines of 80 characters)
#   absent     names of files the run must not leave (optional)
# With KELMAR_UPDATE_GOLDEN=1 the outputs are written into expected/ instead
# (review them before committing).
set -u
bin_dir=$(cd "$1" && pwd) program=$2 case_dir=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
[ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/run/"

args=()
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
fi
envs=()
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do [ -n "$line" ] && envs+=("$line"); done < "$case_dir/env"
fi
keys=/dev/null
[ -f "$case_dir/keys" ] && keys="$case_dir/keys"

(
  cd "$work/run" || exit 99
  env KELMAR_SCREEN="$work/screen" KELMAR_SEED=1 "${envs[@]}" \
    timeout 60 "$bin_dir/$program" "${args[@]}" < "$keys" > "$work/stdout" 2> "$work/stderr"
  echo $? > "$work/status"
)
[ -f "$work/screen" ] || : > "$work/screen"

actual() {  # where the actual version of an expected file is
  case "$1" in
    stdout|stderr|status|screen) echo "$work/$1" ;;
    *) echo "$work/run/$1" ;;
  esac
}

if [ "${KELMAR_UPDATE_GOLDEN:-}" = 1 ]; then
  mkdir -p "$case_dir/expected"
  for name in stdout stderr status screen; do cp "$work/$name" "$case_dir/expected/$name"; done
  (cd "$work/run" && find . -type f) | sed 's|^\./||' | while IFS= read -r f; do
    [ -e "$case_dir/files/$f" ] && cmp -s "$case_dir/files/$f" "$work/run/$f" && continue
    mkdir -p "$(dirname "$case_dir/expected/$f")"
    cp "$work/run/$f" "$case_dir/expected/$f"
  done
  echo "updated $case_dir"
  exit 0
fi

fail=0
while IFS= read -r f; do
  a=$(actual "$f")
  if [ ! -f "$a" ]; then
    echo "missing output: $f"; fail=1
  elif ! cmp -s "$case_dir/expected/$f" "$a"; then
    echo "differs: $f"; diff -u "$case_dir/expected/$f" "$a" | head -40; fail=1
  fi
done < <(cd "$case_dir/expected" && find . -type f | sed 's|^\./||' | sort)
if [ -f "$case_dir/absent" ]; then
  while IFS= read -r f; do
    [ -n "$f" ] && [ -e "$work/run/$f" ] && { echo "should not exist: $f"; fail=1; }
  done < "$case_dir/absent"
fi
exit $fail
