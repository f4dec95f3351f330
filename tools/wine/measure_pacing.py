#!/usr/bin/env python3
"""Measures the Windows program's pacing under wine on a private Xvfb display, and in the same run
the Qt build's with tools/measure_pacing.py, so that both figures see the same machine load.

usage: measure_pacing.py BUILD_WIN_DIR [--qt BUILD/tassik] [--frames N] [--cpu-seconds S]
                         [--play] [--display :48] [--qt-display :49]

tassik.exe runs with TASSIK_FRAME_LOG naming a scratch file (the shell writes the start of every
frame there, in monotonic microseconds), on the title screen for S seconds to measure its share
of a core, then, as a player would, picks each Game Speed from the menu bar with the keyboard
(F10, as Windows opens it) and collects N frame periods at each (with --play in level 1,
started with F2). Game > Exit Game ends it, with exit code 0. The share of a core is given for
the game's own process and for every process of the wine prefix together (the wine server
passes the window system's messages, so part of the work is done there).

Needs the Debian packages xvfb and xdotool, and wine.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from measure_pacing import SPEEDS, percentile  # noqa: E402


def process_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def prefix_processes(prefix):
    """Every process running in the wine prefix (the game, the wine server, wine's services)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                env = f.read().split(b"\0")
        except OSError:
            continue
        if ("WINEPREFIX=" + prefix).encode() in env:
            pids.append(int(entry))
    # The wine server is started by the first program and has the prefix as its setting too;
    # where it does not, find it by its socket folder, named after the prefix's inode.
    st = os.stat(prefix)
    tag = "server-%x-%x" % (st.st_dev, st.st_ino)
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) not in pids:
            try:
                if os.readlink("/proc/%s/cwd" % entry).endswith(tag):
                    pids.append(int(entry))
            except OSError:
                pass
    return pids


def process_name(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return "?"


def ticks(pids):
    total = 0
    for pid in pids:
        try:
            total += process_ticks(pid)
        except OSError:
            pass
    return total


class WineSession:
    SCREEN = "1280x1024x24"

    def __init__(self, build, log_path, display):
        self.display = display
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", self.SCREEN,
                                      "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=display, TASSIK_FRAME_LOG=log_path)
        for _ in range(200):
            if self.xdo("getdisplaygeometry").returncode == 0:
                break
            time.sleep(0.05)
        self.wine_run = os.path.join(build, "wine-run")
        subprocess.run([self.wine_run, "--prefix-ready"], env=self.env, check=True)
        settings = subprocess.run([self.wine_run, "--env"], env=self.env, capture_output=True,
                                  text=True).stdout
        self.prefix = dict(line.split("=", 1) for line in settings.splitlines())["WINEPREFIX"]
        self.errors = tempfile.TemporaryFile()
        # wine-run and wine exec into the Windows process, so this pid is the game's.
        self.game = subprocess.Popen([self.wine_run, os.path.join(build, "tassik.exe")],
                                     env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=self.errors, stderr=self.errors)
        self.wid = self.wait_window("Tassik")
        self.xdo("windowfocus", "--sync", self.wid)
        time.sleep(1.0)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def wait_window(self, name, timeout=30.0):
        end = time.time() + timeout
        while time.time() < end:
            if self.game.poll() is not None:
                self.errors.seek(0)
                raise RuntimeError("tassik.exe exited with code %s: %s" % (
                    self.game.returncode, self.errors.read().decode(errors="replace")))
            ids = self.xdo("search", "--onlyvisible", "--name", "^%s$" % name).stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        raise RuntimeError("no window named %r" % name)

    def keys(self, *names):
        for k in names:
            self.xdo("key", k)
            time.sleep(0.2)

    def close(self):
        if self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(5)
            except subprocess.TimeoutExpired:
                self.game.kill()
        subprocess.run([self.wine_run, "--kill"], env=self.env)
        self.xvfb.terminate()
        self.xvfb.wait(5)


def measure_wine(args):
    with tempfile.NamedTemporaryFile(prefix="tassik-win-frames-", suffix=".log",
                                     delete=False) as f:
        log_path = f.name
    s = WineSession(os.path.abspath(args.build), log_path, args.display)
    marks = []
    try:
        hz = os.sysconf("SC_CLK_TCK")
        everyone = prefix_processes(s.prefix)
        names = sorted(process_name(pid) for pid in everyone)
        g0, a0, t0 = ticks([s.game.pid]), ticks(everyone), time.monotonic()
        time.sleep(args.cpu_seconds)
        elapsed = time.monotonic() - t0
        game_cpu = 100.0 * (ticks([s.game.pid]) - g0) / hz / elapsed
        all_cpu = 100.0 * (ticks(everyone) - a0) / hz / elapsed
        if args.play:
            s.keys("F2")
            time.sleep(0.5)
        for name, index, budget in SPEEDS:
            # F10 lights Game; Right moves to Options, Down opens it on its first entry, Game
            # Speed, whose submenu Right opens on Normal.
            s.keys("F10", "Right", "Down", "Right", *(["Down"] * index), "Return")
            time.sleep(1.0)  # until the menus have closed
            start = time.monotonic()
            time.sleep(args.frames * (budget + 1) / 1000.0 * 1.5 + 0.3)
            marks.append((name, budget, start, time.monotonic()))
        s.keys("F10", "Down", "Up", "Return")  # Game, from New Game up round to Exit Game
        try:
            code = s.game.wait(10)
        except subprocess.TimeoutExpired:
            code = None
    finally:
        s.close()

    with open(log_path) as f:
        stamps = [int(line) / 1000.0 for line in f if line.strip()]
    os.remove(log_path)
    print("tassik.exe under wine: title screen at Normal speed: %.1f%% of one core for the game's "
          "process, %.1f%% for all of the prefix's processes (%s), over %.0f s"
          % (game_cpu, all_cpu, ", ".join(names), args.cpu_seconds))
    print("frames measured on the %s" % ("level 1 field" if args.play else "title screen"))
    ok = True
    for name, budget, start, end in marks:
        inside = [t for t in stamps if start * 1000.0 <= t <= end * 1000.0]
        periods = [b - a for a, b in zip(inside, inside[1:])][: args.frames]
        if len(periods) < args.frames:
            print("%-12s only %d frames logged" % (name, len(periods)))
            ok = False
            if len(periods) < 2:
                continue
        print("%-12s budget %2d ms: %d periods, mean %.3f ms, median %.3f ms, p99 %.3f ms, "
              "min %.3f, max %.3f" % (name, budget, len(periods), statistics.mean(periods),
                                      statistics.median(periods), percentile(periods, 99),
                                      min(periods), max(periods)))
    print("exit code after Game > Exit Game:", code)
    return ok and code == 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", help="the Windows build folder (tassik.exe, wine-run)")
    ap.add_argument("--qt", help="the Qt build's tassik, measured first in the same run")
    ap.add_argument("--frames", type=int, default=200)
    ap.add_argument("--cpu-seconds", type=float, default=10.0)
    ap.add_argument("--play", action="store_true", help="measure the frames of level 1")
    ap.add_argument("--display", default=":48", help="the X display for tassik.exe")
    ap.add_argument("--qt-display", default=":49", help="the X display for the Qt build")
    args = ap.parse_args()
    ok = True
    if args.qt:
        command = [sys.executable, os.path.join(os.path.dirname(HERE), "measure_pacing.py"),
                   args.qt, "--frames", str(args.frames), "--cpu-seconds", str(args.cpu_seconds),
                   "--display", args.qt_display]
        if args.play:
            command.append("--play")
        print("Qt build:", flush=True)
        ok = subprocess.run(command).returncode == 0
        print(flush=True)
    ok = measure_wine(args) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
