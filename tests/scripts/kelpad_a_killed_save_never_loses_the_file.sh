#!/usr/bin/env bash
# A save of kelpad killed at any step leaves the file under its name with
# its old or its complete new text, never missing nor cut, with its
# permissions; the backup holds the text before the save once the file
# holds the new one; the next save removes the temporary files the killed
# one left, and those of earlier killed saves, but not those of another
# file or of an editor still running. The same holds where the file system
# refuses hard links, the backup being a copy then.
#
# strace kills kelpad (SIGKILL) at the Nth call of each system call a save
# makes, for every N from the first call of the save until a run gets
# through.
#
#   kelpad_a_killed_save_never_loses_the_file.sh BIN_DIR
set -u
if ! command -v strace > /dev/null || ! strace -qq -o /dev/null true 2> /dev/null; then
  echo "skipped: strace is missing or cannot trace here"
  exit 0
fi
# LeakSanitizer cannot work under ptrace: a sanitized build is checked for leaks elsewhere.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

old=$'ancien\n' older=$'plus ancien\n' new=$'NOUVEAU ancien\n'
printf '\rNOUVEAU \033OQ' > keys      # Enter on the desktop message, type, F2
printf '\rENCORE \033OQ' > keys.next
dead=$(sh -c 'echo $$')                # a process number nobody runs now
alive=$$
syscalls=(openat write fsync link rename unlink unlinkat)

# A directory with the file, its backup, a leftover of an earlier killed
# save, and temporary files that are not this file's or not dead.
fresh() {
  rm -rf run && mkdir run && printf '%s' "$old" > run/prog.Alg && printf '%s' "$older" > run/prog.BAK
  chmod 640 run/prog.Alg
  printf 'reste' > "run/.prog.Alg.kelpad-$dead-AbCdEf"
  printf 'autre' > "run/.autre.Alg.kelpad-$dead-AbCdEf"
  printf 'vivant' > "run/.prog.Alg.kelpad-$alive-AbCdEf"
}

kelpad() {  # kelpad [STRACE ARGS...] < keys: exit status of the run
  (cd run && KELMAR_SCREEN=../screen timeout 30 "$@" "$bin_dir/kelpad" prog.Alg > /dev/null 2>&1)
}

leftovers() { (cd run && ls -A | grep -E '^\.prog\.Alg\.kelpad-' | grep -v -- "-$alive-"); }

others_kept() {
  [ "$(cat "run/.autre.Alg.kelpad-$dead-AbCdEf")" = autre ] || problem "$1: another file's temporary file was removed"
  [ "$(cat "run/.prog.Alg.kelpad-$alive-AbCdEf")" = vivant ] || problem "$1: a running editor's temporary file was removed"
}

# The file and its backup after a run killed (or not) somewhere.
check_killed() {
  local what=$1 text bak
  [ -f run/prog.Alg ] || { problem "$what: prog.Alg is missing"; return; }
  text=$(cat run/prog.Alg; echo .) bak=$(cat run/prog.BAK; echo .)
  text=${text%.} bak=${bak%.}
  case "$text" in
    "$old") [ "$bak" = "$older" ] || [ "$bak" = "$old" ] || problem "$what: prog.BAK holds '$bak'" ;;
    "$new") [ "$bak" = "$old" ] || problem "$what: new text but prog.BAK holds '$bak'" ;;
    *) problem "$what: prog.Alg holds '$text'" ;;
  esac
  [ "$(stat -c %a run/prog.Alg)" = 640 ] || problem "$what: permissions $(stat -c %a run/prog.Alg)"
  others_kept "$what"
}

# The next save: the killed save's text is the old one now, and nothing is left behind.
check_next_save() {
  local what=$1 before
  before=$(cat run/prog.Alg; echo .) before=${before%.}
  kelpad < keys.next || { problem "$what: the next save failed"; return; }
  [ "$(cat run/prog.Alg; echo .)" = "ENCORE $before." ] || problem "$what: the next save wrote '$(cat run/prog.Alg)'"
  [ "$(cat run/prog.BAK; echo .)" = "$before." ] || problem "$what: the next save's backup holds '$(cat run/prog.BAK)'"
  [ -z "$(leftovers)" ] || problem "$what: left after the next save: $(leftovers | tr '\n' ' ')"
  others_kept "$what: the next save"
}

# How many calls of each system call come before the save begins (its
# first step removes the old leftover).
fresh
(cd run && KELMAR_SCREEN=../screen strace -qq -o ../trace -e trace="$(IFS=,; echo "${syscalls[*]},getdents64")" \
  "$bin_dir/kelpad" prog.Alg < ../keys > /dev/null 2>&1)
start_line=$(grep -n -m1 -- "kelpad-$dead-" trace | cut -d: -f1)
[ -n "$start_line" ] || { echo "FAIL: the save did not remove the old leftover"; exit 1; }

kill_at_each_step() {  # kill_at_each_step LABEL [STRACE ARGS...]
  local label=$1 syscall n status what
  shift
  for syscall in "${syscalls[@]}"; do
    n=$(head -n $((start_line - 1)) trace | grep -c "^$syscall(")
    for (( ; ; n++)); do
      fresh
      what="$label killed at $syscall #$((n + 1))"
      kelpad strace -qq -o /dev/null "$@" -e inject="$syscall":signal=SIGKILL:when=$((n + 1)) < keys
      status=$?
      [ "$status" = 124 ] && { problem "$what: still running after 30 s"; break; }
      check_killed "$what"
      check_next_save "$what"
      [ "$status" = 137 ] || break
      (( n < 200 )) || { problem "$what: never got through"; break; }
    done
    [ "$status" = 0 ] || problem "$label: the run with $syscall ended with status $status"
  done
}

kill_at_each_step "save"
kill_at_each_step "save without hard links" -e inject=link:error=EPERM

# Without hard links the backup is a copy that keeps the permissions.
fresh
kelpad strace -qq -o /dev/null -e inject=link:error=EPERM < keys || problem "the save without hard links failed"
[ "$(cat run/prog.BAK; echo .)" = "$old." ] || problem "the copied backup holds '$(cat run/prog.BAK)'"
[ "$(stat -c %a run/prog.BAK)" = 640 ] || problem "the copied backup's permissions: $(stat -c %a run/prog.BAK)"
exit $fail
