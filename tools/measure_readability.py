#!/usr/bin/env python3
"""Prints the readability figures of the pictures as the game paints them, in one table.

usage: measure_readability.py BUILD_DIR [--all]

Runs the Readability tests of the GUI test program (offscreen) with their figures switched on
and sums them up: for every level, the lowest contrast of the white and of the black texts
against the median of what lies beneath their letters (per text with --all), the lowest
contrast of the thin prompt lines against the lightest tenth beneath them, each ground's
distance (CIE76) from the player's and the enemies' ants and from the acid drop, and the
distance of the enemies from the scorpion's back. The figures come from the committed
pictures, so the same pictures give the same table on every machine.
"""
import argparse
import os
import re
import subprocess
import sys
from collections import defaultdict


def run(build):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TASSIK_READABILITY_FIGURES="1")
    out = subprocess.run(
        [os.path.join(build, "tassik_gui_tests"), "--gtest_filter=Readability.*"],
        env=env, capture_output=True, text=True, check=False)
    return out.stdout, out.returncode


TEXT = re.compile(r"^level (\d) (death|win) (en|fi) (\S+)\s+text\s+([\d.]+):1\s+tenth\s+"
                  r"([\d.]+):1\s+details\s+([\d.]+):1.*?(\(thin\))?$")
# the labels drawn in black on levels 2 to 5: the two counters
BLACK = {"ammutut", "pullot"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--all", action="store_true", help="every text of every scene")
    args = ap.parse_args()
    text, rc = run(args.build)
    worst = defaultdict(lambda: 99.0)
    per_text = defaultdict(lambda: 99.0)
    thin = defaultdict(lambda: 99.0)
    rest = []
    for line in text.splitlines():
        m = TEXT.match(line)
        if m:
            level, _, _, name, contrast, tenth, _, is_thin = m.groups()
            level = int(level)
            colour = "black" if name in BLACK and level > 1 else "white"
            worst[(level, colour)] = min(worst[(level, colour)], float(contrast))
            per_text[(level, name)] = min(per_text[(level, name)], float(contrast))
            if is_thin:
                thin[level] = min(thin[level], float(tenth))
        elif re.match(r"^(level \d (ground|lightest)|player ant|scorpion)", line):
            rest.append(line)
    print("level  white text  black text  thin lines, lightest tenth")
    for level in range(1, 6):
        black = worst.get((level, "black"))
        print("%5d  %8.2f:1  %10s  %8.2f:1" % (
            level, worst[(level, "white")], "%.2f:1" % black if black else "-", thin[level]))
    if args.all:
        print()
        for (level, name), c in sorted(per_text.items()):
            print("level %d %-10s %5.2f:1 (lowest over deaths, wins, both languages)" % (
                level, name, c))
    print()
    print("\n".join(rest))
    if rc != 0:
        print("\n(some Readability tests fail on these pictures)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
