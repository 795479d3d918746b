#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree, runs its tests and checks
# it with lintian; the package and its .changes end up in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Packaging needs the tools and, for the package's own test run, the tests' packages.
./scripts/deps.sh --test

out=$PWD/build/package
work=$(mktemp -d -t mirelka-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -S Version)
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

(cd "$source_dir" && dpkg-buildpackage --no-sign -b -jauto)

rm -rf "$out"
mkdir -p "$out"
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
changes=$(ls "$out"/*.changes)

# The manual as shipped, read the strictest way there is.
mkdir "$work/unpacked"
dpkg-deb -x "$out/mirelka_${version}_"*.deb "$work/unpacked"
mandoc -Tlint -W warning "$work/unpacked/usr/share/man/man1/mirelka.1.gz"

echo "lintian:"
lintian --display-info --fail-on error,warning "$changes"

echo "The package is in ${out#"$PWD/"}/:"
ls "$out"/*.deb
