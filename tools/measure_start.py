#!/usr/bin/env python3
"""Where the desktop program's first picture waits: the moments from the start of the process
to the start of its first frame and to its first painted picture, K starts in turn with the
bare program's first painted picture beside them, on a private Xvfb screen.

usage: measure_start.py TASSIK [TASSIK...] [--bare BUILD/tassik-bare] [--starts K] [--display :63]

Each program runs with TASSIK_FRAME_LOG and TASSIK_FIRST_PAINT naming scratch files (the shell
writes the start of every frame, and the moment its main window's first picture was painted,
in monotonic microseconds); it is left for three seconds, long enough for the frame log to be
written out, then ended. Several TASSIK builds can be given, to set one before a change beside
one after it. Prints the medians and every start.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure_against_bare import Screen  # noqa: E402


def start(screen, argv, frames):
    folder = tempfile.mkdtemp(prefix="tassik-start-")
    first, log = os.path.join(folder, "first"), os.path.join(folder, "frames")
    env = dict(screen.env, TASSIK_FIRST_PAINT=first)
    if frames:
        env["TASSIK_FRAME_LOG"] = log
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        end = t0 + 15
        while time.monotonic() < end:
            if os.path.exists(first) and open(first).read().strip():
                break
            time.sleep(0.001)
        else:
            raise RuntimeError("no first paint from " + argv[0])
        # 64 frames go out to the log at a time: at Normal, within three seconds.
        time.sleep(3.0 if frames else 0.3)
    finally:
        proc.terminate()
        proc.wait(5)
    painted = int(open(first).read()) / 1000.0 - t0 * 1000.0
    frame = None
    if frames and os.path.exists(log):
        with open(log) as f:
            line = f.readline().strip()
        frame = int(line) / 1000.0 - t0 * 1000.0 if line else None
    for f in (first, log):
        if os.path.exists(f):
            os.remove(f)
    os.rmdir(folder)
    return frame, painted


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tassik", nargs="+")
    ap.add_argument("--bare")
    ap.add_argument("--starts", type=int, default=5)
    ap.add_argument("--display", default=":63")
    args = ap.parse_args()
    programs = [(p, [p], True) for p in args.tassik]
    if args.bare:
        programs.append((args.bare, [args.bare], False))
    screen = Screen(args.display)
    runs = {name: [] for name, _, _ in programs}
    try:
        for _ in range(args.starts):
            for name, argv, frames in programs:
                runs[name].append(start(screen, argv, frames))
    finally:
        screen.close()
    print("From the start of the process, medians of %d starts in turn:" % args.starts)
    print()
    print("| program | first frame starts | first picture painted | every start (frame / painted) |")
    print("|---|---|---|---|")
    for name, _, frames in programs:
        r = runs[name]
        frame = statistics.median(f for f, _ in r) if frames and all(f for f, _ in r) else None
        print("| %s | %s | %.1f ms | %s |" % (
            name, "%.1f ms" % frame if frame is not None else "-",
            statistics.median(p for _, p in r),
            ", ".join(("%.0f / %.0f" % (f, p)) if f else "%.0f" % p for f, p in r)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
