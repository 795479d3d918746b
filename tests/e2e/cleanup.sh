#!/usr/bin/env bash
# After the end-to-end tests: removes the folders of any that CTest ended for
# running out of time, and ends a sound server still running in one.
set -euo pipefail
sessions=$1
[[ -d $sessions ]] || exit 0
for list in "$sessions"/*; do
  [[ -f $list ]] || continue
  mapfile -t folders <"$list"
  for folder in "${folders[@]}"; do
    if [[ -f $folder/pulse/pid ]]; then kill "$(cat "$folder/pulse/pid")" 2>/dev/null || true; fi
  done
  echo "left by an ended test: ${folders[*]}"
  rm -rf "${folders[@]}" "$list"
done
