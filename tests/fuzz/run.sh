#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them for SECONDS, side by
# side as far as the cores allow.
#
#   tests/fuzz/run.sh SECONDS            each target for SECONDS
#   tests/fuzz/run.sh --in-all SECONDS   SECONDS in all, shared out over the
#                                        rounds the cores allow (CI)
#
# Environment: KELMAR_FUZZ_BUILD, the build directory (build-fuzz at the top
# of the tree); KELMAR_FUZZ_JOBS, how many targets run at once (the number of
# cores); KELMAR_FUZZ_TARGETS, the targets to run (all that build), e.g.
# "fuzz_scanner fuzz_keys"; KELMAR_FUZZ_SUBSYSTEMS, the folders built (all),
# e.g. "console;lexer;parser", to leave out one that does not build.
#
# The seed corpus is made afresh from the tree at each run (the sample and
# test programs, the key files of the tests, the listings the tests expect,
# module table files compiled from the test programs, the help files); what
# a target learns is kept in the build directory's corpus/ and grows from
# run to run. A target that finds a fault leaves the input in artifacts/
# and its log in logs/, and the script fails; an input is replayed with
#   BUILD/bin/fuzz_NAME ARTIFACT
set -euo pipefail

in_all=false
if [ "${1:-}" = --in-all ]; then in_all=true; shift; fi
if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: $0 [--in-all] SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${KELMAR_FUZZ_BUILD:-$root/build-fuzz}
jobs=${KELMAR_FUZZ_JOBS:-$(nproc)}

echo "== fuzz: building in $build"
subsystems=${KELMAR_FUZZ_SUBSYSTEMS:-console;lexer;parser;compiler;interp;replay;indent;shell;editor}
cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DKELMAR_FUZZ_SUBSYSTEMS="$subsystems" >/dev/null
mapfile -t targets < "$build/fuzz_targets.txt"
if [ -n "${KELMAR_FUZZ_TARGETS:-}" ]; then read -ra targets <<< "$KELMAR_FUZZ_TARGETS"; fi
cmake --build "$build" --target "${targets[@]}" fuzz_dictionary kelcheck

# The runs write their work files at every input: in memory where there is
# a memory file system.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then work=$(mktemp -d -p /dev/shm); else work=$(mktemp -d); fi
trap 'rm -rf "$work"' EXIT
seeds=$build/seeds
rm -rf "$seeds" "$build/logs"
mkdir -p "$seeds"/{sources,keys,listings,modules,screens,runs,helps,desktops} "$build/logs" "$build/artifacts"
for t in "${targets[@]}"; do rm -f "$build/artifacts/$t"-*; done

# Copies files to a seed folder under names of their own (many test files
# share a name).
add_seeds() {
  local dir=$1; shift
  local n=0 f
  for f in "$@"; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    cp "$f" "$dir/$(basename "$dir")-$n"
  done
}

shopt -s nullglob
# The samples only: a session in demo/ may leave listings of any size there.
mapfile -t source_files < <({ find "$root/demo" -type f -name '*.[Aa][Ll][Gg]'; find "$root"/tests/*/*/files -type f; } 2>/dev/null | sort)
add_seeds "$seeds/sources" "${source_files[@]}"
add_seeds "$seeds/keys" "$root"/tests/*/*/keys
add_seeds "$seeds/listings" "$root"/tests/*/*/expected/*.klq
# A program and what LIRE reads: the cases that give keys to a source.
n=0
for keys in "$root"/tests/*/*/keys; do
  for f in "$(dirname "$keys")"/files/*.[Aa][Ll][Gg]; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue  # a case may hold a link to a device
    n=$((n + 1))
    { cat "$f"; printf '\000'; cat "$keys"; } > "$seeds/runs/runs-$n"
  done
done
add_seeds "$seeds/helps" "$root"/data/*.[Hh][Ll][Pp]
printf '\001' > "$seeds/desktops/good-desktop"
printf '\001\000\025\377' > "$seeds/desktops/window-count-patched"
printf '\001' > "$seeds/screens/good-image"
printf '\001\000\004\002\000\005\050' > "$seeds/screens/window-patched"

# Module table files: what kelcheck leaves for the interpreter.
n=0
for f in "$seeds/sources"/*; do
  grep -qiE 'action|fonction' "$f" || continue
  rm -rf "$work/compile" && mkdir "$work/compile"
  cp "$f" "$work/compile/prog.Alg"
  (cd "$work/compile" && "$build/bin/kelcheck" prog.Alg < /dev/null > /dev/null 2>&1) || true
  for m in "$work/compile"/\$\$\$*.Tmp; do n=$((n + 1)); cp "$m" "$seeds/modules/modules-$n"; done
done

"$build/bin/fuzz_dictionary" > "$seeds/q.dict"

# The seed folders and options of each target.
seed_dirs() {
  case $1 in
    fuzz_encoding) echo "$seeds/sources $seeds/keys" ;;
    fuzz_keys) echo "$seeds/keys" ;;
    fuzz_screen_image) echo "$seeds/screens" ;;
    fuzz_module_file|fuzz_module_code) echo "$seeds/modules" ;;
    fuzz_viewer) echo "$seeds/listings" ;;
    fuzz_run) echo "$seeds/sources $seeds/runs" ;;
    fuzz_editor_file) echo "$seeds/sources $seeds/listings" ;;
    fuzz_help_file) echo "$seeds/helps" ;;
    fuzz_desktop) echo "$seeds/desktops" ;;
    *) echo "$seeds/sources" ;;
  esac
}
target_options() {
  case $1 in
    fuzz_scanner|fuzz_parser|fuzz_compiler|fuzz_indent|fuzz_run) echo "-dict=$seeds/q.dict" ;;
  esac
}

run_target() {
  local t=$1 rc=0 dirs options
  read -ra dirs <<< "$(seed_dirs "$t")"
  read -ra options <<< "$(target_options "$t")"
  mkdir -p "$build/corpus/$t" "$work/$t"
  # The log goes through a pipe: a target that bounds its files' size
  # (fuzz_run) must still be able to write a crash report.
  (cd "$work/$t" && TMPDIR="$work/$t" "$build/bin/$t" "$build/corpus/$t" "${dirs[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "${options[@]}" \
    < /dev/null 2>&1 | cat > "$build/logs/$t.log"; exit "${PIPESTATUS[0]}") || rc=$?
  echo "$rc" > "$build/logs/$t.status"
}

if $in_all; then
  rounds=$(( (${#targets[@]} + jobs - 1) / jobs ))
  seconds=$(( seconds / rounds ))
  [ "$seconds" -ge 5 ] || seconds=5
fi
echo "== fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run_target "$t" &
  running=$((running + 1))
done
wait || true

passed=0 failed=0
for t in "${targets[@]}"; do
  log=$build/logs/$t.log
  status=$(cat "$build/logs/$t.status" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  corpus=$(find "$build/corpus/$t" -type f | wc -l)
  if [ "$status" = 0 ]; then
    passed=$((passed + 1))
    printf '%-20s ok      %12s runs, corpus %s\n' "$t" "${runs:-?}" "$corpus"
  else
    failed=$((failed + 1))
    printf '%-20s FAILED  (status %s, log %s)\n' "$t" "$status" "$log"
    grep -E 'FAULT|ERROR|SUMMARY|Test unit written' "$log" | head -8 | sed 's/^/    /'
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
