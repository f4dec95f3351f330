"""What the browser tests share: one headless Chromium and one server of the page a test class,
and a fresh tab a test."""

import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "web"))
from cdp import Browser, Page, Server  # noqa: E402,F401

# The page's static folder, from the command line: python3 tests/web/test_X.py FOLDER
FOLDER = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build-web")


def load_list(folder=FOLDER):
    """What the page fetches itself, as index.html holds it: the files with their sizes, those
    that come while the title is up, and the sheets' atlas."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        m = re.search(r'<script type="application/json" id="load-list">(.*?)</script>', f.read(),
                      re.S)
    return json.loads(m.group(1))


class BrowserCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(FOLDER)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def open(self, query="", size=(800, 600), ratio=1, touch=False, server=None):
        page = Page(self.browser, size[0], size[1], ratio, mobile=touch, touch=touch)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate((server or self.server).url + query)
        self.started(page)
        self.addCleanup(lambda: self.browser.send("Target.closeTarget",
                                                  {"targetId": page.target}))
        return page

    def started(self, page):
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0 &&"
                      " TassikPage.complete()")

    def element(self, page, name, window="Force"):
        return page.eval(f"TassikPage.describe({window!r}, {name!r})")
