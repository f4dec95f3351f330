#!/usr/bin/env python3
"""Measures the real game's pacing under a private Xvfb display.

usage: measure_pacing.py BINARY [--frames N] [--cpu-seconds S] [--play] [--display :N]

Starts the game with TASSIK_FRAME_LOG pointing at a scratch file (the shell then writes the
monotonic time in microseconds at the start of every frame), measures the share of one core
the title screen takes at Normal speed, then picks each Game Speed from the menu with the
keyboard, as a player would, and collects N frame periods at each (on the title screen, or
with --play in level 1, started with F2 after the CPU measurement). Ends the game through
Game > Exit Game and checks that it exits with code 0. Prints mean, median and 99th
percentile of the frame periods per speed.

Needs the Debian packages xvfb and xdotool.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SPEEDS = [("Normal", 0, 40), ("Faster", 1, 25), ("The Fastest", 2, 10)]


def start_xvfb(n, screen):
    """An Xvfb server on display n, or None if it did not come up there (another server has
    the number: several of these may start at once on a shared machine). The server writes
    its number to a pipe once it takes connections."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", ":%d" % n, "-displayfd", str(write), "-screen", "0",
                               screen, "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read, "rb") as pipe:
        said = pipe.read()  # until the server writes its number and lets go, or ends
    if said.strip() == str(n).encode():
        return server
    server.wait(10)
    return None


class Session:
    SCREEN = "1280x1024x24"

    def __init__(self, binary, log_path, display=None):
        # A display number of its own, from one that depends on the process, so that runs
        # started together do not all try the same one.
        first = 150 + os.getpid() % 100
        numbers = [int(display[1:])] if display else list(range(first, 250)) + list(range(150, first))
        self.xvfb = None
        for n in numbers:
            if not display and (os.path.exists("/tmp/.X11-unix/X%d" % n) or
                                os.path.exists("/tmp/.X%d-lock" % n)):
                continue
            self.xvfb = start_xvfb(n, self.SCREEN)
            if self.xvfb is not None:
                self.display = ":%d" % n
                break
        if self.xvfb is None:
            raise RuntimeError("no free X display for Xvfb")
        runtime = os.path.join(tempfile.gettempdir(), "tassik-measure-xdg")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=runtime, TASSIK_FRAME_LOG=log_path)
        self.errors = tempfile.TemporaryFile()
        self.game = subprocess.Popen([binary], env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=self.errors, stderr=self.errors)
        try:
            self.wid = self.wait_window("Tassik")
        except RuntimeError:
            self.close()
            raise
        self.xdo("windowfocus", "--sync", self.wid)
        time.sleep(0.5)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def wait_window(self, name, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if self.game.poll() is not None:
                self.errors.seek(0)
                raise RuntimeError("the game exited with code %s: %s" %
                                   (self.game.returncode, self.errors.read().decode(errors="replace")))
            ids = self.xdo("search", "--onlyvisible", "--name", "^%s$" % name).stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        raise RuntimeError("no window named %r" % name)

    def keys(self, *names):
        for k in names:
            self.xdo("key", k)
            time.sleep(0.15)

    def open_menu(self, x):
        # The menu bar's titles lie in its first row; a click opens the popup without an
        # active entry, so the first Down selects the first entry.
        self.xdo("mousemove", "--window", self.wid, str(x), "8")
        self.xdo("click", "1")
        time.sleep(0.4)

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.game.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def close(self):
        if self.game.poll() is None:
            self.game.send_signal(signal.SIGTERM)
            try:
                self.game.wait(5)
            except subprocess.TimeoutExpired:
                self.game.kill()
        self.xvfb.terminate()
        self.xvfb.wait(5)


# Where the menu bar's titles lie at 1x: Game, Options, Help.
MENU_X = {"Game": 27, "Options": 83}


def percentile(values, p):
    s = sorted(values)
    k = min(len(s) - 1, max(0, int(round(p / 100.0 * (len(s) - 1)))))
    return s[k]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--frames", type=int, default=200)
    ap.add_argument("--cpu-seconds", type=float, default=10.0)
    ap.add_argument("--play", action="store_true", help="measure the frames of level 1")
    ap.add_argument("--display", help="the X display to start Xvfb on (a free one otherwise)")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("missing %s (apt-get install xvfb xdotool)" % tool)
            return 2

    with tempfile.NamedTemporaryFile(prefix="tassik-frames-", suffix=".log", delete=False) as f:
        log_path = f.name
    s = Session(os.path.abspath(args.binary), log_path, args.display)
    marks = []
    try:
        c0, t0 = s.cpu_seconds(), time.monotonic()
        time.sleep(args.cpu_seconds)
        cpu = 100.0 * (s.cpu_seconds() - c0) / (time.monotonic() - t0)

        if args.play:
            s.keys("F2")
            time.sleep(0.5)
        for name, index, budget in SPEEDS:
            s.open_menu(MENU_X["Options"])
            # Options > Game Speed > the index-th entry.
            s.keys("Down", "Right", *(["Down"] * index), "Return")
            time.sleep(0.3)  # let the menu close
            start = time.monotonic()
            time.sleep(args.frames * (budget + 1) / 1000.0 * 1.15 + 0.3)
            marks.append((name, budget, start, time.monotonic()))

        s.open_menu(MENU_X["Game"])
        s.keys("Up", "Return")  # from the top, Up wraps round to the last entry: Exit Game
        try:
            code = s.game.wait(5)
        except subprocess.TimeoutExpired:
            code = None
    finally:
        s.close()

    with open(log_path) as f:
        stamps = [int(line) / 1000.0 for line in f if line.strip()]
    os.remove(log_path)

    print("title screen at Normal speed: %.1f%% of one core over %.0f s" % (cpu, args.cpu_seconds))
    print("frames measured on the %s" % ("level 1 field" if args.play else "title screen"))
    for name, budget, start, end in marks:
        inside = [t for t in stamps if start * 1000.0 <= t <= end * 1000.0]
        periods = [b - a for a, b in zip(inside, inside[1:])][: args.frames]
        if len(periods) < args.frames:
            print("%-12s only %d frames logged" % (name, len(periods)))
            continue
        print("%-12s budget %2d ms: %d periods, mean %.3f ms, median %.3f ms, p99 %.3f ms, "
              "min %.3f, max %.3f" % (name, budget, len(periods), statistics.mean(periods),
                                      statistics.median(periods), percentile(periods, 99),
                                      min(periods), max(periods)))
    print("exit code after Game > Exit Game:", code)
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
