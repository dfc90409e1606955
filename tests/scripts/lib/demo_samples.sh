# The sample programs of demo/ as the project holds them, for the tests that
# work on them; sourced, it gives
#
#   copy_demo_samples SOURCE_DIR DEST
#
# which copies every sample (demo/*.Alg, not the class to grade in its
# sub-folders) into the folder DEST, made if
# needed. In a git checkout the samples are taken from the index, so that
# what a student does in demo/ (the guided tour corrects erreur.Alg, the
# indenter rearranges a sample, the editor leaves erreur.BAK, the passes
# their listings and $$$1.Tmp) never reaches a test; otherwise the *.Alg
# files of demo/ are copied as they are. No test works in demo/ itself.
copy_demo_samples() {
  local source_dir=$1 dest=$2 sample
  mkdir -p "$dest" || return 1
  local tracked
  tracked=$(git -C "$source_dir" ls-files -- ':(glob)demo/*.Alg' 2>/dev/null)
  if [ -n "$tracked" ]; then
    while IFS= read -r sample; do
      git -C "$source_dir" show ":$sample" > "$dest/$(basename "$sample")" || return 1
    done <<< "$tracked"
  else
    cp "$source_dir"/demo/*.Alg "$dest"/
  fi
}
