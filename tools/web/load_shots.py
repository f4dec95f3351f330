#!/usr/bin/env python3
"""Screenshots of how the page loads and how it lies on phones and tablets, in headless
Chromium: the loading bar half way on a slow link, the error of a file that failed, and the
title and level 1 on an iPhone SE (landscape and portrait) and an iPad.

usage: tools/web/load_shots.py BUILD_WEB_FOLDER OUT_FOLDER
writes web-loading.png, web-load-error.png, web-se-landscape.png, web-se-portrait.png,
web-se-landscape-play.png, web-ipad-landscape.png
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402


def tab(browser, server, size, ratio=1, touch=False):
    page = Page(browser, size[0], size[1], ratio, mobile=touch, touch=touch)
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    return page


def started(page):
    page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")


def tap(page, selector):
    x, y = page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
        document.querySelector({selector!r}).getBoundingClientRect())""")
    page.touch("touchStart", [(x, y, 1)])
    page.touch("touchEnd", [])


def main():
    folder, out = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(out, exist_ok=True)
    browser = Browser()
    try:
        # Half way through on a slow link.
        server = Server(folder)
        page = tab(browser, server, (800, 600))
        page.send("Network.emulateNetworkConditions",
                  {"offline": False, "latency": 40, "downloadThroughput": 120_000,
                   "uploadThroughput": 120_000})
        page.navigate(server.url)
        page.wait_for("(b => b && b.max > 1 && b.value > b.max * 0.4)("
                      "document.getElementById('load-bar'))", 30)
        page.screenshot(os.path.join(out, "web-loading.png"))
        server.close()

        # A file that fails.
        server = Server(folder)
        server.failing.add("/assets/pictures-opaque.png")
        page = tab(browser, server, (800, 600))
        page.navigate(server.url)
        page.wait_for("(e => !!e && !e.hidden)(document.getElementById('load-error'))")
        page.screenshot(os.path.join(out, "web-load-error.png"))
        server.close()

        server = Server(folder)
        for name, size, ratio in (("se-landscape", (667, 375), 2), ("se-portrait", (375, 667), 2),
                                  ("ipad-landscape", (1080, 810), 2)):
            page = tab(browser, server, size, ratio, touch=True)
            page.navigate(server.url)
            started(page)
            time.sleep(0.3)
            page.screenshot(os.path.join(out, f"web-{name}.png"))
            if name == "se-landscape":
                tap(page, "#actions .newGameButton")
                page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)
                time.sleep(1.5)
                page.screenshot(os.path.join(out, "web-se-landscape-play.png"))
        server.close()
    finally:
        browser.close()


if __name__ == "__main__":
    main()
