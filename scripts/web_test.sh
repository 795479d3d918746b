#!/usr/bin/env bash
# The browser version's tests: the core's tests in WebAssembly run by node,
# then the built site in headless Chromium against the desktop core's answers
# (from the default build, which comes first), its main rows in Firefox ESR
# and WebKitGTK, and last the page read by Orca in Chromium and Firefox ESR.
# Skipped, and said so, where Emscripten or an engine is missing;
# scripts/deps.sh --test installs them.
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
echo "The site's build tools:"
node --test web/build/*.test.mjs
./scripts/web.sh --build-only
# The school's archive: one folder holding the whole site.
archive=$(ls build/web/mirelka-web-*.zip)
in_archive=$(/usr/bin/python3 -m zipfile -l "$archive" | awk 'NR > 1 && $1 !~ /\/$/ {print $1}' | sort)
in_site=$( (cd build/web/site && find . -type f | sed 's|^\./|mirelka/|';
  printf '%s\n' mirelka/README.txt mirelka/server/nginx.conf mirelka/server/apache.conf) | sort)
[[ $in_archive == "$in_site" ]] || { echo "FAIL: $archive does not hold build/web/site/ as mirelka/ with its README.txt" >&2; exit 1; }
# The licence of each library and font it holds, and its own.
for notice in LICENSE LICENSE-libsodium.txt fonts/LICENSE-IPA-Font.txt; do
  grep -qx "mirelka/$notice" <<<"$in_archive" || { echo "FAIL: $archive holds no $notice" >&2; exit 1; }
done
# Unpacked over a folder, it never writes over the teacher's password file.
! grep -qx 'mirelka/show-graph-password' <<<"$in_archive" || { echo "FAIL: $archive holds show-graph-password" >&2; exit 1; }
driver_node=$(scripts/driver_node.sh)
echo "The page in headless Chromium:"
(cd web && MIRELKA_NATIVE_BIN=../build/default/bin "$driver_node" node_modules/@playwright/test/cli.js test)
echo "The page's main rows in Firefox ESR and WebKitGTK:"
(cd web && MIRELKA_NATIVE_BIN=../build/default/bin "$driver_node" --test engines/run.mjs)
echo "The page read by Orca, in Chromium and in Firefox ESR:"
for run in "chromium ja" "firefox en"; do
  status=0
  # shellcheck disable=SC2086
  tests/e2e/page_orca_test.sh build/web/site $run || status=$?
  case $status in
    0) echo "Passed: Orca reading the page in $run" ;;
    77) echo "Skipped: Orca reading the page in $run" ;;
    *) echo "FAIL: Orca reading the page in $run" >&2; exit "$status" ;;
  esac
done
