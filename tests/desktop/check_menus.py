#!/usr/bin/env python3
"""The real game goes on after its menus and small windows, worked by mouse and keyboard as a
player works them, under a private Xvfb screen.

usage: check_menus.py BINARY

Each way below ends with the game's own keys: F2 must start a level whose enemies move, and
F10 must open a menu that Escape closes. Exits 0 when every way holds."""
import hashlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

MENU_X = {"Game": 27, "Options": 83, "Help": 135}  # the menu bar's titles at 1x, y = 8


def field(game):
    """A fingerprint of the playfield's picture as the X server shows it."""
    xwd = subprocess.run(["xwd", "-id", game.wid, "-silent"], env=game.screen.env,
                         capture_output=True, check=True).stdout
    return hashlib.sha1(xwd).hexdigest()


def popups(game):
    """The menus open on the screen: visible windows of the game's but its main one and
    its two small windows."""
    ids = set(game.screen.xdo("search", "--onlyvisible", "--pid", game.proc.pid).stdout.split())
    named = set()
    for name in ("Tassik", "How To Play", "About: TASSIK"):
        named |= set(game.screen.xdo("search", "--onlyvisible", "--name", "^%s$" % name)
                     .stdout.split())
    return ids - named


def help_ok(game):
    """A click on the OK button of How To Play, which closes it."""
    game.click(232, 404, wid=game.window("How To Play"))


def mouse_menu_escape(game):
    """A click on Options in the menu bar, then Escape."""
    game.click(MENU_X["Options"], 8, pause=0.5)
    game.key("Escape", pause=0.5)


# The ways, each a list of steps taken on a freshly started game.
WAYS = {
    # The X focus falls to the root window when the small window closes; the click on the
    # menu bar gives it back to the main window with Qt's menu bar as its focus.
    "F1, OK clicked, Options clicked, Escape": [
        lambda g: g.key("F1", pause=0.6), help_ok, mouse_menu_escape],
    "Options clicked, Escape": [mouse_menu_escape],
    "F10, Escape, Escape": [lambda g: g.key("F10", "Escape", "Escape", pause=0.4)],
}


def play_goes_on(game):
    """The problems with the game's keys after the way, none when they work."""
    problems = []
    game.key("F2", pause=0.8)
    before = field(game)
    if not xsession.until(lambda: field(game) != before, 30.0):
        problems.append("after F2 nothing moves")
    game.key("F10", pause=0.3)
    if not xsession.until(lambda: popups(game), 30.0):
        problems.append("F10 opens no menu")
    game.key("Escape", "Escape", pause=0.3)
    if not xsession.until(lambda: not popups(game), 30.0):
        problems.append("Escape leaves a menu open")
    before = field(game)
    if not xsession.until(lambda: field(game) != before, 30.0):
        problems.append("after the menu nothing moves")
    return problems


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    binary = os.path.abspath(argv[0])
    failed = 0
    with xsession.Screen() as screen:
        for name, steps in WAYS.items():
            game = xsession.Game(screen, binary)
            try:
                for step in steps:
                    step(game)
                problems = play_goes_on(game)
            finally:
                game.close()
            print(("ok   " if not problems else "FAIL ") + name +
                  ("" if not problems else ": " + "; ".join(problems)))
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    xsession.run(main)
