#!/usr/bin/env python3
"""Figures of the page: download size, time to the first painted frame (on localhost and on
the mobile link Lighthouse assumes), frame periods at each Game Speed, and the main thread's
milliseconds a frame and the browser's processor share while level 1 plays, beside a bare page
that only blits a 512 by 384 picture at the same frame period, in headless Chromium.

usage: tools/web/measure.py BUILD_WEB_FOLDER [--loads 5] [--frames 500] [--cpu-seconds 10]
"""

import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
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
                     ".ttf": "fonts", ".woff2": "fonts"}.get(ext, "page (html, css, json, licence)")
            with open(path, "rb") as f:
                data = f.read()
            raw, packed = groups.get(group, (0, 0))
            groups[group] = (raw + len(data), packed + len(gzip.compress(data, 9)))
    return groups


def process_tree_cpu(root_pid):
    """Seconds of processor time of a process and each of its descendants, by process id."""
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
    with open(f"/proc/{root_pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    times, todo = {root_pid: int(fields[11]) + int(fields[12])}, [root_pid]
    while todo:
        for pid, fields in children.get(todo.pop(), []):
            times[pid] = int(fields[11]) + int(fields[12])
            todo.append(pid)
    return {pid: t / CLOCK_TICKS for pid, t in times.items()}


def cpu_between(before, after):
    """Processor seconds between two samples, of the processes alive at the second (a tab
    closed before the first sample takes its time with it)."""
    return sum(t - before.get(pid, 0) for pid, t in after.items())


# A canvas of the page's size that only draws a 512 by 384 picture onto itself every 41 ms,
# the period the game keeps at Normal (40 ms and the timer's millisecond).
BARE_PAGE = """<!doctype html><html><body style="margin:0;background:#202020">
<canvas id="c" width="512" height="384" style="display:block;margin:44px auto 0"></canvas>
<script>
const picture = new OffscreenCanvas(512, 384), p = picture.getContext('2d');
const noise = p.createImageData(512, 384);
for (let i = 0; i < noise.data.length; ++i) noise.data[i] = (i % 4 === 3) ? 255 : (i * 7919) % 251;
p.putImageData(noise, 0, 0);
const ctx = document.getElementById('c').getContext('2d');
window.frames_ = 0;
const frame = () => { ctx.drawImage(picture, 0, 0); window.frames_++; setTimeout(frame, 41); };
frame();
</script></body></html>"""


def busy(page, browser, seconds, frames):
    """The page's main thread and the browser's processes over `seconds` of the page running."""
    metric = lambda: {m["name"]: m["value"]
                      for m in page.send("Performance.getMetrics")["metrics"]}
    m0, c0, f0, t0 = metric(), process_tree_cpu(browser.proc.pid), frames(), time.monotonic()
    time.sleep(seconds)
    m1, c1, f1, t1 = metric(), process_tree_cpu(browser.proc.pid), frames(), time.monotonic()
    wall, n = t1 - t0, max(1, f1 - f0)
    task = m1["TaskDuration"] - m0["TaskDuration"]
    return {"frames": f1 - f0, "busy": 100 * task / wall, "ms": 1000 * task / n,
            "script": 100 * (m1["ScriptDuration"] - m0["ScriptDuration"]) / wall,
            "cpu": 100 * cpu_between(c0, c1) / wall}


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

        # What a first visit takes from the server: the page up to its first frame, then the
        # offline copy (whatever of it the page has not fetched already).
        fresh = Server(folder)
        page = Page(browser, 800, 600)
        page.navigate(fresh.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        at_frame = len(fresh.requests)
        page.wait_for("navigator.serviceWorker.controller !== null", 30)
        time.sleep(1)
        size = lambda paths: sum(os.path.getsize(os.path.join(folder, p.lstrip("/") or
                                                             "index.html")) for p in paths)
        page_part, copy_part = fresh.requests[:at_frame], fresh.requests[at_frame:]
        print(f"a first visit: {len(page_part)} requests, {size(page_part):,} bytes up to the "
              f"first frame; then {len(copy_part)} requests, {size(copy_part):,} bytes for the "
              f"offline copy; {len(fresh.requests) - len(set(fresh.requests))} files twice\n")
        browser.send("Target.closeTarget", {"targetId": page.target})
        fresh.close()

        # Lighthouse's mobile link (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up, a
        # processor four times slower), applied by the browser, on a fresh address each time.
        slow = []
        for _ in range(3):
            fresh = Server(folder)
            page = Page(browser, 412, 823, 1.75, mobile=True, touch=True)
            page.send("Emulation.setCPUThrottlingRate", {"rate": 4})
            page.send("Network.emulateNetworkConditions",
                      {"offline": False, "latency": 150, "downloadThroughput": 1_638_400 / 8,
                       "uploadThroughput": 750_000 / 8})
            page.navigate(fresh.url)
            slow.append(page.wait_for(
                "typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt()", 60))
            browser.send("Target.closeTarget", {"targetId": page.target})
            fresh.close()
        print(f"first painted frame on the mobile link, three first visits: "
              f"{', '.join(f'{t:.0f}' for t in slow)} ms\n")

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
        frames = lambda: len(page.eval("TassikPage.frameStarts()"))
        game = busy(page, browser, args.cpu_seconds, frames)
        key(page, "Left", False)
        key(page, "Ctrl", False)
        browser.send("Target.closeTarget", {"targetId": page.target})

        bare_dir = tempfile.mkdtemp(prefix="tassik-bare-")
        with open(os.path.join(bare_dir, "index.html"), "w") as f:
            f.write(BARE_PAGE)
        bare_server = Server(bare_dir)
        page = Page(browser, 800, 600)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(bare_server.url)
        page.wait_for("window.frames_ > 10")
        page.send("Performance.enable")
        bare = busy(page, browser, args.cpu_seconds, lambda: page.eval("window.frames_"))
        bare_server.close()
        shutil.rmtree(bare_dir, ignore_errors=True)
        print("\n| 10 s at a 41 ms frame period | frames | main thread busy | ms a frame "
              "| script | all Chromium processes |\n|---|---|---|---|---|---|")
        for name, r in (("level 1 at Normal", game), ("bare page: one 512x384 blit a frame", bare)):
            print(f"| {name} | {r['frames']} | {r['busy']:.1f} % | {r['ms']:.2f} ms | "
                  f"{r['script']:.1f} % | {r['cpu']:.1f} % of one core |")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
