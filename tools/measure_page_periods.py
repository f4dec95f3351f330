#!/usr/bin/env python3
"""How many of the page's frame periods come out exact on this machine, in real time.

usage: tools/measure_page_periods.py BUILD_WEB_FOLDER [--seconds 5] [--rounds 1]

In headless Chromium, level 1 is started with F2 and played at each Game Speed, first with no
key held and then with Left and Ctrl held (the ant turning and spitting, the shell making
Ctrl's repeats between frames). A frame period counts as exact when the frame starts in the
tick that its budget and one tick end in (41 ticks at Normal, 26 at Faster, 11 at The Fastest,
on the page's millisecond clock); the others are listed by length. The browser tests hold the
page's scheduler to that on a made-up clock (tests/web/made_up_clock.js); what a real browser
on a real, possibly busy, machine gives is this figure, for docs/performance.md.
"""

import argparse
import collections
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "web"))
from cdp import Browser, Page, Server  # noqa: E402
from shots import click_menu, key, tap  # noqa: E402

SPEEDS = (("Normal", 41), ("Faster", 26), ("The Fastest", 11))


def measure(page, speed, ticks, held, seconds):
    click_menu(page, "Options", "Game Speed", speed)
    time.sleep(0.3)
    keys = ("Left", "Ctrl") if held else ()
    for name in keys:
        key(page, name)
    try:
        time.sleep(0.7)  # past the first repeat
        before = len(page.eval("TassikPage.frameStarts()"))
        time.sleep(seconds)
        starts = page.eval("TassikPage.frameStarts()")[before:]
    finally:
        for name in reversed(keys):
            key(page, name, False)
    periods = [int(b // 1) - int(a // 1) for a, b in zip(starts, starts[1:])]
    exact = sum(1 for p in periods if p == ticks)
    others = collections.Counter(p for p in periods if p != ticks)
    return len(periods), exact, others


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--rounds", type=int, default=1)
    args = parser.parse_args()
    os.environ.setdefault("NODE_PATH", "/usr/share/nodejs")
    server = Server(os.path.abspath(args.folder))
    browser = Browser()
    try:
        page = Page(browser, 800, 600)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        print(f"| Game Speed | keys held | frames | exact ({args.seconds:g} s) | the others, "
              "ticks x count |\n|---|---|---|---|---|")
        for _ in range(args.rounds):
            for speed, ticks in SPEEDS:
                for held in (False, True):
                    n, exact, others = measure(page, speed, ticks, held, args.seconds)
                    rest = ", ".join(f"{p} x {c}" for p, c in sorted(others.items())) or "none"
                    share = 100.0 * exact / n if n else 0.0
                    print(f"| {speed} ({ticks} ticks) | {'Left, Ctrl' if held else 'none'} | "
                          f"{n} | {exact} ({share:.1f} %) | {rest} |", flush=True)
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
