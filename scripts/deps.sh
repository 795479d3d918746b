#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is missing to build and run
# Mirelka; with --web also what its browser version is built with (the site's
# npm packages come from web/package-lock.json, by scripts/web.sh), and with
# --test what its tests, benchmarks and package need, the browser's included,
# and with --pipewire also the PipeWire server that bench/chime_figures.sh
# --pipewire times the chime under (it installs beside PulseAudio, which stays).
# Fast when everything is there: it asks dpkg first and calls apt-get only for what is missing.
# Usage: scripts/deps.sh [--test | --web | --pipewire]
set -euo pipefail

# Building and running the program.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-svg-dev qt6-l10n-tools qt6-tools-dev
  libsodium-dev libbsd-dev libcanberra-dev libcanberra-pulse
  fonts-ipafont-gothic
)
# Testing, measuring and packaging it.
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick openbox
  libxdamage-dev libxtst-dev
  pulseaudio pulseaudio-utils sox
  clang libclang-rt-14-dev
  dbus at-spi2-core python3 python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng libglib2.0-bin
  appstream desktop-file-utils
  build-essential debhelper lintian mandoc
  # The page's other engines: Firefox, and WebKitGTK's driver with its MiniBrowser.
  firefox-esr webkit2gtk-driver
)
# The browser version: the core in WebAssembly, node for its tests and the
# site's build, Chromium for the browser tests, and the font's and icons' tools.
web_packages=(
  emscripten nodejs chromium
  python3-fonttools python3-brotli librsvg2-bin
)
# A second sound server, for the chime's figures only.
pipewire_packages=(pipewire pipewire-pulse wireplumber)
case ${1:-} in
  --test) packages+=("${test_packages[@]}" "${web_packages[@]}") ;;
  --pipewire) packages+=("${test_packages[@]}" "${web_packages[@]}" "${pipewire_packages[@]}") ;;
  --web) packages+=("${web_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
# A node from elsewhere (as NodeSource's) brings its own npm, which Debian's would clash with.
if [[ ${1:-} == --test || ${1:-} == --web || ${1:-} == --pipewire ]] && ! command -v npm >/dev/null; then missing+=(npm); fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and neither root nor sudo to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# Others may be installing on the same machine: wait for their lock rather than fail.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
