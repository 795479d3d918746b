#!/usr/bin/env bash
# Figures for the browser version in headless Chromium: a cold load, the bytes
# it and the service worker fetch, a pointer move's readout to its animation
# frame, and the JavaScript heap after 100,000 moves (web/bench/figures.mjs
# says how each is taken). Builds the site first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh --build-only >/dev/null
node web/bench/figures.mjs build/web/site
