#!/usr/bin/env python3
"""What the page's sound costs while nothing is heard, and how soon a cue sounds after a quiet
spell, in headless Chromium with the page served from 127.0.0.1.

usage: sound_idle.py BUILD_WEB_FOLDER [--seconds S] [--rounds R] [--cues N]

Idle: the title screen, its sound started by the player's click in the menus, measured for S
seconds with Sound on and then with Sound off (Options > Sound), R rounds in turn: the share
of one core of all Chromium processes together (perf stat's task clock), medians. The
context's state is printed with each.

Wake: N cues of one effect, each after 2.5 s of quiet (the context asleep, where the page lets
it sleep) and each right after another effect (the context awake): the time from the page's
call of the cue to the mixer's report of the effect's first sounding sample, asked every
millisecond or so, medians and worst. The difference between the two is what the sleep adds.

Needs chromium and linux-perf.
"""
import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
from cdp import Browser, Page, Server  # noqa: E402
from measure_against_bare import busy_percent, process_tree  # noqa: E402
from shots import click_menu  # noqa: E402

# The mine's sound: short, so that the context is quiet again soon after.
EFFECT = 1

# From the cue to the first sample the mixer reports as sounding, in milliseconds.
TIME_CUE = """(async () => {
    const before = await TassikPage.askMixer();
    const t0 = performance.now();
    TassikPage.cue(%d);
    for (;;) {
        const m = await TassikPage.askMixer();
        if (m.lastSound > before.position) return performance.now() - t0;
        await new Promise((r) => setTimeout(r, 1));
    }
})()""" % EFFECT


def open_title(browser, url):
    page = Page(browser, 1100, 900)
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    page.navigate(url)
    page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
    # Off and on again: two clicks of the player, the first of which starts the sound.
    click_menu(page, "Options", "Sound")
    click_menu(page, "Options", "Sound")
    page.wait_for("TassikPage.soundState().ready && TassikPage.soundState().on")
    return page


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--seconds", type=float, default=8.0)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--cues", type=int, default=5)
    args = ap.parse_args()
    server = Server(os.path.abspath(args.folder))
    browser = Browser()
    try:
        page = open_title(browser, server.url)
        cost = {"on": [], "off": []}
        states = {"on": set(), "off": set()}
        for _ in range(args.rounds):
            for mode in ("on", "off"):
                if page.eval("TassikPage.soundState().on") != (mode == "on"):
                    click_menu(page, "Options", "Sound")
                time.sleep(2.5)
                states[mode].add(page.eval("TassikPage.soundState().context"))
                cost[mode].append(busy_percent(process_tree(browser.proc.pid), args.seconds))
        if not page.eval("TassikPage.soundState().on"):
            click_menu(page, "Options", "Sound")
        print("Title screen, all Chromium processes, %% of a core, median of %d (%.0f s each):"
              % (args.rounds, args.seconds))
        for mode in ("on", "off"):
            print("  Sound %-3s %.2f %%  (%s; context %s)" % (
                mode, statistics.median(cost[mode]), ", ".join("%.2f" % c for c in cost[mode]),
                "/".join(sorted(states[mode]))))
        on, off = statistics.median(cost["on"]), statistics.median(cost["off"])
        print("  on : off = %.2f" % (on / off if off > 0 else float("nan")))

        asleep, awake = [], []
        for _ in range(args.cues):
            time.sleep(2.5)
            state = page.eval("TassikPage.soundState().context")
            asleep.append((page.eval(TIME_CUE), state))
            time.sleep(0.05)
            awake.append(page.eval(TIME_CUE))
        print()
        print("From the cue to its first sounding sample, %d cues each:" % args.cues)
        a = [t for t, _ in asleep]
        print("  after 2.5 s of quiet (context %s): median %.1f ms, worst %.1f ms" % (
            "/".join(sorted({s for _, s in asleep})), statistics.median(a), max(a)))
        print("  right after another effect:        median %.1f ms, worst %.1f ms" % (
            statistics.median(awake), max(awake)))
        print("  the sleep adds %.1f ms (median)" % (statistics.median(a) -
                                                    statistics.median(awake)))
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
