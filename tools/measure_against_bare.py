#!/usr/bin/env python3
"""The game beside bare programs that show its picture and carry the same duties, in one run.

usage: measure_against_bare.py BUILD [--seconds S] [--rounds R] [--starts K] [--displays :61,:62]
                               [--speeds Normal,The Fastest] [--sizes 1x,3x,full] [--plain-bare]
                               [--web BUILD_WEB_FOLDER] [--only qt|web]

Desktop: BUILD/tassik and BUILD/tassik-bare (tools/bare/bare_qt.cpp) run on two private
Xvfb screens of 3840x2160. First both are started K times, in turn, and the time from the
start of the process to its first painted picture is taken (each program writes that moment to
the file TASSIK_FIRST_PAINT names). Then for Normal and The Fastest, at 1x, 3x and full
screen: the game, on level 1 started afresh with F2 while Left and Ctrl are held, is measured
for S seconds (its share of one core, counted by perf stat, its resident memory at the end), then the
bare program at the same pacing (the frame budget + 1 ms) and size, started for the purpose,
with Left and Ctrl held as well (the X server's repeats wake every focused program alike),
which it takes and ignores. The bare program has a menu bar with three menus of the game's
shape and a counter drawn as text every frame, as the game has; with --plain-bare it is the
first bare program instead: the picture alone, given no keys.
Speeds and sizes are picked in the game's menus with the keyboard, as a player would.

Browser (with --web): the page of BUILD_WEB_FOLDER (Sound off: the bare page makes none) and
tools/bare/bare_page.html in headless
Chromium, served from 127.0.0.1, alternately, at Normal and The Fastest, at 1x and 3x; for
each the page's main-thread time per frame and the share of one core of all Chromium
processes together (R rounds in turn, medians). The bare page has the menu bar and the text
counter too and is given Left and Ctrl held like the game, with a listener that does nothing;
with --plain-bare it is the first bare page, no menus, no text, no keys.

Prints every figure and the ratio game : bare. Needs xvfb, xdotool and linux-perf (perf stat
counts the processor time); chromium for --web.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SPEEDS = [("Normal", 0, 40), ("The Fastest", 2, 10)]
SIZES = ["1x", "3x", "full"]
MENU_X = {"Game": 27, "Options": 83}


def busy_percent(pids, seconds):
    """The share of one core that the processes (all their threads) take over the next
    `seconds`, counted by the kernel to the nanosecond with perf's task clock: /proc's counts
    go in ticks of 10 ms, too coarse for a program that takes a few per cent."""
    t0 = time.monotonic()
    run = subprocess.run(["perf", "stat", "-e", "task-clock", "-x", ",", "-p",
                          ",".join(str(p) for p in pids), "--", "sleep", str(seconds)],
                         capture_output=True, text=True)
    wall = time.monotonic() - t0
    for line in run.stderr.splitlines():
        fields = line.split(",")
        if len(fields) > 2 and fields[2].startswith("task-clock"):
            if fields[0].startswith("<"):
                return 0.0  # not counted: nothing ran
            return 100.0 * float(fields[0]) / 1000.0 / wall
    raise RuntimeError("perf stat said: " + run.stderr.strip())


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Screen:
    def __init__(self, display):
        self.display = display
        self.server = subprocess.Popen(["Xvfb", display, "-screen", "0", "3840x2160x24",
                                        "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        runtime = os.path.join(tempfile.gettempdir(), "tassik-measure-xdg-" + display[1:])
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=runtime)
        for _ in range(200):
            if self.xdo("getdisplaygeometry").returncode == 0:
                return
            time.sleep(0.05)
        raise RuntimeError("Xvfb %s did not come up" % display)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def close(self):
        self.server.terminate()
        self.server.wait(5)


class Program:
    """One run of a program on a screen, with the moment of its first painted picture."""

    def __init__(self, screen, argv, title):
        self.screen = screen
        fd, self.first_file = tempfile.mkstemp(prefix="tassik-first-paint-")
        os.close(fd)
        os.remove(self.first_file)
        env = dict(screen.env, TASSIK_FIRST_PAINT=self.first_file)
        self.started = time.monotonic()
        self.proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.first_ms = self.wait_first_paint()
        self.wid = None
        end = time.time() + 10
        while time.time() < end and self.wid is None:
            ids = screen.xdo("search", "--onlyvisible", "--name", "^%s$" % title).stdout.split()
            self.wid = ids[-1] if ids else None
            time.sleep(0.05)
        if self.wid is None:
            self.close()
            raise RuntimeError("no window named %r" % title)
        screen.xdo("windowfocus", "--sync", self.wid)

    def wait_first_paint(self):
        end = time.monotonic() + 15
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise RuntimeError("%s exited with %s" % (self.proc.args[0], self.proc.returncode))
            try:
                with open(self.first_file) as f:
                    text = f.read().strip()
                if text:
                    os.remove(self.first_file)
                    return int(text) / 1000.0 - self.started * 1000.0
            except FileNotFoundError:
                pass
            time.sleep(0.002)
        raise RuntimeError("no first paint from %s" % self.proc.args[0])

    def keys(self, *names):
        for k in names:
            self.screen.xdo("key", k)
            time.sleep(0.15)

    def pick(self, menu, *keys):
        self.screen.xdo("mousemove", "--window", self.wid, str(MENU_X[menu]), "8")
        self.screen.xdo("click", "1")
        time.sleep(0.4)
        self.keys(*keys)
        time.sleep(0.3)

    def measure(self, seconds):
        return busy_percent([self.proc.pid], seconds), rss_mb(self.proc.pid)

    def close(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def choose_size(game, size):
    if size == "full":
        game.keys("F11")
    else:
        # Options > Window Size (the fourth entry) > 1x, 2x or 3x.
        game.pick("Options", "Down", "Down", "Down", "Down", "Right",
                  *(["Down"] * (int(size[0]) - 1)), "Return")
    time.sleep(0.8)


def ratio(a, b):
    return a / b if b > 0 else float("nan")


def desktop(args):
    tassik, bare = os.path.join(args.build, "tassik"), os.path.join(args.build, "tassik-bare")
    game_screen, bare_screen = (Screen(d) for d in args.displays.split(","))
    rows, firsts = [], {"game": [], "bare": []}
    try:
        for _ in range(args.starts):
            for name, screen, argv, title in (("game", game_screen, [tassik], "Tassik"),
                                              ("bare", bare_screen,
                                               [bare] + (["--plain"] if args.plain_bare else []),
                                               "Tassik bare")):
                p = Program(screen, argv, title)
                firsts[name].append(p.first_ms)
                time.sleep(0.3)
                p.close()

        game = Program(game_screen, [tassik], "Tassik")
        time.sleep(0.5)
        try:
            for speed, index, budget in [sp for sp in SPEEDS if sp[0] in args.speeds]:
                choose_size(game, "1x")
                game.pick("Options", "Down", "Right", *(["Down"] * index), "Return")
                for size in [z for z in SIZES if z in args.sizes]:
                    choose_size(game, size)
                    g_cpus, b_cpus = [], []
                    for _ in range(args.rounds):
                        game.keys("F2")
                        time.sleep(0.3)
                        game.screen.xdo("keydown", "Left")
                        game.screen.xdo("keydown", "ctrl")
                        time.sleep(1.0)
                        g_cpu, g_rss = game.measure(args.seconds)
                        game.screen.xdo("keyup", "ctrl")
                        game.screen.xdo("keyup", "Left")
                        g_cpus.append(g_cpu)

                        argv = [bare, "--period", str(budget + 1)]
                        argv += ["--full"] if size == "full" else ["--scale", size[0]]
                        argv += ["--plain"] if args.plain_bare else []
                        b = Program(bare_screen, argv, "Tassik bare")
                        if not args.plain_bare:
                            b.screen.xdo("keydown", "Left")
                            b.screen.xdo("keydown", "ctrl")
                        time.sleep(1.0)
                        b_cpu, b_rss = b.measure(args.seconds)
                        if not args.plain_bare:
                            b.screen.xdo("keyup", "ctrl")
                            b.screen.xdo("keyup", "Left")
                        b.close()
                        b_cpus.append(b_cpu)
                    g_cpu, b_cpu = statistics.median(g_cpus), statistics.median(b_cpus)
                    rows.append((speed, size, g_cpu, b_cpu, g_rss, b_rss))
                    print("  %s %s: game %.1f %%, bare %.1f %%" % (speed, size, g_cpu, b_cpu),
                          file=sys.stderr)
                    if size == "full":
                        choose_size(game, "full")  # back to the window
        finally:
            game.close()
    finally:
        game_screen.close()
        bare_screen.close()

    print("Desktop: game against the bare Qt program, %.0f s each, median of %d in turn, level 1 "
          "with Left and Ctrl held (%s)" % (args.seconds, args.rounds,
                                            "the first bare program: no menus, no text, no keys"
                                            if args.plain_bare else
                                            "the bare program with menus, a text counter and "
                                            "the same keys held"))
    print()
    print("| setting | game, % of a core | bare | ratio | game RSS | bare RSS | ratio |")
    print("|---|---|---|---|---|---|---|")
    for speed, size, g, b, gr, br in rows:
        print("| %s %s | %.1f | %.1f | %.2f | %.1f MB | %.1f MB | %.2f |"
              % (speed, size, g, b, ratio(g, b), gr, br, ratio(gr, br)))
    gm, bm = statistics.median(firsts["game"]), statistics.median(firsts["bare"])
    print()
    print("first painted frame, median of %d starts: game %.0f ms (%s), bare %.0f ms (%s), "
          "ratio %.2f" % (args.starts, gm, ", ".join("%.0f" % t for t in firsts["game"]), bm,
                          ", ".join("%.0f" % t for t in firsts["bare"]), ratio(gm, bm)))
    print()


def process_tree(root_pid):
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
    tree, todo = [], [root_pid]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def web(args):
    sys.path.insert(0, os.path.join(HERE, "web"))
    from cdp import Browser, Page, Server
    from shots import key, playing_level1

    def measure(browser, page, frames_js):
        page.send("Performance.enable")
        metric = lambda: {m["name"]: m["value"]
                          for m in page.send("Performance.getMetrics")["metrics"]}
        m0, f0 = metric(), page.eval(frames_js)
        cpu = busy_percent(process_tree(browser.proc.pid), args.seconds)
        m1, f1 = metric(), page.eval(frames_js)
        frames = max(1, f1 - f0)
        return 1000.0 * (m1["TaskDuration"] - m0["TaskDuration"]) / frames, cpu, frames

    def game(speed, scale):
        # Sound off: the bare page makes none; the sound is measured on its own
        # (tools/web/sound_idle.py).
        page = playing_level1(browser, game_server.url, speed, scale, sound=False)
        ms, cpu, _ = measure(browser, page, "TassikPage.frameStarts().length")
        key(page, "Ctrl", False)
        key(page, "Left", False)
        browser.send("Target.closeTarget", {"targetId": page.target})
        return ms, cpu

    def bare(budget, scale):
        page = Page(browser, 1700, 1300)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        keys = not args.plain_bare
        page.navigate(bare_server.url + "bare_page.html?period=%d&scale=%d%s"
                      % (budget + 1, scale, "&keys=1" if keys else "&plain=1"))
        page.wait_for("typeof BarePage !== 'undefined' && BarePage.frames() > 0")
        if keys:
            key(page, "Left")
            key(page, "Ctrl")
        time.sleep(1.0)
        ms, cpu, _ = measure(browser, page, "BarePage.frames()")
        if keys:
            key(page, "Ctrl", False)
            key(page, "Left", False)
        browser.send("Target.closeTarget", {"targetId": page.target})
        return ms, cpu

    rows = []
    game_server = Server(os.path.abspath(args.web))
    bare_server = Server(os.path.join(HERE, "bare"))
    browser = Browser()
    try:
        for speed, _, budget in [sp for sp in SPEEDS if sp[0] in args.speeds]:
            for scale in (1, 3):
                runs = {"game": [], "bare": []}
                for _ in range(args.rounds):
                    runs["game"].append(game(speed, scale))
                    runs["bare"].append(bare(budget, scale))
                median = {name: tuple(statistics.median(v[i] for v in r) for i in (0, 1))
                          for name, r in runs.items()}
                rows.append((speed, scale, median, runs))
                print("  page %s %dx: %.2f ms/frame against %.2f" % (
                    speed, scale, median["game"][0], median["bare"][0]), file=sys.stderr)
    finally:
        browser.close()
        game_server.close()
        bare_server.close()

    print("Browser: the page against the bare page (%s), %.0f s each, median of %d in turn, "
          "level 1 with Left and Ctrl held"
          % ("the first one: no menus, no text, no keys" if args.plain_bare else
             "menus, a text counter, the same keys held", args.seconds, args.rounds))
    print()
    print("| setting | main thread, ms a frame | bare | ratio | all Chromium, % of a core | "
          "bare | ratio |")
    print("|---|---|---|---|---|---|---|")
    for speed, scale, m, runs in rows:
        (gm, gc), (bm, bc) = m["game"], m["bare"]
        print("| %s %dx | %.2f | %.2f | %.2f | %.1f | %.1f | %.2f |"
              % (speed, scale, gm, bm, ratio(gm, bm), gc, bc, ratio(gc, bc)))
    print()
    if args.rounds > 1:
        print("Every round (page / bare), main thread ms a frame and % of a core:")
        for speed, scale, m, runs in rows:
            print("- %s %dx: %s" % (speed, scale, "; ".join(
                " / ".join("%.2f ms %.1f %%" % runs[name][i] for name in ("game", "bare"))
                for i in range(args.rounds))))
        print()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--starts", type=int, default=5)
    ap.add_argument("--rounds", type=int, default=1,
                    help="game and bare measured this many times in turn per setting; medians")
    ap.add_argument("--displays", default=":61,:62")
    ap.add_argument("--speeds", type=lambda v: v.split(","), default=["Normal", "The Fastest"],
                    help="a comma-separated choice of Normal and The Fastest")
    ap.add_argument("--sizes", type=lambda v: v.split(","), default=SIZES,
                    help="a comma-separated choice of 1x, 3x and full")
    ap.add_argument("--plain-bare", action="store_true",
                    help="measure against the first bare program and page instead: the picture "
                         "alone, no menu bar, no text, given no keys")
    ap.add_argument("--web")
    ap.add_argument("--only", choices=("qt", "web"))
    args = ap.parse_args()
    if args.only != "web":
        desktop(args)
    if args.web and args.only != "qt":
        web(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
