#!/usr/bin/env python3
"""Brotli and gzip copies beside each of the page's text and WebAssembly files, for a static
host that serves a file's .br or .gz in its stead to a browser that takes that encoding.

usage: tools/web/compress.py FOLDER FILE...   (the files relative to FOLDER)

The copies are made the same way every time (no time stamp or name in the gzip header), and
a file whose copy would not be smaller gets none.
Needs Debian's python3-brotli.
"""

import gzip
import os
import sys

import brotli

COMPRESSED = (".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".txt")


def main():
    folder = sys.argv[1]
    before = after = 0
    for name in sys.argv[2:]:
        path = os.path.join(folder, name)
        for old in (path + ".br", path + ".gz"):
            if os.path.exists(old):
                os.remove(old)
        if not name.endswith(COMPRESSED):
            continue
        with open(path, "rb") as f:
            data = f.read()
        copies = {".br": brotli.compress(data, quality=11),
                  ".gz": gzip.compress(data, compresslevel=9, mtime=0)}
        before += len(data)
        after += min(len(data), *(len(c) for c in copies.values()))
        for suffix, packed in copies.items():
            if len(packed) < len(data):
                with open(path + suffix, "wb") as f:
                    f.write(packed)
    print(f"compressed copies: {before / 1024:.0f} KiB of text and code served as "
          f"{after / 1024:.0f} KiB by brotli")


if __name__ == "__main__":
    main()
