#!/usr/bin/env bash
# Prints the node that the browsers' drivers run on: the one pinned in
# web/package.json, where npm has one for this machine (they no longer take
# Debian 12's, 18), or else the machine's own.
set -euo pipefail
cd "$(dirname "$0")/.."
for pinned in web/node_modules/node-linux-*/bin/node; do
  if [[ -x $pinned ]] && "$pinned" --version >/dev/null 2>&1; then
    echo "$PWD/$pinned"
    exit 0
  fi
done
command -v node
