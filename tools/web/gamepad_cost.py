#!/usr/bin/env python3
"""What listening for game controllers costs with none attached: the processor time of headless
Chromium's processes (the browser process, where the controllers are polled, and the rest)
while a bare page sits idle, for each way a page can ask about controllers. Each variant gets
a fresh browser, so no variant inherits another's polling. With --page, the game's own page
(a build-web folder) on its title screen instead: in its first minute, while it listens for a
controller, and after it has stopped listening.

usage: tools/web/gamepad_cost.py [--seconds 10] [--rounds 3] [--page BUILD_WEB_FOLDER]
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

# What each page does once it has loaded; the page then idles.
VARIANTS = {
    "nothing": "",
    "gamepadconnected listener": "addEventListener('gamepadconnected', () => {});",
    "getGamepads() once": "navigator.getGamepads();",
    "listener, removed after 1 s":
        "const f = () => {}; addEventListener('gamepadconnected', f);"
        "setTimeout(() => removeEventListener('gamepadconnected', f), 1000);",
    "ongamepadconnected property": "window.ongamepadconnected = () => {};",
}


def stat(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[1]), (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def cpu(root):
    """(browser process seconds, seconds of all its descendants)."""
    parents = {}
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                parents[int(pid)] = stat(pid)
            except OSError:
                pass
    own = parents[root][1]
    rest, todo = 0.0, [root]
    while todo:
        p = todo.pop()
        for pid, (ppid, seconds) in parents.items():
            if ppid == p:
                rest += seconds
                todo.append(pid)
    return own, rest


def measure(folder, script, seconds, game=False, waits=(2,)):
    """Shares of a core over `seconds`, after each of the `waits` (seconds since loading)."""
    if not game:
        with open(os.path.join(folder, "index.html"), "w") as f:
            f.write("<!doctype html><title>idle</title><script>onload = () => {%s};</script>"
                    % script)
    server = Server(folder)
    browser = Browser()
    try:
        page = Page(browser)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(server.url)
        started = "typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0"
        page.wait_for(started if game else "document.readyState === 'complete'")
        loaded, shares = time.monotonic(), []
        for wait in waits:
            time.sleep(max(0.0, loaded + wait - time.monotonic()))
            own0, rest0 = cpu(browser.proc.pid)
            time.sleep(seconds)
            own1, rest1 = cpu(browser.proc.pid)
            shares.append((100 * (own1 - own0) / seconds, 100 * (rest1 - rest0) / seconds))
        return shares
    finally:
        browser.close()
        server.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--page", help="the game's page: a build-web folder")
    args = ap.parse_args()
    if args.page:
        # The page listens for a minute after it opens; measured inside and past that minute.
        late = 62
        results = {"the game's title screen, first minute": [],
                   f"the game's title screen, from {late} s on": []}
        for _ in range(args.rounds):
            early, after = measure(args.page, "", args.seconds, True, (2, late))
            results[list(results)[0]].append(early)
            results[list(results)[1]].append(after)
    else:
        folder = tempfile.mkdtemp(prefix="tassik-gamepad-")
        results = {name: [] for name in VARIANTS}
        for _ in range(args.rounds):
            for name, script in VARIANTS.items():
                results[name].append(measure(folder, script, args.seconds)[0])
    print(f"| what the page does | browser process, % of a core | other processes | "
          f"({args.rounds} rounds of {args.seconds:g} s, median) |")
    print("|---|---|---|---|")
    for name, runs in results.items():
        own = statistics.median(r[0] for r in runs)
        rest = statistics.median(r[1] for r in runs)
        print(f"| {name} | {own:.2f} | {rest:.2f} | |")


if __name__ == "__main__":
    main()
