"""How the page loads, in headless Chromium: the picture sheets hold every picture of assets/
pixel for pixel, the loading bar counts the bytes, a file that fails is named and Retry
recovers, and a first visit fetches each file once, the offline copy included.
    python3 tests/web/test_loading.py BUILD_WEB_FOLDER"""

import collections
import gzip
import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import FOLDER, BrowserCase, Page, Server, load_list  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "web"))
from shots import key  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


class LoadingTest(BrowserCase):
    def fresh(self, folder=FOLDER):
        """A server of its own: a new address, so nothing of another test's visit is cached."""
        server = Server(folder)
        self.addCleanup(server.close)
        return server

    def tab(self, server, size=(800, 600), before=None):
        page = Page(self.browser, *size)
        self.addCleanup(lambda: self.browser.send("Target.closeTarget", {"targetId": page.target}))
        if before:
            before(page)
        page.navigate(server.url)
        return page

    def test_sheets_hold_every_picture_of_assets_pixel_for_pixel(self):
        # The build's folder and the original pictures beside it, from one address, so that
        # the browser lets the test read both back.
        both = tempfile.mkdtemp(prefix="tassik-sheets-")
        self.addCleanup(shutil.rmtree, both, True)
        for name in os.listdir(FOLDER):
            os.symlink(os.path.join(FOLDER, name), os.path.join(both, name))
        os.symlink(os.path.abspath(ASSETS), os.path.join(both, "originals"))
        server = self.fresh(both)
        page = self.tab(server)
        page.wait_for("document.readyState === 'complete'")
        names = sorted(os.path.splitext(os.path.join(d, n))[0] for d in ("", "clear")
                       for n in os.listdir(os.path.join(ASSETS, d)) if n.endswith(".png"))
        result = page.eval("""(async () => {
            const pixels = (image, x, y, w, h) => {
                const c = new OffscreenCanvas(w, h).getContext('2d', {willReadFrequently: true});
                c.drawImage(image, x, y, w, h, 0, 0, w, h);
                return c.getImageData(0, 0, w, h).data;
            };
            const decode = async (url) => createImageBitmap(await (await fetch(url)).blob());
            const load = JSON.parse(document.getElementById('load-list').textContent);
            const sheets = await Promise.all(load.atlas.sheets.map((s) => decode('assets/' + s)));
            const differ = [];
            for (const [name, [s, x, y, w, h]] of Object.entries(load.atlas.pictures)) {
                const original = await decode('originals/' + name + '.png');
                const a = pixels(sheets[s], x, y, w, h), b = pixels(original, 0, 0, w, h);
                if (original.width !== w || original.height !== h ||
                    a.some((v, i) => v !== b[i]))
                    differ.push(name);
            }
            return {names: Object.keys(load.atlas.pictures).sort(), differ,
                    sheets: load.atlas.sheets};
        })()""")
        self.assertEqual(result["names"], names)
        self.assertEqual(result["differ"], [])
        self.assertEqual(result["sheets"],
                         ["pictures-title.png", "pictures-opaque.png", "pictures-masked.png"])
        # The page fetches the sheets, not the single pictures.
        self.assertFalse([p for p in server.requests if p.startswith("/assets/")
                          and not p.startswith("/assets/pictures-")])

    def test_the_bar_counts_the_bytes_as_they_come(self):
        server = self.fresh()
        # About a second and a half for the whole page.
        page = self.tab(server, before=lambda p: p.send(
            "Network.emulateNetworkConditions",
            {"offline": False, "latency": 40, "downloadThroughput": 250_000,
             "uploadThroughput": 250_000}))
        page.wait_for("!!document.getElementById('load-bar')")
        seen = []
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            state = page.eval("""typeof TassikPage === 'undefined' ? null : [
                document.getElementById('load-bar').value, document.getElementById('load-bar').max,
                document.getElementById('load-text').textContent, TassikPage.firstFrameAt() > 0,
                document.getElementById('loading').hidden]""")
            if state:
                seen.append(state)
                if state[3]:
                    break
            time.sleep(0.05)
        # The bar counts what the title waits for.
        load = load_list()
        total = sum(n for f, n in load["files"].items() if f not in load["later"])
        self.assertTrue(seen and seen[-1][3], "the game never started")
        self.assertTrue(seen[-1][4], "the loading block stays over the game")
        values = [v for v, m, *_ in seen if m == total]
        self.assertEqual(values, sorted(values), "the bar went back")
        between = [t for v, m, t, *_ in seen if 0 < v < total]
        self.assertGreater(len(between), 3, "too few steps between empty and full")
        self.assertTrue(any(re.search(r"\d+ kB of \d+ kB", t) for t in between), between[:3])
        self.assertEqual(values[-1], total)

    def test_a_file_that_fails_is_named_and_retry_loads_only_what_is_missing(self):
        load = load_list()
        later = ["/" + p for p in load["later"]]
        own = ["/" + p for p in load["files"]]
        for broken in ("fonts/LiberationSans-Bold.woff2", "assets/pictures-title.png",
                       "tassik.wasm"):
            with self.subTest(broken):
                server = self.fresh()
                server.failing.add("/" + broken)
                page = self.tab(server)
                page.wait_for("(e => !!e && !e.hidden)(document.getElementById('load-error'))")
                what = page.eval("document.getElementById('load-what').textContent")
                why = page.eval("document.getElementById('load-why').textContent")
                self.assertIn(broken, what)
                self.assertIn("404", why)
                self.assertTrue(page.eval("document.activeElement.id === 'load-retry'"))
                # What the title waits for holds it back; what comes while it is up does not.
                self.assertEqual(page.eval(
                    "typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0"),
                    "/" + broken in later)
                server.failing.clear()
                before = collections.Counter(server.requests)
                page.eval("document.getElementById('load-retry').click()")
                self.started(page)
                self.assertTrue(page.eval("document.getElementById('load-error').hidden"))
                # The menu bar as a menu bar, not as lines of text.
                self.assertEqual(page.eval(
                    "getComputedStyle(document.getElementById('menubar')).display"), "flex")
                again = collections.Counter(server.requests) - before
                # Only the file that failed is fetched again, and what comes while the title
                # is up for the first time.
                self.assertEqual(again["/" + broken], 1)
                self.assertEqual([p for p in own if again[p] > 1 or
                                  again[p] and p != "/" + broken and p not in later], [])
                # The browser itself reports the failed request; nothing else may go wrong.
                self.assertEqual([e for e in page.console_errors()
                                  if not e.startswith("Failed to load resource")], [])

    def test_the_title_shows_before_the_other_pictures_and_no_level_starts_without_them(self):
        server = self.fresh()
        server.failing.add("/assets/pictures-opaque.png")
        page = self.tab(server)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        page.wait_for("(e => !!e && !e.hidden)(document.getElementById('load-error'))")
        self.assertIn("pictures-opaque.png", page.eval(
            "document.getElementById('load-what').textContent"))
        self.assertTrue(self.element(page, "alkukuv")["visible"])
        # New Game waits for the grounds it would show.
        key(page, "F2")
        key(page, "F2", False)
        time.sleep(0.5)
        self.assertFalse(self.element(page, "mies")["visible"])
        server.failing.clear()
        page.eval("document.getElementById('load-retry').click()")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        self.assertTrue(page.eval("document.getElementById('loading').hidden"))
        # Every ground of level 1 came from a sheet: none is left without its picture.
        self.assertEqual([e for e in page.console_errors()
                          if not e.startswith("Failed to load resource")], [])

    def test_the_title_is_drawn_again_in_the_game_fonts_when_they_come(self):
        name = "(e => [e.left, e.top, e.width, e.height])(TassikPage.describe('Force', 'nimi'))"
        shot = """(([x, y, w, h]) => Array.from(TassikPage.front(0).getContext('2d')
            .getImageData(x, y, w, h).data).join(','))(%s)""" % name
        reference = self.tab(self.fresh())
        self.started(reference)
        want = reference.eval(shot)

        server = self.fresh()
        server.failing.update({"/fonts/LiberationSans-Regular.woff2",
                               "/fonts/LiberationSans-Bold.woff2"})
        page = self.tab(server)
        page.wait_for("(e => !!e && !e.hidden)(document.getElementById('load-error'))")
        self.assertTrue(self.element(page, "nimi")["visible"])
        self.assertTrue(page.eval("TassikPage.firstFrameAt() > 0"))
        page.eval("""(() => {
            const lay = TassikPage.labelLayout;
            window.laidOut = [];
            TassikPage.labelLayout = (id, caption, ...rest) => {
                window.laidOut.push(caption);
                return lay(id, caption, ...rest);
            };
        })()""")
        server.failing.clear()
        page.eval("document.getElementById('load-retry').click()")
        self.started(page)
        page.wait_for("window.laidOut.includes('TASSIK')")
        page.wait_for("%s === %s" % (shot, json.dumps(want)))
        self.assertTrue(page.eval("document.fonts.check('bold 13px \"Liberation Sans\"')"))

    def test_a_finnish_browser_hears_the_loading_in_the_language_the_game_starts_in(self):
        server = self.fresh()
        server.failing.add("/tassik.wasm")
        agent = self.browser.send("Browser.getVersion")["userAgent"]
        page = self.tab(server, before=lambda p: p.send(
            "Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "fi-FI,fi"}))
        page.wait_for("(e => !!e && !e.hidden)(document.getElementById('load-error'))")
        self.assertEqual(page.eval("document.documentElement.lang"), "en")
        self.assertEqual(page.eval("document.getElementById('load-what').textContent"),
                         "Tassik could not load tassik.wasm.")
        self.assertEqual(page.eval("document.getElementById('load-retry').textContent"), "Retry")
        self.assertTrue(page.eval(
            "document.getElementById('load-text').textContent.startsWith('Loading')"))
        server.failing.clear()
        page.eval("document.getElementById('load-retry').click()")
        self.started(page)
        # And the game that comes is in the same language.
        self.assertGreaterEqual(page.eval("TassikPage.menuId('Game')"), 0)

    def test_a_host_that_serves_the_compressed_copies_serves_the_same_page(self):
        server = Server(FOLDER, precompressed=True)
        self.addCleanup(server.close)
        page = self.tab(server)
        self.started(page)
        code = [n for n in load_list()["files"] if not n.endswith((".png", ".woff2"))]
        self.assertEqual(sorted(set(code) - {p.lstrip("/") for p in server.compressed}), [])
        # What the browser made of each copy is the file itself, and the .gz copies hold it too.
        for name in code + ["index.html", "tassik-audio.wasm", "tassik-worklet.js"]:
            with self.subTest(name), open(os.path.join(FOLDER, name), "rb") as f:
                data = f.read()
                digest = page.eval(f"""fetch({name!r}, {{cache: 'no-store'}})
                    .then(r => r.arrayBuffer()).then(b => crypto.subtle.digest('SHA-256', b))
                    .then(d => [...new Uint8Array(d)].map(x => x.toString(16).padStart(2, '0'))
                    .join(''))""")
                self.assertEqual(digest, hashlib.sha256(data).hexdigest())
                with open(os.path.join(FOLDER, name + ".gz"), "rb") as g:
                    self.assertEqual(gzip.decompress(g.read()), data)
        self.assertEqual(page.console_errors(), [])

    def test_a_first_visit_fetches_each_file_once(self):
        server = self.fresh()
        page = self.tab(server)
        self.started(page)
        # The offline copy is complete once the service worker is active.
        page.wait_for("navigator.serviceWorker.controller !== null || "
                      "navigator.serviceWorker.ready.then(() => true)", timeout=30)
        page.wait_for("""caches.keys().then(async (k) => {
            const c = k.find((n) => n.startsWith('tassik-'));
            return c && (await (await caches.open(c)).keys()).length > 0;
        })""", timeout=30)
        time.sleep(0.5)
        listed = page.eval("""caches.keys().then(async (k) => (await (await caches.open(
            k.find((n) => n.startsWith('tassik-')))).keys()).map((r) => new URL(r.url).pathname))""")
        # The page itself, opened at the folder, is index.html.
        counts = collections.Counter("/index.html" if p == "/" else p for p in server.requests)
        twice = {p: n for p, n in counts.items() if n > 1}
        self.assertEqual(twice, {})
        # Every file of the copy came from the server once, by the page or by the copy.
        self.assertEqual(sorted(p for p in listed if p not in counts), [])
        self.assertIn("/index.html", listed)
        self.assertEqual(counts["/sw.js"], 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
