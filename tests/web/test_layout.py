"""The page on phones and tablets in headless Chromium: how much of the screen the playfield
takes and how crisp it stays, nothing outside the viewport, panels and submenus on the page,
the controls steady when the Space button comes, and New Game among them on the title.
    python3 tests/web/test_layout.py BUILD_WEB_FOLDER"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import BrowserCase  # noqa: E402
from shots import click_menu  # noqa: E402

# (name, CSS size, device pixel ratio, the least share of the page's height the playfield
# takes: a phone on its side gives it nearly all of it, beside the controls)
DEVICES = (
    ("iPhone SE landscape", (667, 375), 2, 0.9),
    ("iPhone SE portrait", (375, 667), 2, 0),
    ("iPad landscape", (1080, 810), 2, 0),
    ("iPad portrait", (810, 1080), 2, 0),
)

# Every device pixel of the playfield on the screen (a screenshot of it, as the browser
# composes the page) against the game's own 512 by 384 picture. Whole pixels: each device
# pixel is exactly its game pixel. Sharp: a device pixel that bilinear sampling of the picture
# enlarged by n + 1 takes from one game pixel is exactly that pixel's colour; one where two
# game pixels meet is a blend of those neighbours and of nothing else.
CRISPNESS = """(async (shot, before) => {
    const f = TassikPage.front(0).getContext('2d').getImageData(0, 0, 512, 384).data;
    // The picture changed while the screenshot was taken: no telling which one it shows.
    if (before !== (MARK)(f)) return null;
    const blob = await (await fetch('data:image/png;base64,' + shot)).blob();
    const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                  premultiplyAlpha: 'none'});
    // The playfield's device pixels out of the screenshot of the whole viewport, where its box
    // on the page says or a device pixel beside: the browser may snap a box that is not at
    // whole CSS pixels to either side.
    const field = document.getElementById('field');
    const box = field.getBoundingClientRect();
    const W = Math.round(box.width * devicePixelRatio), H = Math.round(box.height * devicePixelRatio);
    const c = new OffscreenCanvas(W, H).getContext('2d', {willReadFrequently: true});
    const {n, sharp} = TassikPage.playfield();
    const k = sharp ? n + 1 : n;
    // The game pixels a device pixel along one axis may take from, widened by a quarter of a
    // pixel of the enlarged picture for the rasteriser's rounding.
    const from = (c, device, game) => {
        if (!sharp) return [Math.floor(c / n), Math.floor(c / n)];
        const b = (c + 0.5) * (k * game) / device - 0.5;
        const lo = Math.max(0, Math.floor(Math.floor(b - 0.25) / k));
        const hi = Math.min(game - 1, Math.floor((Math.floor(b + 0.25) + 1) / k));
        return [lo, hi];
    };
    const xs = [...Array(W).keys()].map((c) => from(c, W, 512));
    const ys = [...Array(H).keys()].map((c) => from(c, H, 384));
    const measure = (left, top) => {
        c.clearRect(0, 0, W, H);
        c.drawImage(bitmap, -left, -top);
        const v = c.getImageData(0, 0, W, H).data;
        let pure = 0, wrong = 0, blended = 0, stray = 0;
        for (let y = 0; y < H; ++y) {
            const [y0, y1] = ys[y];
            for (let x = 0; x < W; ++x) {
                const [x0, x1] = xs[x];
                const at = (y * W + x) * 4;
                if (x0 === x1 && y0 === y1) {
                    ++pure;
                    const g = (y0 * 512 + x0) * 4;
                    if (v[at] !== f[g] || v[at + 1] !== f[g + 1] || v[at + 2] !== f[g + 2]) ++wrong;
                    continue;
                }
                ++blended;
                for (let ch = 0; ch < 3; ++ch) {
                    let lo = 255, hi = 0;
                    for (let gy = y0; gy <= y1; ++gy)
                        for (let gx = x0; gx <= x1; ++gx) {
                            const value = f[(gy * 512 + gx) * 4 + ch];
                            lo = Math.min(lo, value);
                            hi = Math.max(hi, value);
                        }
                    if (v[at + ch] < lo - 1 || v[at + ch] > hi + 1) {
                        ++stray;
                        break;
                    }
                }
            }
        }
        return {pure, wrong, blended, stray};
    };
    const left = Math.round(box.left * devicePixelRatio);
    const top = Math.round(box.top * devicePixelRatio);
    let best = null;
    for (const [x, y] of [[0, 0], [0, -1], [-1, 0], [-1, -1], [1, 0], [0, 1], [1, 1], [1, -1],
                          [-1, 1]]) {
        const m = measure(left + x, top + y);
        if (!best || m.wrong + m.stray < best.wrong + best.stray) best = m;
        if (best.wrong + best.stray === 0) break;
    }
    const {pure, wrong, blended, stray} = best;
    return {n, sharp, W, H, pure, wrong, blended, stray, canvas: [field.width, field.height],
            cssWidth: box.width * devicePixelRatio, cssHeight: box.height * devicePixelRatio};
})"""

# A mark of the picture the game has painted, to tell whether it changed meanwhile.
MARK = """(f => {
    const u = new Uint32Array(f.buffer);
    let h = 0;
    for (let i = 0; i < u.length; ++i) h = (Math.imul(h, 31) + u[i]) | 0;
    return h;
})"""
PICTURE_MARK = """(MARK)(TassikPage.front(0).getContext('2d').getImageData(0, 0, 512, 384).data)""".replace("MARK", MARK)


CRISPNESS = CRISPNESS.replace("MARK", MARK)


def crispness(page):
    """The playfield's device pixels on the screen measured against the game's picture."""
    for _ in range(20):
        before = page.eval(PICTURE_MARK)
        shot = page.send("Page.captureScreenshot", {"format": "png"})["data"]
        c = page.eval(f"{CRISPNESS}({shot!r}, {before!r})")
        if c is not None:
            return c
        time.sleep(0.05)
    raise AssertionError("the picture never held still for a screenshot")


OUTSIDE = """(() => {
    const out = [];
    for (const el of document.querySelectorAll('#stage *, .panel, .panel *')) {
        const r = el.getBoundingClientRect();
        const style = getComputedStyle(el);
        if (!r.width || !r.height || style.visibility === 'hidden') continue;
        if (el.closest('.panel') && !el.closest('.panel').contains(el)) continue;
        // Inside a panel, what scrolls inside it is the panel's business.
        const panel = el.closest('.panel');
        if (panel && panel !== el) continue;
        if (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 ||
            r.bottom > innerHeight + 0.5)
            out.push((el.id || el.className || el.tagName) + ' ' +
                     [r.left, r.top, r.right, r.bottom].map(Math.round).join(','));
    }
    if (document.documentElement.scrollWidth > innerWidth) out.push('the page is wider');
    if (document.documentElement.scrollHeight > innerHeight) out.push('the page is taller');
    return out;
})()"""

# The phones and tablets the page is tried on: (name, CSS size, device pixel ratio).
TOUCH_DEVICES = (
    ("iPhone SE portrait", (375, 667), 2), ("iPhone SE landscape", (667, 375), 2),
    ("Pixel 7 portrait", (412, 915), 2.625), ("Pixel 7 landscape", (915, 412), 2.625),
    ("iPad portrait", (810, 1080), 2), ("iPad landscape", (1080, 810), 2),
)

# The panel on show: its box, whether anything of it scrolls inside, and its buttons' boxes
# with what a finger at each one's middle would hit.
PANEL = """(p => p && {box: (r => [r.left, r.top, r.right, r.bottom])(p.getBoundingClientRect()),
    scrolls: p.scrollWidth > p.clientWidth + 1 || p.scrollHeight > p.clientHeight + 1,
    buttons: [...p.querySelectorAll('button')].filter(b => !b.hidden).map(b => (r => ({
        text: b.textContent, box: [r.left, r.top, r.right, r.bottom],
        hit: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === b}))(
        b.getBoundingClientRect()))})(
    [...document.querySelectorAll('.panel')].find(p => !p.hidden))"""

# Every control a finger may use that is on show now, with its box: a checkbox by its label.
TARGETS = """[...document.querySelectorAll(
    'button, summary, select, label, #menubar .row, a[href]')].filter(e => {
        const r = e.getBoundingClientRect(), s = getComputedStyle(e);
        return r.width > 0 && r.height > 0 && s.visibility !== 'hidden' &&
            !e.closest('#loading') && !e.closest('#ended');
    }).map(e => (r => [e.id || e.className || e.tagName,
        (e.querySelector('.text') || e).textContent.trim().slice(0, 20),
        Math.round(r.width * 10) / 10, Math.round(r.height * 10) / 10])(
        e.getBoundingClientRect()))"""

CONTROLS = """[...document.querySelectorAll('.controls button, #client, #menubar')].map((b) =>
    (r => [b.className || b.id, r.left, r.top, r.width, r.height])(b.getBoundingClientRect()))"""


def rect(page, selector):
    return page.eval(f"""(r => r && [r.left, r.top, r.right, r.bottom])(
        document.querySelector({selector!r}) &&
        document.querySelector({selector!r}).getBoundingClientRect())""")


class LayoutTest(BrowserCase):
    def device(self, size, ratio, query=""):
        return self.open(query, size, ratio, touch=True)

    def menu(self, page, *captions):
        for caption in captions:
            x, y = page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
                [...document.querySelectorAll('#menubar .top > .row, #menubar .item > .row')]
                  .find(e => e.querySelector('.text').textContent === {caption!r})
                  .getBoundingClientRect())""")
            page.touch("touchStart", [(x, y, 1)])
            page.touch("touchEnd", [])
            time.sleep(0.05)

    def test_the_playfield_fills_the_screen_and_stays_crisp(self):
        for name, size, ratio, share in DEVICES:
            with self.subTest(name):
                page = self.device(size, ratio)
                time.sleep(0.2)
                c = crispness(page)
                # The screenshot covers the playfield in device pixels.
                self.assertAlmostEqual(c["cssWidth"], c["W"], delta=0.01)
                self.assertAlmostEqual(c["cssHeight"], c["H"], delta=0.01)
                self.assertEqual(c["wrong"], 0, c)
                self.assertEqual(c["stray"], 0, c)
                if c["sharp"]:
                    # Scaled on the page to the device pixels, and shown at that size.
                    self.assertEqual(c["canvas"], [c["W"], c["H"]])
                    self.assertGreater(c["W"], 512 * c["n"])
                    self.assertLess(c["W"], 512 * (c["n"] + 1))
                    self.assertGreater(c["pure"], 0.04 * c["W"] * c["H"], c)
                else:
                    self.assertEqual((c["W"], c["H"]), (512 * c["n"], 384 * c["n"]))
                    self.assertEqual(c["blended"], 0)
                field, bar, pad, act = (rect(page, s) for s in
                                        ("#field", "#menubar", "#pad", "#actions"))
                width, height = field[2] - field[0], field[3] - field[1]
                tall = size[1] - (bar[3] - bar[1]) - 16
                self.assertGreaterEqual(height / tall, share, (name, field))
                # At least nine tenths of the room it could have, in the dimension that
                # limits it: beside the controls or above them.
                if size[0] > size[1]:
                    room = (size[0] - (pad[2] - pad[0]) - (act[2] - act[0]) - 32, tall)
                else:
                    room = (size[0] - 16, tall - max(pad[3] - pad[1], act[3] - act[1]) - 8)
                self.assertGreaterEqual(max(width / room[0], height / room[1]), 0.9,
                                        (name, field, room))
                self.assertEqual(page.eval(OUTSIDE), [])

    # Desktop windows: (CSS size, device pixel ratio, the Window Sizes that fit in them).
    WINDOWS = (((1280, 800), 1, ["1x"]), ((1366, 657), 1, ["1x"]),
               ((1920, 969), 1, ["1x", "2x"]), ((1280, 800), 1.25, ["1x"]),
               ((1920, 969), 1.5, ["1x", "2x"]))

    def sizes(self, page):
        """Whether each Window Size is greyed, and which has the check mark."""
        return page.eval("""Object.fromEntries([...document.querySelectorAll('#menubar .row')]
            .filter(r => /^(\\dx|Full Screen)$/.test(r.querySelector('.text').textContent))
            .map(r => [r.querySelector('.text').textContent,
                       [r.getAttribute('aria-disabled'), r.getAttribute('aria-checked')]]))""")

    def room(self, page):
        bar = rect(page, "#menubar")
        return page.eval("innerWidth") - 16, page.eval("innerHeight") - (bar[3] - bar[1]) - 16

    def test_the_playfield_fills_a_desktop_window_and_sizes_that_do_not_fit_are_greyed(self):
        for size, ratio, fit in self.WINDOWS:
            with self.subTest(size=size, ratio=ratio):
                page = self.open(size=size, ratio=ratio)
                field = rect(page, "#field")
                room = self.room(page)
                width, height = field[2] - field[0], field[3] - field[1]
                self.assertGreaterEqual(max(width / room[0], height / room[1]), 0.95,
                                        (field, room))
                self.assertEqual(page.eval(OUTSIDE), [])
                sizes = self.sizes(page)
                for zoom in ("1x", "2x", "3x"):
                    self.assertEqual(sizes[zoom][0], "false" if zoom in fit else "true", sizes)
                    # No size is marked while the playfield fits the page.
                    self.assertEqual(sizes[zoom][1], "false", sizes)
                self.assertEqual(sizes["Full Screen"][0], "false")

    def test_a_picked_size_follows_the_window(self):
        page = self.open(size=(1920, 969))
        width = "document.getElementById('field').getBoundingClientRect().width"
        click_menu(page, "Options", "Window Size", "2x")
        page.wait_for(width + " === 1024", 3)
        self.assertEqual(self.sizes(page)["2x"], ["false", "true"])
        self.assertFalse(page.eval("document.getElementById('opt-fit').checked"))
        # Made smaller, the window cannot show 2x: the largest size that fits, nothing off the
        # page, and 2x greyed.
        page.emulate(1366, 657)
        page.wait_for(width + " === 512", 3)
        self.assertEqual(page.eval(OUTSIDE), [])
        self.assertEqual(self.sizes(page)["2x"][0], "true")
        page.emulate(1920, 969)
        page.wait_for(width + " === 1024", 3)
        self.assertEqual(self.sizes(page)["2x"][0], "false")
        # Fit to page again.
        page.eval("document.getElementById('opt-fit').click()")
        page.wait_for(width + " > 1200", 3)
        self.assertEqual(self.sizes(page)["2x"], ["false", "false"])

    def test_a_pixel_ratio_above_one_never_makes_the_playfield_smaller(self):
        widths = []
        for ratio in (1, 1.25, 1.5, 2):
            page = self.open(size=(800, 600), ratio=ratio)
            widths.append(rect(page, "#field")[2] - rect(page, "#field")[0])
        # Whole device pixels where they fill nine tenths of the room, else sharp scaling to
        # fill it: at no ratio less than nine tenths of the room it has at 1.
        for w in widths[1:]:
            self.assertGreaterEqual(w, 0.9 * widths[0], widths)
        self.assertGreater(widths[0], 700, widths)

    def test_whole_pixels_where_they_fill_the_room(self):
        # 1040 by 800 device pixels of room leaves 2 whole pixels more than nine tenths of it.
        page = self.open("?fit=1", (1056, 850), 1)
        self.assertEqual(page.eval("TassikPage.playfield()"), {"n": 2, "sharp": False})
        c = crispness(page)
        self.assertEqual((c["W"], c["H"], c["wrong"]), (1024, 768, 0))

    def test_every_panel_fits_the_screen_with_its_buttons_on_it(self):
        for name, size, ratio in TOUCH_DEVICES:
            for panel in ("How To Play", "About"):
                with self.subTest(name, panel=panel):
                    page = self.device(size, ratio)
                    if panel == "How To Play":
                        page.key("keyDown", "F1", "F1", 112)
                        page.key("keyUp", "F1", "F1", 112)
                    else:
                        self.menu(page, "Help", "About...")
                    page.wait_for("TassikPage.openPanel() !== null", 3)
                    time.sleep(0.1)
                    p = page.eval(PANEL)
                    self.assertGreaterEqual(min(p["box"][:2]), -0.5, p)
                    self.assertLessEqual(p["box"][2], size[0] + 0.5, p)
                    self.assertLessEqual(p["box"][3], size[1] + 0.5, p)
                    self.assertFalse(p["scrolls"], p)
                    self.assertEqual(page.eval(OUTSIDE), [])
                    for b in p["buttons"]:
                        self.assertTrue(b["hit"], b)
                        self.assertLessEqual(b["box"][3], size[1] + 0.5, b)
                    self.assertIn("OK", [b["text"] for b in p["buttons"]])
                    # Turned on its side, the panel shows whole on the new screen too.
                    page.emulate(size[1], size[0], ratio, True, True)
                    time.sleep(0.2)
                    p = page.eval(PANEL)
                    self.assertLessEqual(p["box"][2], size[1] + 0.5, p)
                    self.assertLessEqual(p["box"][3], size[0] + 0.5, p)
                    self.assertGreaterEqual(min(p["box"][:2]), -0.5, p)
                    self.assertFalse(p["scrolls"], p)

    def test_every_control_is_big_enough_for_a_finger(self):
        for name, size, ratio in TOUCH_DEVICES[:4]:
            with self.subTest(name):
                page = self.device(size, ratio)
                small = []

                def look(what):
                    small.extend([what] + t for t in page.eval(TARGETS)
                                 if t[2] < 43.5 or t[3] < 43.5)

                look("page")
                page.key("keyDown", "F1", "F1", 112)
                page.key("keyUp", "F1", "F1", 112)
                page.wait_for("TassikPage.openPanel() !== null", 3)
                look("How To Play")
                page.key("keyDown", "Escape", "Escape", 27)
                page.key("keyUp", "Escape", "Escape", 27)
                page.wait_for("TassikPage.openPanel() === null", 3)
                self.menu(page, "Options", "Window Size")
                look("menus")
                page.key("keyDown", "Escape", "Escape", 27)
                page.key("keyUp", "Escape", "Escape", 27)
                page.key("keyDown", "Escape", "Escape", 27)
                page.key("keyUp", "Escape", "Escape", 27)
                page.eval("document.getElementById('page-options').open = true")
                look("gear")
                self.assertEqual(small, [])

    def test_submenus_stay_on_a_small_screen(self):
        page = self.device((375, 667), 2)
        for path in (("Options", "Game Speed"), ("Options", "Number of Ants"),
                     ("Options", "Language")):
            self.menu(page, *path)
            pops = page.eval("""[...document.querySelectorAll('#menubar .open > .pop')].map(
                p => (r => [r.left, r.top, r.right, r.bottom])(p.getBoundingClientRect()))""")
            self.assertEqual(len(pops), 2, path)
            for box in pops:
                self.assertGreaterEqual(box[0], 0, path)
                self.assertLessEqual(box[2], 375, path)
            self.assertEqual(page.eval(OUTSIDE), [], path)
            page.key("keyDown", "Escape", "Escape", 27)
            page.key("keyUp", "Escape", "Escape", 27)
            page.key("keyDown", "Escape", "Escape", 27)
            page.key("keyUp", "Escape", "Escape", 27)

    def test_new_game_on_the_title_and_the_controls_steady_when_space_comes(self):
        page = self.device((667, 375), 2)
        before = page.eval(CONTROLS)
        game = page.eval("document.querySelector('#actions .newGameButton')")
        self.assertIsNotNone(game)
        self.assertFalse(page.eval("document.querySelector('#actions .newGameButton').hidden"))
        self.assertEqual(page.eval("document.querySelector('#actions .newGameButton').textContent"),
                         "New Game")
        self.menu(page, "Options", "Game Speed", "The Fastest")
        x, y = page.eval("""(r => [r.left + r.width / 2, r.top + r.height / 2])(
            document.querySelector('#actions .newGameButton').getBoundingClientRect())""")
        page.touch("touchStart", [(x, y, 1)])
        page.touch("touchEnd", [])
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)
        page.wait_for("document.querySelector('#actions .newGameButton').hidden", 2)
        self.assertEqual(page.eval(CONTROLS), before)
        # The ant stands still until the enemies have bitten it to death.
        page.wait_for("TassikPage.describe('Force', 'gameover').visible", 60)
        page.wait_for("!document.querySelector('#actions .spaceButton').hidden", 2)
        self.assertEqual(page.eval(CONTROLS), before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
