#!/usr/bin/env python3
"""The real tassik.exe under wine, in an X server of its own, played as a player would.

usage: smoke.py --exe tassik.exe --post tassik_win_post.exe --wine-run WINE_RUN [--shots DIR]

The title; How To Play (F1) and its OK button; F2 to level 1, which then moves by itself;
a walk with an arrow held; Shift and Ctrl held, their repeats posted as the keyboard driver
posts them (bit 30 set; neither wine nor SendInput repeats a modifier), each repeat reaching
the game as a key-down; a menu opened by a click (letting go of a held key), the bar opened
by a lone Alt and by F10, each holding the frames (no frame logged, two pictures seconds apart
the same) until it closes; Options > Window Size > 2x giving a client area of 1024 by 768;
Game > Exit Game ending the program with status 0.

With --shots the pictures of the game at 1x, at 2x and with a menu open are written there
as PNG (popups taken one by one and pasted, since wine's popups are black in a picture of
the whole screen).

Wine runs in the build's own prefix (WINE_RUN --env). Needs Xvfb, xdotool, x11-apps
(xwd, xwininfo) and netpbm. Exits 0 when everything holds.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

# Where the menu bar's titles lie in the window at 1x (the bar is the window's first row).
GAME_MENU = (18, 9)
OPTIONS_MENU = (62, 9)


def wine_env(wine_run):
    out = subprocess.run([wine_run, "--env"], capture_output=True, text=True, check=True).stdout
    env = dict(os.environ)
    for line in out.splitlines():
        name, _, value = line.partition("=")
        env[name] = value
    return env


def start_xvfb(env):
    """An X server on the first free display of :41 .. :45, else wherever Xvfb finds room."""
    for n in range(41, 46):
        if os.path.exists("/tmp/.X%d-lock" % n):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = ":%d" % n
        for _ in range(100):
            if server.poll() is not None:
                break
            if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                              env=dict(env, DISPLAY=display)).returncode == 0:
                return server, display
            time.sleep(0.05)
        if server.poll() is None:
            server.kill()
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.read(read, 16).decode().strip()
    os.close(read)
    return server, display


def parse_ppm(raw):
    parts, pos = [], 0
    while len(parts) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not raw[end:end + 1].isspace():
            end += 1
        parts.append(raw[pos:end])
        pos = end
    pos += 1
    w, h = int(parts[1]), int(parts[2])
    return w, h, raw[pos:pos + 3 * w * h]


class Game:
    def __init__(self, args, workdir):
        self.args = args
        self.env = wine_env(args.wine_run)
        self.xvfb, display = start_xvfb(self.env)
        self.env["DISPLAY"] = display
        self.key_log = os.path.join(workdir, "keys.log")
        self.frame_log = os.path.join(workdir, "frames.log")
        self.env["TASSIK_KEY_LOG"] = self.key_log
        self.env["TASSIK_FRAME_LOG"] = self.frame_log
        self.errors = tempfile.TemporaryFile()
        self.game = subprocess.Popen([args.wine_run, args.exe], env=self.env,
                                     stdin=subprocess.DEVNULL, stdout=self.errors,
                                     stderr=self.errors)
        self.wid = self.wait_window("Tassik")
        self.xdo("windowfocus", "--sync", self.wid)
        time.sleep(0.5)

    def close(self):
        if self.game.poll() is None:
            subprocess.run([self.args.wine_run, "--kill"], env=self.env, capture_output=True)
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                self.game.kill()
        self.xvfb.terminate()
        self.xvfb.wait()

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def wait_window(self, name, timeout=30.0):
        end = time.time() + timeout
        while time.time() < end:
            if self.game.poll() is not None:
                self.errors.seek(0)
                raise RuntimeError("the game exited with status %s: %s" % (
                    self.game.returncode, self.errors.read().decode(errors="replace")))
            ids = self.xdo("search", "--onlyvisible", "--name", "^%s$" % name).stdout.split()
            if ids:
                return ids[0]
            time.sleep(0.2)
        raise RuntimeError("no window named %r" % name)

    def keys(self, *names):
        for k in names:
            self.xdo("key", k)
            time.sleep(0.2)

    def click(self, where):
        self.xdo("mousemove", "--window", self.wid, str(where[0]), str(where[1]))
        self.xdo("click", "1")
        time.sleep(0.6)

    def post(self, *args):
        return subprocess.run([self.args.wine_run, self.args.post, *map(str, args)],
                              env=self.env, capture_output=True, text=True, timeout=60).stdout

    def shot(self, wid=None):
        xwd = subprocess.run(["xwd", "-silent", "-id", wid or self.wid], env=self.env,
                             capture_output=True, check=True).stdout
        return parse_ppm(subprocess.run(["xwdtopnm"], input=xwd, capture_output=True,
                                        check=True).stdout)

    def geometry(self, wid):
        out = subprocess.run(["xwininfo", "-id", wid], env=self.env, capture_output=True,
                             text=True).stdout
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                value("Height"), "IsViewable" in out)

    def popups(self):
        """The mapped windows beside the game's own: wine's popup menus."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                             capture_output=True, text=True).stdout
        found = []
        for wid in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M):
            if int(wid, 16) == int(self.wid):
                continue
            x, y, w, h, viewable = self.geometry(wid)
            if viewable and w > 8 and h > 8:
                found.append((wid, x, y))
        return found

    def frames(self):
        try:
            with open(self.frame_log) as f:
                return sum(1 for _ in f)
        except FileNotFoundError:
            return 0

    def key_events(self):
        try:
            with open(self.key_log) as f:
                return [tuple(line.split()[:2]) for line in f]
        except FileNotFoundError:
            return []


def save_png(path, w, h, data):
    ppm = b"P6\n%d %d\n255\n" % (w, h) + data
    png = subprocess.run(["pnmtopng"], input=ppm, capture_output=True, check=True).stdout
    with open(path, "wb") as f:
        f.write(png)


def composed(game):
    """The game window with its open popups pasted where they lie."""
    gx, gy, gw, gh, _ = game.geometry(game.wid)
    parts = [(gx, gy, game.shot())]
    for wid, x, y in game.popups():
        parts.append((x, y, game.shot(wid)))
    left = min(x for x, _, _ in parts)
    top = min(y for _, y, _ in parts)
    right = max(x + p[0] for x, _, p in parts)
    bottom = max(y + p[1] for _, y, p in parts)
    w, h = right - left, bottom - top
    canvas = bytearray(3 * w * h)
    for x, y, (pw, ph, data) in parts:
        for row in range(ph):
            at = 3 * ((y - top + row) * w + (x - left))
            canvas[at:at + 3 * pw] = data[3 * pw * row:3 * pw * (row + 1)]
    return w, h, bytes(canvas)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--post", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--shots")
    args = parser.parse_args()
    problems = []

    def check(ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            problems.append(what)

    def held(game, what):
        """Frames stand still while a menu is open; the timers' work does not show."""
        time.sleep(0.5)
        before, picture = game.frames(), game.shot()
        time.sleep(2.5)
        check(game.frames() == before and game.shot() == picture,
              what + ": no frame for 2.5 s, the picture unchanged")

    with tempfile.TemporaryDirectory() as workdir:
        game = Game(args, workdir)
        try:
            w, h, title = game.shot()
            check(w == 512 and h > 384, "the window is 512 wide with the menu bar above 384 "
                  "rows of the game (%dx%d)" % (w, h))
            check(len(set(title[i:i + 3] for i in range(0, len(title), 3 * 97))) > 20,
                  "the title screen shows a picture")

            # F1: How To Play, a small window with a real push button, which hides it.
            game.keys("F1")
            helper = game.wait_window("How To Play", 5)
            hx, hy, hw, hh, _ = game.geometry(helper)
            hw_, hh_, help_picture = game.shot(helper)
            if args.shots:
                save_png(os.path.join(args.shots, "win-how-to-play.png"), hw_, hh_, help_picture)
            # The OK button's place in the window's design (81 by 25 at 192, 392).
            game.xdo("mousemove", "--window", helper, str(192 + 40), str(392 + 12))
            game.xdo("click", "1")
            end = time.time() + 5
            while time.time() < end and game.geometry(helper)[4]:
                time.sleep(0.1)
            check(not game.geometry(helper)[4], "How To Play's OK button hides it")

            # Escape, and Return, close it too: the main window keeps the keyboard meanwhile.
            game.xdo("windowfocus", "--sync", game.wid)
            for key in ("Escape", "Return"):
                game.keys("F1")
                end = time.time() + 5
                while time.time() < end and not game.geometry(helper)[4]:
                    time.sleep(0.1)
                game.keys(key)
                end = time.time() + 5
                while time.time() < end and game.geometry(helper)[4]:
                    time.sleep(0.1)
                check(not game.geometry(helper)[4], "%s closes How To Play" % key)

            game.xdo("windowfocus", "--sync", game.wid)
            game.keys("F2")
            time.sleep(0.4)
            a = game.shot()
            time.sleep(1.0)
            b = game.shot()
            check(a != b and game.frames() > 50, "F2 starts level 1, which runs by itself")
            if args.shots:
                save_png(os.path.join(args.shots, "win-level1-1x.png"), *a)

            game.xdo("keydown", "Right")
            time.sleep(1.2)
            game.xdo("keyup", "Right")
            time.sleep(0.3)
            events = game.key_events()
            check(events.count(("down", "39")) >= 1 and ("up", "39") in events,
                  "a walk: Right goes down and up (%d key-downs)" % events.count(("down", "39")))

            for vk in (16, 17):
                start = len(game.key_events())
                game.post("down", vk, *sum((("wait", 40, "repeat", vk) for _ in range(5)), ()),
                          "wait", 40, "up", vk)
                time.sleep(0.5)
                events = game.key_events()[start:]
                check(events == [("down", str(vk))] * 6 + [("up", str(vk))],
                      "held key %d: the first press and five repeats are key-downs, then one "
                      "key-up (%s)" % (vk, " ".join(e[0] for e in events)))

            # A key held when a menu opens goes up: the menu has the keyboard now.
            game.post("down", 39)
            time.sleep(0.3)
            start = len(game.key_events())
            game.click(GAME_MENU)
            check(len(game.popups()) == 1, "a click on Game opens its menu")
            check(("up", "39") in game.key_events()[start:], "the open menu lets go of a held key")
            held(game, "menu opened by a click")
            if args.shots:
                save_png(os.path.join(args.shots, "win-menu-game.png"), *composed(game))
            game.keys("Escape", "Escape")
            time.sleep(0.3)
            before = game.frames()
            time.sleep(1.5)
            check(game.frames() > before, "with the menu closed the frames run again")

            game.keys("alt")
            held(game, "menu bar opened by a lone Alt")
            game.keys("Escape")
            time.sleep(0.3)
            before = game.frames()
            time.sleep(1.0)
            check(game.frames() > before, "after Alt and Escape the frames run again")

            game.keys("F10")
            held(game, "menu bar opened by F10")
            game.keys("Down")
            check(len(game.popups()) == 1, "F10 then Down opens the Game menu")
            game.keys("Escape", "Escape", "Escape")
            time.sleep(0.3)
            before = game.frames()
            time.sleep(1.5)
            check(game.frames() > before, "after F10 and Escape the frames run again")

            game.keys("F2")  # a fresh level behind the next menu
            time.sleep(0.3)
            game.click(OPTIONS_MENU)
            game.keys("Down", "Down", "Down", "Down", "Right", "Down")
            time.sleep(0.5)
            check(len(game.popups()) == 2, "Options > Window Size opens its submenu")
            if args.shots:
                save_png(os.path.join(args.shots, "win-menu-window-size.png"), *composed(game))
            game.keys("Return")
            time.sleep(1.0)
            client = game.post("client").split()
            check(client == ["1024", "768"], "Window Size 2x: a client area of 1024x768 (%s)" %
                  "x".join(client))
            w, h, big = game.shot()
            check(w == 1024, "the window is 1024 wide at 2x")
            if args.shots:
                game.keys("F2")
                time.sleep(0.3)
                save_png(os.path.join(args.shots, "win-level1-2x.png"), *game.shot())

            game.click(GAME_MENU)
            game.keys("Down", "Down", "Down", "Return")
            try:
                status = game.game.wait(20)
            except subprocess.TimeoutExpired:
                status = None
            check(status == 0, "Game > Exit Game ends the program with status 0 (%s)" % status)
        except Exception as e:  # report and clean up, whatever broke
            problems.append(str(e))
            print("FAIL  " + str(e), flush=True)
        finally:
            game.close()
    if problems:
        print("%d problem(s)" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
