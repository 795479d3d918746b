#!/usr/bin/env python3
"""The page's font: IPAPGothic cut to the glyphs the page shows, as WOFF2, and its licence.

The IPA Font Licence lets a cut-down font be shipped under a name of its own,
with the licence's text. Usage: font_subset.py FONT COPYRIGHT OUT_FONT OUT_LICENCE TEXT_FILE...
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

family = "Mirelka Gothic Subset"


def used_text(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if c.isprintable())
    return "".join(sorted(chars))


def licence_text(copyright_path):
    """The IPA-1 licence's own paragraph of a Debian copyright file, as plain text."""
    with open(copyright_path, encoding="utf-8") as f:
        paragraphs = f.read().split("\n\n")
    for paragraph in paragraphs:
        first, *body = paragraph.split("\n")
        if first.strip() == "License: IPA-1" and body:
            return "\n".join("" if line.strip() == "." else line[1:] for line in body).strip() + "\n"
    sys.exit(f"{copyright_path}: no IPA-1 licence text")


def main():
    font_path, copyright_path, out_font, out_licence, *texts = sys.argv[1:]
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    font = TTFont(font_path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=used_text(texts))
    subsetter.subset(font)
    # A cut-down font goes by a name of its own.
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(family.replace(" ", ""), record.nameID, record.platformID, record.platEncID, record.langID)
    subset.save_font(font, out_font, options)
    with open(out_licence, "w", encoding="utf-8") as f:
        f.write("The font fonts/ipagp-subset.woff2 is IPAPGothic (IPA P Gothic), cut to the glyphs\n"
                f"this site shows and renamed \"{family}\", under the IPA Font Licence v1.0:\n\n")
        f.write(licence_text(copyright_path))


if __name__ == "__main__":
    main()
