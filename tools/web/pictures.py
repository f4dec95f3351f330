#!/usr/bin/env python3
"""The page's pictures, made at build time from assets/: every picture of the game packed into
sheets (the opaque ones without an alpha channel, the masked ones with it, and those the title
shows in a sheet of their own, so that the title waits for no other) and each sheet
recompressed without loss; the page reads where each picture sits from a JSON layout, which
also names the sheets that can come while the title is up. The icons
are recompressed the same way. Every output is decoded again and held to its sources, pixel for
pixel, before it is written: a sheet that would show one pixel differently stops the build.

    pictures.py sheets OUT_DIR ZOPFLIPNG [--title NAME,...] PICTURE.png...
                                           writes pictures-*.png and atlas.json
    pictures.py crush OUT_DIR ZOPFLIPNG PICTURE.png...    writes each PNG smaller, same pixels

Needs Debian's python3-pil and zopfli.
"""

import json
import os
import subprocess
import sys
import tempfile

from PIL import Image

# Sheets no wider than this: any phone's browser decodes and uploads them whole.
WIDTHS = (256, 384, 512, 640, 768, 896, 1024)


def load(path):
    image = Image.open(path)
    image.load()
    masked = image.mode in ("RGBA", "LA") or (image.mode == "P" and "transparency" in image.info)
    return image.convert("RGBA" if masked else "RGB"), masked


def shelves(sizes, width):
    """Places (w, h) boxes, tallest first, in rows of a sheet `width` wide: [(x, y)], height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    places = [None] * len(sizes)
    x = y = row = 0
    for i in order:
        w, h = sizes[i]
        if x + w > width:
            x, y, row = 0, y + row, 0
        places[i] = (x, y)
        x += w
        row = max(row, h)
    return places, y + row


def pack(sizes):
    """The narrowest layout of the least area among the allowed widths."""
    best = None
    for width in WIDTHS:
        if width < max(w for w, _ in sizes):
            continue
        places, height = shelves(sizes, width)
        used = max(x + w for (x, _), (w, _) in zip(places, sizes))
        if best is None or used * height < best[0]:
            best = (used * height, used, height, places)
    return best[1:]


def crushed(image, zopflipng):
    """The image as the smallest PNG zopflipng finds: it changes the encoding, never a pixel."""
    with tempfile.TemporaryDirectory() as tmp:
        plain, small = os.path.join(tmp, "plain.png"), os.path.join(tmp, "small.png")
        image.save(plain, compress_level=1)
        subprocess.run([zopflipng, "-y", "-m", plain, small], check=True,
                       stdout=subprocess.DEVNULL)
        with open(small, "rb") as f:
            return f.read()


def same_pixels(a, b):
    return a.size == b.size and a.convert("RGBA").tobytes() == b.convert("RGBA").tobytes()


def decoded(data):
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        f.write(data)
        f.flush()
        image = Image.open(f.name)
        image.load()
        return image


def sheets(out, zopflipng, paths, title=()):
    groups = {"title": [], "opaque": [], "masked": []}
    # A picture's name is its path below the pictures' folder, without .png: "p1", "clear/p1".
    root = os.path.commonpath([os.path.dirname(os.path.abspath(p)) for p in paths])
    for path in sorted(paths):
        image, masked = load(path)
        name = os.path.splitext(os.path.relpath(os.path.abspath(path), root))[0]
        groups["title" if name in title else "masked" if masked else "opaque"].append(
            (name, image))
    missing = set(title) - {name for name, _ in groups["title"]}
    if missing:
        sys.exit("pictures.py: no picture " + ", ".join(sorted(missing)) + " for the title")
    # The masked sheet is small and holds the sugar the title parks beside the field.
    layout = {"sheets": [], "pictures": {}, "later": []}
    for kind, items in groups.items():
        if not items:
            continue
        width, height, places = pack([image.size for _, image in items])
        alpha = any(image.mode == "RGBA" for _, image in items)
        sheet = Image.new("RGBA" if alpha else "RGB", (width, height))
        for (name, image), (x, y) in zip(items, places):
            sheet.paste(image, (x, y))
        data = crushed(sheet, zopflipng)
        back = decoded(data)
        index = len(layout["sheets"])
        file = f"pictures-{kind}.png"
        for (name, image), (x, y) in zip(items, places):
            part = back.crop((x, y, x + image.width, y + image.height))
            if not same_pixels(part, image):
                sys.exit(f"pictures.py: {name} is not the same in {file}")
            layout["pictures"][name] = [index, x, y, image.width, image.height]
        with open(os.path.join(out, file), "wb") as f:
            f.write(data)
        layout["sheets"].append(file)
        if kind == "opaque":
            layout["later"].append(file)
    with open(os.path.join(out, "atlas.json"), "w") as f:
        json.dump(layout, f, separators=(",", ":"), sort_keys=True)
        f.write("\n")


def crush(out, zopflipng, paths):
    for path in paths:
        image = Image.open(path)
        image.load()
        data = crushed(image, zopflipng)
        with open(path, "rb") as f:
            original = f.read()
        if len(data) >= len(original):
            data = original
        if not same_pixels(decoded(data), image):
            sys.exit(f"pictures.py: {path} would change")
        with open(os.path.join(out, os.path.basename(path)), "wb") as f:
            f.write(data)


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("sheets", "crush"):
        sys.exit(__doc__)
    command, out, zopflipng, paths = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    os.makedirs(out, exist_ok=True)
    if command == "sheets":
        title = ()
        if paths[:1] == ["--title"]:
            title, paths = paths[1].split(","), paths[2:]
        sheets(out, zopflipng, paths, title)
    else:
        crush(out, zopflipng, paths)


if __name__ == "__main__":
    main()
