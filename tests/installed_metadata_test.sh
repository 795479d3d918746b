#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the metadata as a software
# centre finds it there: the desktop entry its launchable names, and the icon.
# installed_metadata_test.sh CMAKE BUILD-DIR SCRATCH-DIR APPSTREAMCLI
set -euo pipefail
cmake=$1 build=$2 scratch=$3 appstreamcli=$4

rm -rf "$scratch"
# DESTDIR keeps even an absolute destination inside the scratch directory.
DESTDIR=$scratch "$cmake" --install "$build" --prefix /usr >/dev/null
"$appstreamcli" validate-tree --pedantic --no-net --strict "$scratch/usr"
for size in 16 24 32 48 64 128 256; do
  [[ -s $scratch/usr/share/icons/hicolor/${size}x${size}/apps/org.mirelka.Mirelka.png ]] ||
    { echo "no ${size}x${size} icon installed"; exit 1; }
done
[[ -s $scratch/usr/share/icons/hicolor/scalable/apps/org.mirelka.Mirelka.svg ]] || { echo "no scalable icon installed"; exit 1; }
echo "installed metadata: valid"
