#!/usr/bin/env python3
"""The page's fonts, made at build time: each Liberation Sans face cut down to the letters that
the game and the page can show (every character of their texts in both languages, written out
or as an escape, and printable ASCII) and written as WOFF2, with the font's names and licence
kept and its hinting and kerning too, so that the letters look as the whole face draws them.

    fonts.py OUT_DIR FONT.ttf... -- TEXT_SOURCE...

Needs Debian's python3-fonttools and python3-brotli.
"""

import os
import re
import sys

from fontTools import subset

ESCAPES = (re.compile(r"\\u([0-9a-fA-F]{4})"), re.compile(r"\\u\{([0-9a-fA-F]+)\}"),
           re.compile(r"\\x([0-9a-fA-F]{2})"), re.compile(r"&#x([0-9a-fA-F]+);"))


def characters(paths):
    found = set(range(0x20, 0x7F))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found.update(ord(c) for c in text if ord(c) > 0x7E)
        for pattern in ESCAPES:
            found.update(int(m, 16) for m in pattern.findall(text))
        found.update(int(m) for m in re.findall(r"&#(\d+);", text))
    # Line breaks and tabs are not drawn.
    return sorted(c for c in found if c >= 0x20 and not 0x7F <= c < 0xA0)


def main():
    args = sys.argv[1:]
    if "--" not in args or args.index("--") < 2:
        sys.exit(__doc__)
    split = args.index("--")
    out, fonts, sources = args[0], args[1:split], args[split + 1:]
    os.makedirs(out, exist_ok=True)
    unicodes = characters(sources)
    for font_path in fonts:
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.name_legacy = True
        options.notdef_outline = True
        options.hinting = True
        options.drop_tables += ["FFTM"]  # the font editor's time stamps
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        name = os.path.splitext(os.path.basename(font_path))[0] + ".woff2"
        subset.save_font(font, os.path.join(out, name), options)


if __name__ == "__main__":
    main()
