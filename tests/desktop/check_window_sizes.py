#!/usr/bin/env python3
"""Options > Window Size in the real game on a screen of a given size, under a private Xvfb
screen: the sizes whose window would not fit the screen are greyed and cannot be picked, the
largest that fits can, and its window lies on the screen.

usage: check_window_sizes.py BINARY [ARG] --screen WxH --fits N [--options-at X] [--shot PNG]

N is the largest of 1x, 2x and 3x that fits that screen. For the Windows build, BINARY is the
build's wine-run script and ARG the .exe, and the Options menu's title lies at --options-at 62
(Qt's at 83). --shot keeps the submenu's picture.
Exits 0 when everything holds."""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

SIZES = ["1x", "2x", "3x", "Full Screen"]


def picture(screen, wid):
    """width, height and RGB bytes of a window as the X server shows it."""
    xwd = subprocess.run(["xwd", "-id", wid, "-silent"], env=screen.env, capture_output=True,
                         check=True).stdout
    ppm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout
    # P6, then width, height, maxval, each followed by white space
    fields, pos = [], 2
    while len(fields) < 3:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(int(ppm[start:pos]))
    w, h, maxval = fields
    data = ppm[pos + 1:]
    if maxval > 255:  # two bytes a sample, high byte first
        data = data[0::2]
    return w, h, data, ppm


def rows_of_items(w, h, data):
    """The menu's rows of text from top to bottom, each 'highlighted', 'enabled' or 'greyed':
    text near black is enabled, lighter text greyed, and a row painted across the menu's
    width is the highlighted one."""
    px = lambda x, y: data[3 * (y * w + x):3 * (y * w + x) + 3]
    background = px(w - 4, h // 2)
    far = lambda p: max(abs(p[i] - background[i]) for i in range(3)) > 48
    bands, band = [], None
    for y in range(2, h - 2):
        ink = [px(x, y) for x in range(2, w - 2) if far(px(x, y))]
        if ink:
            band = band or {"top": y, "ink": [], "wide": 0}
            band["ink"] += ink
            band["wide"] = max(band["wide"], len(ink) / (w - 4))
        elif band:
            bands.append(band)
            band = None
    if band:
        bands.append(band)
    result = []
    for b in bands:
        if b["wide"] > 0.8:
            result.append(("highlighted", b["top"]))
            continue
        darkest = min(sum(p) / 3 for p in b["ink"])
        result.append(("enabled" if darkest < 100 else "greyed", b["top"]))
    return result


def popups(game):
    ids = game.screen.xdo("search", "--onlyvisible", "--pid", game.proc.pid).stdout.split()
    return [i for i in ids if i != game.wid]


def open_window_size(game, options_at):
    """Options, then Window Size (its fourth item), then its submenu: the open menus' windows."""
    game.click(options_at, 8, pause=0)
    if not xsession.until(lambda: popups(game), timeout=60):
        return []
    game.key("Down", "Down", "Down", "Down", "Right", pause=0)
    return xsession.until(lambda: len(popups(game)) >= 2 and popups(game), timeout=60)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="+")
    parser.add_argument("--screen", required=True)
    parser.add_argument("--fits", type=int, required=True)
    parser.add_argument("--options-at", type=int, default=83)
    parser.add_argument("--shot")
    args = parser.parse_args(argv)
    sw, sh = map(int, args.screen.split("x"))
    problems = []
    with xsession.Screen(args.screen) as screen:
        command = [os.path.abspath(args.binary[0])] + args.binary[1:]
        game = xsession.Game(screen, command[0], args=command[1:])
        try:
            menus = open_window_size(game, args.options_at)
            if not menus:
                print("FAIL the Window Size menu did not open")
                return 1
            # The submenu is the one opened last, right of the first.
            sub = max(menus, key=lambda i: game.geometry(i)[0])
            # Painted once two pictures in a row agree and show all four sizes.
            shot = xsession.steady(lambda: picture(screen, sub),
                                   lambda p: len(rows_of_items(*p[:3])) == len(SIZES))
            w, h, data, ppm = shot
            if args.shot:
                with open(args.shot, "wb") as f:
                    f.write(subprocess.run(["pnmtopng"], input=ppm, capture_output=True,
                                           check=True).stdout)
            rows = rows_of_items(w, h, data)
            states = [state for state, _ in rows]
            want = ["highlighted"] + ["enabled" if z <= args.fits else "greyed"
                                      for z in (2, 3)] + ["enabled"]
            print("rows of the Window Size menu:", ", ".join(
                "%s %s" % (name, state) for name, state in zip(SIZES, states)))
            if states != want:
                problems.append("the sizes show as %s, not %s" % (states, want))
            elif args.fits < 3:
                # A click on the first greyed size changes nothing.
                sx, sy, _, _ = game.geometry(sub)
                top = rows[args.fits][1]
                screen.xdo("mousemove", sx + w // 2, sy + top + 6)
                screen.xdo("click", "1")
            # The game reads its input in order: once the Escapes have shut every menu, the
            # click before them has had whatever effect it was going to have.
            game.key("Escape", "Escape", "Escape", pause=0)
            if xsession.until(lambda: popups(game), want=False, timeout=60):
                problems.append("the menus stayed open after Escape")
            if args.fits < 3:
                if game.geometry()[2] != 512:
                    problems.append("a click on greyed %dx resized the window to %s"
                                    % (args.fits + 1, game.geometry()))
            if not problems and args.fits > 1:
                # The largest that fits, by the keyboard: its window is on the screen whole.
                open_window_size(game, args.options_at)
                game.key(*["Down"] * (args.fits - 1), pause=0.3)
                game.key("Return", pause=0)
                # Resized, then moved onto the screen: two reads in a row that agree.
                x, y, ww, wh = xsession.steady(game.geometry, lambda g: g[2] != 512)
                print("window at %dx: %dx%d at %d,%d" % (args.fits, ww, wh, x, y))
                if ww != 512 * args.fits:
                    problems.append("%dx gave a window %d wide" % (args.fits, ww))
                if x < 0 or y < 0 or x + ww > sw or y + wh > sh:
                    problems.append("the %dx window runs off the %s screen" % (args.fits,
                                                                              args.screen))
            if not game.alive():
                problems.append("the game exited with code %s" % game.proc.returncode)
        finally:
            if os.path.basename(command[0]).startswith("wine-run"):
                subprocess.run([command[0], "--kill"], env=screen.env, capture_output=True)
            game.close()
    for p in problems:
        print("FAIL " + p)
    if not problems:
        print("ok   sizes up to %dx offered on %s" % (args.fits, args.screen))
    return 1 if problems else 0


if __name__ == "__main__":
    xsession.run(main)
