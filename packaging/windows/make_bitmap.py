#!/usr/bin/env python3
"""Paints the installer's side picture (the welcome and finish pages, 164 by 314 pixels, a
24-bit BMP as NSIS wants it) from the game's own pictures: the lawn of level 1 with the game's
icon on it.
    make_bitmap.py OUT.bmp GROUND.png ICON.png"""

import struct
import sys
import zlib

WIDTH, HEIGHT = 164, 314


def read_png(path):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGB or RGBA PNG, not interlaced."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlace")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) +
                     ((line[x * channels + 3],) if channels == 4 else (255,))
                     for x in range(width)])
        previous = line
    return width, height, rows


def main():
    out, ground_path, icon_path = sys.argv[1:4]
    gw, gh, ground = read_png(ground_path)
    iw, ih, icon = read_png(icon_path)
    # The lawn repeats without a seam, as it does on the playfield.
    picture = [[ground[y % gh][x % gw][:3] for x in range(WIDTH)] for y in range(HEIGHT)]
    left, top = (WIDTH - iw) // 2, 40
    for y in range(ih):
        for x in range(iw):
            r, g, b, a = icon[y][x]
            if a:
                under = picture[top + y][left + x]
                picture[top + y][left + x] = tuple((c * a + u * (255 - a)) // 255
                                                   for c, u in zip((r, g, b), under))
    row_bytes = (WIDTH * 3 + 3) & ~3
    pixels = b"".join(bytes(c for (r, g, b) in row for c in (b, g, r)).ljust(row_bytes, b"\0")
                      for row in reversed(picture))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835,
                       0, 0)
    with open(out, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    main()
