#!/usr/bin/env bash
# Figures for the browser version in headless Chromium, each beside a floor
# page's (one 430-px canvas and one label following the pointer) taken in the
# same run, at full speed and with the CPU slowed six times: a cold load to
# ready to explore (and the core alone's, the least any page on it takes),
# the bytes it and the service worker fetch, a pointer
# move to the end of the frame that shows it, with the main thread's time per
# move, and the JavaScript heap after 100,000 moves (web/bench/figures.mjs
# says how each is taken; --trace adds where a slowed move's time goes).
# Builds the site first.
# Usage: bench/web_figures.sh [--trace]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh --build-only >/dev/null
"$(scripts/driver_node.sh)" web/bench/figures.mjs build/web/site "$@"
