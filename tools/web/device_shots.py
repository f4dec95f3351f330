#!/usr/bin/env python3
"""Screenshots of the page as phones and desktop windows show it: How To Play on an iPhone SE
upright and on its side and on a Pixel 7, and the playfield as it opens in 1366 by 657 and
1920 by 969 windows.

usage: tools/web/device_shots.py BUILD_WEB_FOLDER OUT_FOLDER
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402

# (file, CSS size, device pixel ratio, a touch screen, How To Play open)
SHOTS = (
    ("how-to-play-iphone-se-portrait", (375, 667), 2, True, True),
    ("how-to-play-iphone-se-landscape", (667, 375), 2, True, True),
    ("how-to-play-pixel-7", (412, 915), 2.625, True, True),
    ("playfield-1366x657", (1366, 657), 1, False, False),
    ("playfield-1920x969", (1920, 969), 1, False, False),
)


def main():
    out = os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    server = Server(os.path.abspath(sys.argv[1]))
    browser = Browser()
    try:
        for name, (width, height), ratio, touch, help_open in SHOTS:
            page = Page(browser, width, height, ratio, mobile=touch, touch=touch)
            page.navigate(server.url)
            page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
            if help_open:
                page.key("keyDown", "F1", "F1", 112)
                page.key("keyUp", "F1", "F1", 112)
                page.wait_for("TassikPage.openPanel() !== null")
            time.sleep(0.5)
            page.screenshot(os.path.join(out, name + ".png"))
            field = page.eval("""(r => [r.width, r.height])(
                document.getElementById('field').getBoundingClientRect())""")
            share = field[0] * field[1] / (width * height)
            print(f"{name}: playfield {field[0]:.0f} by {field[1]:.0f} CSS px, "
                  f"{100 * share:.0f} % of the window")
            browser.send("Target.closeTarget", {"targetId": page.target})
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
