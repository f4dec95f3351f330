#!/usr/bin/env python3
"""Checks full screen in the real game under a private Xvfb display.

usage: check_fullscreen.py BINARY [--screen WxH] [--shot FILE.png]

Starts the game on a screen of the given size (1920x1080 unless --screen says otherwise),
starts level 1 with F2 and presses F11, as a player would. Then, from a picture of the whole
screen: the window covers the screen; below the menu bar the field is enlarged by the largest
whole number that fits, centred, every game pixel an even square of one colour, black all
round. F11 again must give the window back at its size before. Ends through Game > Exit Game
and checks that the game exits with code 0. With --shot the full-screen picture is kept as PNG.

Needs the Debian packages xvfb, xdotool, x11-apps and netpbm. Exits 0 when everything holds.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

from autoplay import parse_ppm
from measure_pacing import MENU_X, Session

FIELD_W, FIELD_H = 512, 384


def grab_root(session):
    xwd = subprocess.run(["xwd", "-root", "-silent"], env=session.env, capture_output=True,
                         check=True).stdout
    return subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout


def geometry(session):
    out = session.xdo("getwindowgeometry", session.wid).stdout
    pos = out.split("Position:")[1].split()[0].split(",")
    size = out.split("Geometry:")[1].split()[0].split("x")
    return int(pos[0]), int(pos[1]), int(size[0]), int(size[1])


def check_picture(w, h, data):
    """The problems with a full-screen picture (none when it is right), the enlargement and
    the picture's top-left corner."""
    row = lambda y: data[3 * w * y:3 * w * (y + 1)]
    black_row = bytes(3 * w)
    # The menu bar ends at the first black row; from there down it is the game's.
    top = next((y for y in range(h) if row(y) == black_row), None)
    if top is None or top > 100:
        return ["no black below the menu bar"], 0, None
    n = min(w // FIELD_W, (h - top) // FIELD_H)
    pw, ph = FIELD_W * n, FIELD_H * n
    left, ptop = (w - pw) // 2, top + (h - top - ph) // 2
    problems = []
    if n < 1:
        return ["the screen is smaller than the field"], 0, None
    # Black all round: above, below, and beside the picture.
    for y in list(range(top, ptop)) + list(range(ptop + ph, h)):
        if row(y) != black_row:
            problems.append("row %d outside the picture is not black" % y)
            break
    for y in range(ptop, ptop + ph):
        r = row(y)
        if r[:3 * left] != bytes(3 * left) or r[3 * (left + pw):] != bytes(3 * (w - left - pw)):
            problems.append("row %d has colour beside the picture" % y)
            break
    # Every game pixel an n by n square: each row of a block repeats the block's first row,
    # and each run of n pixels in it is one colour.
    for by in range(FIELD_H):
        first = row(ptop + by * n)[3 * left:3 * (left + pw)]
        if any(row(ptop + by * n + k)[3 * left:3 * (left + pw)] != first for k in range(1, n)):
            problems.append("game row %d is not %d even rows" % (by, n))
            break
        if any(first[3 * n * bx:3 * n * (bx + 1)] != first[3 * n * bx:3 * n * bx + 3] * n
               for bx in range(FIELD_W)):
            problems.append("game row %d has a pixel that is not %d even columns" % (by, n))
            break
    # The picture's own edges are the field's, not black: the enlargement is the largest.
    edges = [row(ptop)[3 * left:3 * (left + pw)], row(ptop + ph - 1)[3 * left:3 * (left + pw)]]
    if any(e == bytes(len(e)) for e in edges):
        problems.append("the field does not reach the edges of a %dx picture" % n)
    return problems, n, (left, ptop)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--screen", default="1920x1080")
    ap.add_argument("--shot")
    args = ap.parse_args()
    missing = [t for t in ("Xvfb", "xdotool", "xwd", "xwdtopnm") if not shutil.which(t)]
    if missing:
        print("missing tools: %s (apt-get install xvfb xdotool x11-apps netpbm)" % " ".join(missing))
        return 2
    sw, sh = (int(v) for v in args.screen.split("x"))
    Session.SCREEN = args.screen + "x24"
    s = Session(os.path.abspath(args.binary), os.devnull)
    failures = []
    try:
        before = geometry(s)
        s.keys("F2")
        time.sleep(1.0)
        s.keys("F11")
        time.sleep(1.5)
        full = geometry(s)
        if full != (0, 0, sw, sh):
            failures.append("full screen window at %s, not (0, 0, %d, %d)" % (full, sw, sh))
        raw = grab_root(s)
        picture = parse_ppm(raw)
        w, h = picture.w, picture.h
        problems, n, corner = check_picture(w, h, picture.data)
        failures += problems
        if not problems:
            print("full screen %dx%d: the field at %dx, its corner at %s" % (w, h, n, corner))
        if args.shot:
            with open(args.shot, "wb") as out:
                subprocess.run(["pnmtopng"], input=raw, stdout=out, check=True)
            print("saved", args.shot)
        s.keys("F11")
        time.sleep(1.0)
        after = geometry(s)
        if after[2:] != before[2:]:
            failures.append("after F11 again the window is %s, before it was %s" % (after, before))
        s.open_menu(MENU_X["Game"])
        s.keys("Up", "Return")
        try:
            code = s.game.wait(5)
        except subprocess.TimeoutExpired:
            code = None
        if code != 0:
            failures.append("exit code after Game > Exit Game: %s" % code)
    finally:
        s.close()
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
