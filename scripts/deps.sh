#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is missing to build and run
# Mirelka; with --package also what the Debian package is built, tested and
# checked with (its build runs the suite, so Xvfb, PulseAudio and Orca, but no
# browser, web server or Emscripten); with --web also what its browser version
# is built with (the site's npm packages come from web/package-lock.json, by
# scripts/web.sh), and with --test what all its tests, benchmarks and package
# need, the browser's, nginx's and Apache's (which serve the site in a test) included,
# and with --pipewire also the PipeWire server that bench/chime_figures.sh
# --pipewire times the chime under (it installs beside PulseAudio, which stays).
# Fast when everything is there: it asks dpkg first and calls apt-get only for what is missing.
# Usage: scripts/deps.sh [--package | --test | --web | --pipewire]
set -euo pipefail

# Building and running the program.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-svg-dev qt6-l10n-tools qt6-tools-dev
  libsodium-dev libbsd-dev libcanberra-dev libcanberra-pulse libsndfile1-dev
  fonts-ipafont-gothic
)
# Packaging it: the suite that its build runs, the packaging tools, and the
# package's checks in a clean chroot (autopkgtest, and a build for another architecture).
package_packages=(
  libgtest-dev
  xvfb xdotool x11-utils imagemagick openbox
  pulseaudio pulseaudio-utils sox
  dbus at-spi2-core python3 python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng libglib2.0-bin
  appstream desktop-file-utils
  build-essential debhelper lintian mandoc
  autopkgtest mmdebstrap arch-test
)
# Testing and measuring the rest: the benchmarks, the fuzz run and the clang
# build, and the page in Firefox, WebKitGTK and on nginx and Apache.
test_packages=(
  "${package_packages[@]}"
  libbenchmark-dev libxdamage-dev libxtst-dev
  clang libclang-rt-14-dev
  firefox-esr
  nginx-light apache2
  # The page's other engines: WebKitGTK's driver with its MiniBrowser (Firefox is above).
  webkit2gtk-driver
)
# The browser version: the core in WebAssembly, node for its tests and the
# site's build, Chromium for the browser tests, and the font's, icons' and pencil's tools.
web_packages=(
  emscripten nodejs chromium
  python3-fonttools python3-brotli librsvg2-bin imagemagick
)
# A second sound server, for the chime's figures only.
pipewire_packages=(pipewire pipewire-pulse wireplumber)
case ${1:-} in
  --package) packages+=("${package_packages[@]}") ;;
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
# Another apt run on the machine is waited for rather than failed on.
install=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
if [[ $(id -u) -eq 0 ]]; then
  "${install[@]}" update -qq
  "${install[@]}" install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null && id -nG | grep -qw sudo; then
  sudo "${install[@]}" update -qq
  sudo "${install[@]}" install -y -qq --no-install-recommends "${missing[@]}"
elif [[ -t 0 ]] && command -v su >/dev/null; then
  # A Debian installed with a root password has no sudo: su asks for it.
  echo "As root (su asks for root's password):"
  su root -c "$(printf '%q ' "${install[@]}") update -qq && $(printf '%q ' "${install[@]}") install -y -qq --no-install-recommends $(printf '%q ' "${missing[@]}")"
else
  echo "Missing packages (${missing[*]}) and neither root nor sudo to install them." >&2
  exit 1
fi
