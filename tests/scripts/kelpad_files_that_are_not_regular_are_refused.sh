#!/usr/bin/env bash
# The files kelpad reads — its desktop file, its help file, a file to edit
# named on the command line or in the Ouvrir dialog — refused at once with
# the editor's own message when they are a FIFO nobody writes into, a
# device that never ends or a directory; the editor goes on, and Sauver
# bureau does not wait on a FIFO nor write into a device. Nothing is
# replaced.
#
#   kelpad_files_that_are_not_regular_are_refused.sh BIN_DIR
set -u
source "$(dirname "$0")/lib/in_a_work_directory.sh" "$1"

make_kind() {  # make_kind KIND NAME
  case "$1" in
    fifo) mkfifo "$2" ;;
    device) ln -s /dev/zero "$2" ;;
    directory) mkdir "$2" ;;
  esac
}

is_kind() {
  case "$1" in
    fifo) [ -p "$2" ] ;;
    device) [ -L "$2" ] && [ "$(readlink "$2")" = /dev/zero ] ;;
    directory) [ -d "$2" ] ;;
  esac
}

# runs kelpad on prog.Alg with KEYS (printf format); the final screen in `screen`
run() {
  printf "$2" > keys
  (cd run && KELMAR_SCREEN=../screen timeout 10 "$bin_dir/kelpad" prog.Alg < ../keys > /dev/null 2> ../err)
  local status=$?
  [ "$status" = 124 ] && { problem "$1: still waiting after 10 s"; return 1; }
  [ "$status" = 0 ] || problem "$1: exit status $status"
  return 0
}

expect() {  # expect WHAT TEXT: TEXT on the final screen
  grep -qF -- "$2" screen || { problem "$1: not on the screen: $2"; cat screen; }
}

enter=$'\r' f1=$'\033OP' f3=$'\033OR'
for kind in fifo device directory; do
  rm -rf run && mkdir run
  for name in kelpad-2.DSK AideQ12.HLP prog.Alg; do make_kind "$kind" "run/$name"; done

  run "$kind desktop file" "" && expect "$kind desktop file" 'Ne peut ouvrir le fichier "Desktop" '
  run "$kind file to edit" "$enter" && expect "$kind file to edit" "Erreur de lecture de fichier"
  run "$kind help on F1" "$enter$enter$f1" && expect "$kind help on F1" "Ouverture du fichier d'aide"
  run "$kind help from the menu" "$enter$enter"$'\033ae' && expect "$kind help from the menu" "Ouverture de fichier d'aide"
  if [ "$kind" != directory ]; then  # the dialog goes into a directory
    run "$kind file in Ouvrir" "$enter$enter${f3}prog.Alg$enter" &&
      expect "$kind file in Ouvrir" "Erreur de lecture de fichier"
    run "$kind Sauver bureau" "$enter$enter"$'\033ov' && expect "$kind Sauver bureau" 'Ne peut créer le fichier "desktop"'
  fi
  # and after all of it the editor goes on
  run "$kind, then" "$enter$enter$f1$enter"$'\033ae'"$enter"$'\033ov\r\033fnSUITE' && expect "$kind, then" "SUITE"
  for name in kelpad-2.DSK AideQ12.HLP prog.Alg; do
    is_kind "$kind" "run/$name" || problem "$kind $name was replaced"
  done
done
exit $fail
