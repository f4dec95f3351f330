#!/usr/bin/env python3
"""The page's load on a phone's network: Chromium's "Slow 4G" profile (562.5 ms of latency,
1.47 Mbit/s down, 675 kbit/s up) from a plain static host (127.0.0.1, no compression), with
an empty cache, R times.

usage: slow4g.py BUILD_WEB_FOLDER [--runs R] [--list]

For each run: the first byte of the page, the loading screen (the first contentful paint),
the game's title picture (its first frame on the playfield), and the end of the last file
fetched before the offline copy is taken; every file with the moment its request went out and
its last byte came, with --list; and any file fetched twice. Medians at the end.

Needs chromium.
"""
import argparse
import collections
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402

SLOW_4G = {"offline": False, "latency": 562.5, "downloadThroughput": 1.47e6 / 8,
           "uploadThroughput": 675e3 / 8}


def run(server, show_list):
    browser = Browser()
    try:
        page = Page(browser, 412, 823, scale=2.625, mobile=True, touch=True)
        page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        page.send("Network.emulateNetworkConditions", SLOW_4G)
        # The offline copy's worker fetches from the browser's cache; kept out of the timeline.
        page.send("Network.setBypassServiceWorker", {"bypass": True})
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0", 60)
        # The fonts and the pictures the title does not show come while it is up.
        page.wait_for("TassikPage.complete()", 60)
        time.sleep(1.0)
        t = page.eval("""(() => {
            const nav = performance.getEntriesByType('navigation')[0];
            const fcp = performance.getEntriesByName('first-contentful-paint')[0];
            const files = performance.getEntriesByType('resource').map((r) => [
                r.name.replace(location.origin + '/', ''), r.startTime, r.responseEnd,
                r.transferSize]);
            return {first: nav.responseStart, html: nav.responseEnd,
                    loading: fcp ? fcp.startTime : 0, title: TassikPage.firstFrameAt(),
                    files};
        })()""")
        urls = collections.Counter(
            e["request"]["url"] for e in page.events("Network.requestWillBeSent"))
        twice = [u for u, n in urls.items() if n > 1]
    finally:
        browser.close()
    last = max([t["html"]] + [f[2] for f in t["files"]])
    print("first byte %4.0f ms, loading screen %4.0f ms, title picture %4.0f ms, "
          "all files %4.0f ms; %d files%s" % (
              t["first"], t["loading"], t["title"], last, len(t["files"]) + 1,
              ", fetched twice: " + " ".join(twice) if twice else ", none twice"))
    if show_list:
        print("    %-36s %5.0f .. %5.0f ms" % ("(the page)", 0, t["html"]))
        for name, start, end, size in sorted(t["files"], key=lambda f: f[1]):
            print("    %-36s %5.0f .. %5.0f ms  %7d bytes" % (name, start, end, size))
    return t["first"], t["loading"], t["title"], last, twice


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()
    server = Server(os.path.abspath(args.folder))
    try:
        runs = [run(server, args.list) for _ in range(args.runs)]
    finally:
        server.close()
    med = [statistics.median(r[i] for r in runs) for i in range(4)]
    print("median of %d: first byte %.0f ms, loading screen %.0f ms, title picture %.0f ms, "
          "all files %.0f ms" % (args.runs, *med))
    return 1 if any(r[4] for r in runs) else 0


if __name__ == "__main__":
    sys.exit(main())
