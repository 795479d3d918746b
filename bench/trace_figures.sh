#!/usr/bin/env bash
# What repeated traces of one curve keep: the desktop's window on the
# offscreen platform (resident memory and the allocator's bytes in use) and
# the page's core in node (the allocator's bytes and the WebAssembly memory),
# each beside a floor of pointer moves that keep nothing, interleaved in the
# same run. The page's figures are left out where Emscripten is missing.
# Usage: bench/trace_figures.sh [CURVE [ROUNDS]] (curve 13, 30 rounds by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target trace_memory >/dev/null
build/bench/bin/trace_memory "$@"
if ! command -v emcc >/dev/null; then
  echo "Left out: the page's figures (no Emscripten)"
  exit 0
fi
echo
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target mirelka_test_core >/dev/null
node --no-experimental-fetch web/bench/trace_memory.mjs build/web/bin/mirelka_test_core.js "$@"
