#!/usr/bin/env python3
"""Figures of the page: download size, time to the first painted frame, frame periods at each
Game Speed and the browser's processor share while level 1 plays, in headless Chromium.

usage: tools/web/measure.py BUILD_WEB_FOLDER [--loads 5] [--frames 500] [--cpu-seconds 10]
"""

import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402
from shots import click_menu, key, tap  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def sizes(folder):
    groups = {}
    for base, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(base, name)
            rel = os.path.relpath(path, folder)
            if rel in ("tassik-replay.js", "page.stamp"):
                continue  # the node tool and the build's own mark are not part of the page
            ext = os.path.splitext(name)[1]
            group = {".wasm": "wasm", ".js": "js", ".png": "pictures and icons",
                     ".ttf": "fonts"}.get(ext, "page (html, css, json, licence)")
            with open(path, "rb") as f:
                data = f.read()
            raw, packed = groups.get(group, (0, 0))
            groups[group] = (raw + len(data), packed + len(gzip.compress(data, 9)))
    return groups


def process_tree_cpu(root_pid):
    """Seconds of processor time of a process and all its descendants."""
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(pid), fields))
    total, todo = 0, [root_pid]
    with open(f"/proc/{root_pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    total += int(fields[11]) + int(fields[12])
    while todo:
        for pid, fields in children.get(todo.pop(), []):
            total += int(fields[11]) + int(fields[12])
            todo.append(pid)
    return total / CLOCK_TICKS


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--loads", type=int, default=5)
    ap.add_argument("--frames", type=int, default=500)
    ap.add_argument("--cpu-seconds", type=float, default=10)
    args = ap.parse_args()
    folder = os.path.abspath(args.folder)

    print("| part | bytes | gzip -9 |\n|---|---|---|")
    total = [0, 0]
    for group, (raw, packed) in sorted(sizes(folder).items()):
        print(f"| {group} | {raw:,} | {packed:,} |")
        total[0] += raw
        total[1] += packed
    print(f"| all | {total[0]:,} | {total[1]:,} |\n")

    server, browser = Server(folder), Browser()
    try:
        firsts = []
        for _ in range(args.loads):
            page = Page(browser, 800, 600)
            page.navigate(server.url)
            firsts.append(page.wait_for(
                "typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt()"))
            browser.send("Target.closeTarget", {"targetId": page.target})
        # The first load comes from the server; the later ones from the offline copy that the
        # first one left behind.
        print(f"page load to first painted frame over {args.loads} loads: "
              f"{', '.join(f'{t:.0f}' for t in firsts)} ms (the first from the server, the "
              f"rest through the offline copy)\n")

        page = Page(browser, 800, 600)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        print("| Game Speed | budget | frames | median | p99 | max |\n|---|---|---|---|---|---|")
        for caption, budget in (("Normal", 40), ("Faster", 25), ("The Fastest", 10)):
            click_menu(page, "Options", "Game Speed", caption)
            time.sleep(0.3)
            before = len(page.eval("TassikPage.frameStarts()"))
            time.sleep(args.frames * (budget + 1) / 1000 * 1.1 + 0.5)
            starts = page.eval("TassikPage.frameStarts()")[before:before + args.frames + 1]
            periods = [b - a for a, b in zip(starts, starts[1:])]
            print(f"| {caption} | {budget} ms | {len(periods)} | "
                  f"{statistics.median(periods):.2f} ms | {percentile(periods, 99):.2f} ms | "
                  f"{max(periods):.2f} ms |")

        click_menu(page, "Options", "Game Speed", "Normal")
        tap(page, "F2")
        time.sleep(1)
        # The ant walks and spits while the enemies come out and chase it.
        key(page, "Ctrl")
        key(page, "Left")
        page.send("Performance.enable")
        metric = lambda: {m["name"]: m["value"]
                          for m in page.send("Performance.getMetrics")["metrics"]}
        m0, c0, t0 = metric(), process_tree_cpu(browser.proc.pid), time.monotonic()
        time.sleep(args.cpu_seconds)
        m1, c1, t1 = metric(), process_tree_cpu(browser.proc.pid), time.monotonic()
        key(page, "Left", False)
        key(page, "Ctrl", False)
        wall = t1 - t0
        print(f"\nlevel 1 at Normal for {wall:.1f} s: the page's main thread busy "
              f"{100 * (m1['TaskDuration'] - m0['TaskDuration']) / wall:.1f} % "
              f"(script {100 * (m1['ScriptDuration'] - m0['ScriptDuration']) / wall:.1f} %); "
              f"all Chromium processes {100 * (c1 - c0) / wall:.1f} % of one core")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
