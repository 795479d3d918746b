#!/usr/bin/env bash
# Builds the Debian source and binary packages from a copy of the tree, runs
# the package's tests and checks both with lintian; they end up in build/package/.
# With --arch ARCH (such as i386) it builds and tests the binary package instead
# in a fresh bookworm chroot of that architecture, as a buildd would: only the
# build dependencies, a user who is not root, no network; the result ends up in
# build/package-ARCH/. That needs root, mmdebstrap and arch-test, and takes minutes.
# Usage: scripts/package.sh [--arch ARCH]
set -euo pipefail
cd "$(dirname "$0")/.."
arch=
if [[ ${1:-} == --arch ]]; then
  arch=${2:?"--arch needs an architecture, such as i386"}
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/package.sh [--arch ARCH]" >&2
  exit 2
fi
# Packaging needs the tools and what the suite that the package's build runs needs.
./scripts/deps.sh --package

out=$PWD/build/package
work=$(mktemp -d -t mirelka-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -S Version)
# The CPUs this process may run on: dpkg's "auto" counts the host's, which in
# a container of two CPUs ran 15 compilers and 15 tests at once. nproc knows
# the CPUs it is bound to; a container's share of time is in its cgroup.
jobs=$(nproc)
if read -r quota period 2>/dev/null </sys/fs/cgroup/cpu.max && [[ $quota =~ ^[0-9]+$ && $period -gt 0 ]]; then
  share=$(((quota + period - 1) / period))
  if ((share < jobs)); then jobs=$share; fi
fi
source_dir=$work/mirelka-$version

# The files git knows of as they are now, edits included; never build/ or what
# an earlier in-tree package build left behind.
mkdir "$source_dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$source_dir"
else
  tar --exclude=./build --exclude='./obj-*' --exclude=./debian/mirelka --exclude=./debian/.debhelper -cf - . |
    tar -xf - -C "$source_dir"
fi

if [[ -n $arch ]]; then
  out=$PWD/build/package-$arch
  if [[ $(id -u) -ne 0 ]]; then
    echo "A chroot build needs root." >&2
    exit 1
  fi
  for tool in mmdebstrap arch-test; do
    command -v "$tool" >/dev/null || { echo "A chroot build needs $tool (apt-get install $tool)." >&2; exit 1; }
  done
  rm -rf "$out"
  mkdir -p "$out"
  # The chroot is made afresh each time and removed afterwards; the build runs
  # in a network namespace of its own, with only loopback.
  TMPDIR=$work mmdebstrap --variant=buildd --arch="$arch" --format=null \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in $source_dir /build" \
    --customize-hook="chroot \"\$1\" apt-get build-dep -y --no-install-recommends /build/mirelka-$version" \
    --customize-hook='chroot "$1" useradd --create-home builder' \
    --customize-hook='chroot "$1" chown -R builder:builder /build' \
    --customize-hook="unshare --net sh -c 'ip link set lo up && chroot --userspec=builder:builder \"\$1\" \
      env -i HOME=/home/builder PATH=/usr/bin:/bin sh -c \"cd /build/mirelka-$version && dpkg-buildpackage --no-sign -b -j$jobs\"' -- \"\$1\"" \
    --customize-hook='mkdir "$1/out" && cp "$1"/build/*.deb "$1"/build/*.changes "$1"/build/*.buildinfo "$1/out"/' \
    --customize-hook="sync-out /out $out" \
    bookworm /dev/null "${MIRELKA_MIRROR:-http://deb.debian.org/debian}"
  echo "lintian, on the $arch binary package:"
  lintian --pedantic --display-info --fail-on error,warning "$out"/*.changes
  echo "The $arch package is in ${out#"$PWD/"}/:"
  ls "$out"/*.deb
  exit 0
fi

(cd "$source_dir" && dpkg-buildpackage --no-sign -j$jobs)

rm -rf "$out"
mkdir -p "$out"
cp "$work"/*.deb "$work"/*.dsc "$work"/*.tar.* "$work"/*.changes "$work"/*.buildinfo "$out"/
changes=$(ls "$out"/*.changes)

# The manual as shipped, read the strictest way there is.
mkdir "$work/unpacked"
dpkg-deb -x "$out/mirelka_${version}_"*.deb "$work/unpacked"
mandoc -Tlint -W warning "$work/unpacked/usr/share/man/man1/mirelka.1.gz"
# The Japanese one loads groff's Japanese line breaking, which mandoc refuses:
# groff's own warnings, in a locale that is not Japanese, where breaking is hardest.
groff_said=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/unpacked/usr/share/man/ja/man1/mirelka.1.gz" 2>&1 >/dev/null)
[[ -z $groff_said ]] || { echo "$groff_said" >&2; exit 1; }

echo "lintian, on the source and the binary package:"
lintian --pedantic --display-info --fail-on error,warning "$changes"

echo "The package is in ${out#"$PWD/"}/:"
ls "$out"/*.deb
