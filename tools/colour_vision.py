#!/usr/bin/env python3
"""Screenshots as eyes with one kind of cone missing see them: each picture beside its
protanopia and deuteranopia simulation (and tritanopia with --all), after Machado, Oliveira and
Fernandes (2009) at full severity, the model's matrix applied to linear sRGB.

    tools/colour_vision.py OUT_DIR PICTURE.png... [--all]

Writes OUT_DIR/NAME-vision.png for each PICTURE.png: the picture, then each simulation, side by
side with their names beneath. Needs Debian's python3-pil.
"""

import os
import sys

from PIL import Image, ImageDraw

# Linear RGB in, linear RGB out; severity 1.
MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}

LINEAR = [(c / 255 / 12.92) if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
          for c in range(256)]


def encoded(v):
    v = min(1.0, max(0.0, v))
    e = 12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return round(255 * e)


def simulate(image, matrix):
    """The picture as that eye sees it; every colour is worked out once."""
    seen = {}

    def one(rgb):
        r, g, b = LINEAR[rgb[0]], LINEAR[rgb[1]], LINEAR[rgb[2]]
        return tuple(encoded(m[0] * r + m[1] * g + m[2] * b) for m in matrix)

    def cached(rgb):
        if rgb not in seen:
            seen[rgb] = one(rgb)
        return seen[rgb]

    out = Image.new("RGB", image.size)
    out.putdata([cached(p) for p in image.getdata()])
    return out


def side_by_side(image, kinds):
    panels = [("as drawn", image)] + [(k, simulate(image, MATRICES[k])) for k in kinds]
    gap, caption = 8, 16
    w, h = image.size
    sheet = Image.new("RGB", (len(panels) * w + (len(panels) - 1) * gap, h + caption),
                      (32, 32, 32))
    draw = ImageDraw.Draw(sheet)
    for i, (name, panel) in enumerate(panels):
        x = i * (w + gap)
        sheet.paste(panel, (x, 0))
        draw.text((x + 4, h + 3), name, fill=(230, 230, 230))
    return sheet


def main():
    args = sys.argv[1:]
    every = "--all" in args
    args = [a for a in args if a != "--all"]
    if len(args) < 2:
        sys.exit(__doc__)
    out, pictures = args[0], args[1:]
    kinds = ["protanopia", "deuteranopia"] + (["tritanopia"] if every else [])
    os.makedirs(out, exist_ok=True)
    for path in pictures:
        image = Image.open(path).convert("RGB")
        name = os.path.splitext(os.path.basename(path))[0]
        target = os.path.join(out, name + "-vision.png")
        side_by_side(image, kinds).save(target)
        print(target)


if __name__ == "__main__":
    main()
