#!/usr/bin/env bash
# The browser version's tests: the core's tests in WebAssembly run by node,
# then the built site in headless Chromium against the desktop core's answers
# (from the default build, which comes first). Skipped, and said so, where
# Emscripten is missing; scripts/deps.sh --test installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcc >/dev/null; then
  echo "Skipped: the browser version's tests (no Emscripten)"
  exit 0
fi
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
echo "The core's tests in WebAssembly, run by node:"
ctest --preset web
./scripts/web.sh --build-only
echo "The page in headless Chromium:"
(cd web && MIRELKA_NATIVE_BIN=../build/default/bin npx playwright test)
