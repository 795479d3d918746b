#!/usr/bin/env bash
# Installs what is missing, builds Mirelka and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/bin/mirelka "$@"
