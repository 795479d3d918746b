#!/usr/bin/env bash
# The software centre's metadata and the desktop entry, each through its validator
# at its strictest: metainfo desktop-file APPSTREAMCLI DESKTOP-FILE-VALIDATE
set -euo pipefail
metainfo=$1 desktop=$2 appstreamcli=$3 desktop_file_validate=$4

"$appstreamcli" validate --pedantic --no-net --strict "$metainfo"
# desktop-file-validate exits 0 after warnings and hints, which are faults here too.
report=$("$desktop_file_validate" "$desktop" 2>&1) || { echo "$report"; exit 1; }
[[ -z $report ]] || { echo "$report"; exit 1; }
echo "$desktop: valid"
