#!/usr/bin/env python3
"""One of the desktop's translations for the page, from its Qt Linguist file.

Writes {context: {Japanese source: translation}} as JSON; a message
without a finished translation is left out, so the page shows its original.
Usage: translations.py TS_FILE OUT_JSON
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def main():
    ts_file, out = sys.argv[1:]
    catalogue = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        texts = catalogue.setdefault(context.findtext("name"), {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            texts[message.findtext("source")] = translation.text or ""
    if not any(catalogue.values()):
        sys.exit(f"{ts_file}: no translated messages")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(catalogue, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
