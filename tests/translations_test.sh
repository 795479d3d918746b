#!/usr/bin/env bash
# A translation is whole and up to date: lupdate over the sources
# finds nothing new and nothing gone, and every text has a finished
# translation that keeps the original's %1 and %2.
# Usage: translations_test.sh LUPDATE TS_FILE LUPDATE_OPTION... -- SOURCE...
set -euo pipefail
lupdate=$1 ts=$2
shift 2
options=()
while [[ $1 != -- ]]; do options+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$ts" "$work/now.ts"
"$lupdate" -silent "${options[@]}" "$@" -ts "$work/now.ts" || fail "lupdate failed"
diff -u "$ts" "$work/now.ts" >&2 ||
  fail "$(basename "$ts") is not up to date with the sources: build the target update_translations and translate what is new"

python3 - "$ts" <<'PY' || exit 1
import re, sys
import xml.etree.ElementTree as ET
bad = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation is None or translation.get("type") or not (translation.text or "").strip():
            bad.append(f"{name}: not translated: {source!r}")
        elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation.text)):
            bad.append(f"{name}: the numbers' places differ: {source!r} and {translation.text!r}")
if bad:
    sys.exit("FAIL: " + "\nFAIL: ".join(bad))
PY
echo "$(basename "$ts") is whole: $(grep -c '<message>' "$ts") texts"
