#!/usr/bin/env bash
# Mirelka in the browser: installs what is missing, builds the core in
# WebAssembly and the site around it into build/web/site/ (index.html at its
# root), and serves it on http://127.0.0.1:8080/. With --build-only it serves
# nothing and packs the site into build/web/mirelka-web-VERSION.zip, one folder
# a school unpacks on its web server.
# Usage: scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2; }
build_only=false
port=8080
while [[ $# -gt 0 ]]; do
  case $1 in
    --build-only) build_only=true ;;
    --port) [[ $# -ge 2 ]] || usage; port=$2; shift ;;
    --port=*) port=${1#*=} ;;
    *) usage ;;
  esac
  shift
done
[[ $port =~ ^[0-9]+$ ]] && ((port > 0 && port < 65536)) || { echo "not a port: $port" >&2; exit 2; }

./scripts/deps.sh --web
# emcc's optimiser needs Debian's acorn, which a node from elsewhere finds only so.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target mirelka_core
(cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/build/build.mjs build/web/bin build/web/site

if $build_only; then
  version=$(sed -n 's/^project(mirelka VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  archive=build/web/mirelka-web-$version.zip
  rm -f "$archive"
  # One folder, mirelka/, so that unpacking never scatters files over the server's root.
  # Beside the site, what the school's administrator reads: how to deploy it, and the servers' settings.
  (cd build/web && rm -rf pack && mkdir pack && cp -r site pack/mirelka && cp ../../web/deploy/README.txt pack/mirelka/ &&
    mkdir pack/mirelka/server && cp ../../web/deploy/nginx.conf ../../web/deploy/apache.conf pack/mirelka/server/ &&
    cd pack && /usr/bin/python3 -m zipfile -c "../mirelka-web-$version.zip" mirelka && cd .. && rm -rf pack)
  echo "The site: build/web/site/; for a school's server: $archive"
  exit 0
fi

echo "Serving Mirelka on http://127.0.0.1:$port/ (Ctrl+C ends it)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
