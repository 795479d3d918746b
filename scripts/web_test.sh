#!/usr/bin/env bash
# The browser version's tests: the core's tests in WebAssembly run by node,
# then the built site in headless Chromium against the desktop core's answers
# (from the default build, which comes first), and its main rows in Firefox
# ESR and WebKitGTK. Skipped, and said so, where Emscripten or an engine is
# missing; scripts/deps.sh --test installs them.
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
# The school's archive: one folder holding the whole site.
archive=$(ls build/web/mirelka-web-*.zip)
in_archive=$(/usr/bin/python3 -m zipfile -l "$archive" | awk 'NR > 1 && $1 !~ /\/$/ {print $1}' | sort)
in_site=$(cd build/web/site && find . -type f | sed 's|^\./|mirelka/|' | sort)
[[ $in_archive == "$in_site" ]] || { echo "FAIL: $archive does not hold build/web/site/ as mirelka/" >&2; exit 1; }
echo "The page in headless Chromium:"
(cd web && MIRELKA_NATIVE_BIN=../build/default/bin npx playwright test)
echo "The page's main rows in Firefox ESR and WebKitGTK:"
(cd web && MIRELKA_NATIVE_BIN=../build/default/bin node --test --test-reporter=spec engines/run.mjs)
