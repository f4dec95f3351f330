#!/usr/bin/env python3
"""Measures what the window's size costs the real game, all in one run.

usage: measure_scaling.py BINARY [--screen WxH] [--seconds S] [--sizes 1x,3x,full]

Starts the game on a private Xvfb display (3840x2160 unless --screen says otherwise), picks
Options > Game Speed > The Fastest with the keyboard, as a player would, then for every size
asked for: picks it (Options > Window Size, or F11 for full screen), starts level 1 afresh
with F2, and reads the share of one core the game took over S seconds from /proc. The X
server's share over the same seconds is printed beside it, since a bigger picture is work for
the server too. Ends through Game > Exit Game.

Needs the Debian packages xvfb and xdotool.
"""
import argparse
import os
import shutil
import sys
import time

from measure_pacing import MENU_X, Session


def cpu_of(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def pick(s, menu, *keys):
    s.open_menu(MENU_X[menu])
    s.keys(*keys)
    time.sleep(0.3)


def choose_size(s, size):
    if size == "full":
        s.keys("F11")
    else:
        # Options > Window Size (the fourth entry) > 1x, 2x or 3x.
        pick(s, "Options", "Down", "Down", "Down", "Down", "Right",
             *(["Down"] * (int(size[0]) - 1)), "Return")
    time.sleep(0.8)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--screen", default="3840x2160")
    ap.add_argument("--seconds", type=float, default=8.0)
    ap.add_argument("--sizes", default="1x,3x,full")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("missing %s (apt-get install xvfb xdotool)" % tool)
            return 2

    Session.SCREEN = args.screen + "x24"
    s = Session(os.path.abspath(args.binary), os.devnull)
    rows = []
    try:
        pick(s, "Options", "Down", "Right", "Down", "Down", "Return")  # The Fastest
        for size in args.sizes.split(","):
            choose_size(s, size)
            s.keys("F2")
            time.sleep(0.5)
            geometry = s.xdo("getwindowgeometry", s.wid).stdout.split("Geometry:")[-1].strip()
            g0, x0, t0 = s.cpu_seconds(), cpu_of(s.xvfb.pid), time.monotonic()
            time.sleep(args.seconds)
            dt = time.monotonic() - t0
            rows.append((size, geometry, 100.0 * (s.cpu_seconds() - g0) / dt,
                         100.0 * (cpu_of(s.xvfb.pid) - x0) / dt))
            if size == "full":
                choose_size(s, "full")  # back to the window
        pick(s, "Game", "Up", "Return")
        try:
            code = s.game.wait(5)
        except Exception:
            code = None
    finally:
        s.close()

    print("screen %s, The Fastest, level 1, %.0f s each" % (args.screen, args.seconds))
    print("%-6s %-11s %8s %8s" % ("size", "window", "game", "Xvfb"))
    for size, geometry, game, server in rows:
        print("%-6s %-11s %7.1f%% %7.1f%%" % (size, geometry, game, server))
    by = {r[0]: r[2] for r in rows}
    if "1x" in by and "3x" in by and by["1x"] > 0:
        print("3x : 1x = %.2f" % (by["3x"] / by["1x"]))
    print("exit code after Game > Exit Game:", code)
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
