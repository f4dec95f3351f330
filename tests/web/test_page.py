"""The page in headless Chromium: it starts cleanly, shows the desktop's title picture, and
plays with the keyboard and the menus as the desktop does.
    python3 tests/web/test_page.py BUILD_WEB_FOLDER"""

import base64
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import FOLDER, BrowserCase, Page  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
with open(os.path.join(HERE, "made_up_clock.js")) as f:
    MADE_UP_CLOCK = f.read()

KEYS = {  # name: (code, key, virtual key)
    "Up": ("ArrowUp", "ArrowUp", 38), "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "Right": ("ArrowRight", "ArrowRight", 39),
    "Ctrl": ("ControlLeft", "Control", 17), "Shift": ("ShiftLeft", "Shift", 16),
    "Space": ("Space", " ", 32), "F1": ("F1", "F1", 112), "F2": ("F2", "F2", 113),
}


def press(page, name, down=True, repeat=False):
    code, key, vk = KEYS[name]
    page.key("keyDown" if down else "keyUp", code, key, vk, repeat)


def tap(page, name):
    press(page, name, True)
    press(page, name, False)


class PageTest(BrowserCase):
    def menu(self, page, *captions):
        """Clicks its way through the menu bar, as a player's pointer would."""
        for i, caption in enumerate(captions):
            box = page.eval(f"""(() => {{
                const id = TassikPage.menuId({caption!r});
                const el = [...document.querySelectorAll('#menubar .top, #menubar .item')]
                  .find(e => e.querySelector(':scope > .row > .text').textContent === {caption!r});
                const r = el.getBoundingClientRect();
                return id >= 0 ? [r.left + r.width / 2, r.top + r.height / 2] : null;
            }})()""")
            self.assertIsNotNone(box, caption)
            x, y = box
            page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
            if i == 0 or i == len(captions) - 1:
                page.click(x, y)

    def open_on_made_up_clock(self):
        """A fresh tab whose clock, timeouts and messages are made up (made_up_clock.js): the
        page's time moves only by advance(), so what a test sees of frames and repeats does not
        depend on how busy the machine is."""
        page = Page(self.browser, 800, 600)
        self.addCleanup(lambda: self.browser.send("Target.closeTarget",
                                                  {"targetId": page.target}))
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.send("Page.addScriptToEvaluateOnNewDocument", {"source": MADE_UP_CLOCK})
        page.navigate(self.server.url)
        # The page starts from a timeout, so its clock must move while the files load.
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0 &&"
                      " TassikPage.complete() ||"
                      " (typeof TassikClock !== 'undefined' && TassikClock.advance(5), false)")
        return page

    def advance(self, page, ms):
        page.eval(f"TassikClock.advance({ms})")

    def periods(self, page, ms):
        """The frame periods, in whole ticks of the page's clock, over the next `ms`."""
        before = len(page.eval("TassikPage.frameStarts()"))
        self.advance(page, ms)
        starts = page.eval("TassikPage.frameStarts()")[before:]
        return [int(b // 1) - int(a // 1) for a, b in zip(starts, starts[1:])]

    def start_level1(self, page):
        tap(page, "F2")
        self.advance(page, 100)
        self.assertTrue(self.element(page, "mies")["visible"])

    def test_starts_cleanly_on_the_desktops_title_picture(self):
        page = self.open()
        time.sleep(0.3)
        self.assertEqual(page.console_errors(), [])
        with open(os.path.join(ROOT, "tests", "golden", "title.png"), "rb") as f:
            golden = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        # The pictures match pixel for pixel. The letters come from the browser's rasteriser,
        # not the desktop's: there the same text must lie in the same place with about the
        # same amount of ink.
        result = page.eval(f"""(async () => {{
            const img = new Image();
            img.src = {golden!r};
            await img.decode();
            const ref = document.createElement('canvas');
            ref.width = img.width; ref.height = img.height;
            const rc = ref.getContext('2d');
            rc.drawImage(img, 0, 0);
            const front = TassikPage.front(0);
            if (front.width !== img.width || front.height !== img.height) return null;
            const a = front.getContext('2d').getImageData(0, 0, img.width, img.height).data;
            const b = rc.getImageData(0, 0, img.width, img.height).data;
            const boxes = TassikPage.letters(0);
            const inText = (x, y) => boxes.some(([l, t, w, h]) =>
                x >= l - 1 && y >= t - 1 && x <= l + w && y <= t + h);
            let off = 0, inkHere = 0, inkThere = 0;
            for (let i = 0; i < a.length; i += 4) {{
              const x = (i / 4) % img.width, y = Math.floor(i / 4 / img.width);
              const same = Math.abs(a[i] - b[i]) <= 8 && Math.abs(a[i+1] - b[i+1]) <= 8 &&
                           Math.abs(a[i+2] - b[i+2]) <= 8;
              if (!inText(x, y)) {{ if (!same) off++; continue; }}
              if (a[i] > 128) inkHere++;
              if (b[i] > 128) inkThere++;
            }}
            return {{off, inkHere, inkThere, boxes: boxes.length}};
        }})()""")
        self.assertIsNotNone(result, "the client area is not the title picture's size")
        self.assertEqual(result["off"], 0)
        self.assertEqual(result["boxes"], 1)
        self.assertGreater(result["inkThere"], 50)
        self.assertAlmostEqual(result["inkHere"], result["inkThere"],
                               delta=result["inkThere"] * 0.25)

    def test_keys_start_walk_and_spit(self):
        page = self.open_on_made_up_clock()
        self.assertFalse(self.element(page, "mies")["visible"])
        self.start_level1(page)
        mies = self.element(page, "mies")
        self.assertEqual((mies["left"], mies["top"]), (248, 352))

        # A held Up walks the ant up the field; its release stops it.
        press(page, "Up")
        self.advance(page, 600)
        walked = self.element(page, "mies")
        self.assertLess(walked["top"], 352 - 10)
        press(page, "Up", down=False)
        self.advance(page, 200)
        stopped = self.element(page, "mies")
        self.advance(page, 300)
        self.assertEqual(self.element(page, "mies")["top"], stopped["top"])

        # Ctrl spits a drop of acid from the ant's mouth.
        self.assertFalse(self.element(page, "luoti")["visible"])
        press(page, "Ctrl")
        self.advance(page, 50)
        drop = self.element(page, "luoti")
        press(page, "Ctrl", down=False)
        self.assertTrue(drop["visible"])
        self.assertLessEqual(abs(drop["left"] - stopped["left"] - 8), 16)
        self.assertLessEqual(abs(drop["top"] - stopped["top"] - 8), 16)

    def test_painting_only_the_changes_gives_the_picture_of_a_full_paint(self):
        # Level 1 played with Left and Ctrl held: the ant turns and spits, enemies come out.
        # Now and then the picture as the changes leave it is held against a paint of it all,
        # in one go of the page's script, so that no frame or key runs in between.
        page = self.open()
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        press(page, "Left")
        press(page, "Ctrl")
        try:
            for _ in range(6):
                time.sleep(0.35)
                off = page.eval("""(() => {
                    const f = TassikPage.front(0), c = f.getContext('2d');
                    Module._web_repaint(0);
                    const a = c.getImageData(0, 0, f.width, f.height).data;
                    Module._web_repaint(1);
                    const b = c.getImageData(0, 0, f.width, f.height).data;
                    let off = 0;
                    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) off++;
                    return off;
                })()""")
                self.assertEqual(off, 0)
        finally:
            press(page, "Ctrl", down=False)
            press(page, "Left", down=False)

    def test_held_shift_repeats_like_the_desktop(self):
        # No browser repeats a held Shift; the shell makes them, half a second after the press
        # and then thirty a second, and every repeat lays a mine while any are left.
        page = self.open_on_made_up_clock()
        self.start_level1(page)
        mines = lambda: self.element(page, "pullot")["caption"]
        self.assertEqual(mines(), "x 3")
        press(page, "Shift")
        self.advance(page, 490)
        self.assertEqual(mines(), "x 2")
        self.advance(page, 310)  # the first two repeats, at 500 and 533 ms
        self.assertEqual(mines(), "x 0")
        press(page, "Shift", down=False)

    def test_losing_focus_releases_held_keys(self):
        page = self.open()
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        press(page, "Up")
        time.sleep(0.3)
        page.eval("window.dispatchEvent(new Event('blur'))")
        time.sleep(0.1)
        top = self.element(page, "mies")["top"]
        time.sleep(0.4)
        self.assertEqual(self.element(page, "mies")["top"], top)

    def test_menu_click_switches_to_finnish(self):
        page = self.open()
        self.menu(page, "Options", "Language", "Finnish")
        page.wait_for("TassikPage.menuId('Peli') >= 0", 3)
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        checked = page.eval("""[...document.querySelectorAll('#menubar .item')]
            .filter(e => e.querySelector('.check').textContent !== '')
            .map(e => e.querySelector('.text').textContent)""")
        self.assertIn("suomi", checked)
        self.assertNotIn("English", checked)

    def test_game_speed_sets_the_frame_period(self):
        # A frame lasts its budget and one tick: it waits for the tick its budget ends in.
        page = self.open_on_made_up_clock()
        self.start_level1(page)
        for speed, ticks in (("Normal", 41), ("Faster", 26), ("The Fastest", 11)):
            with self.subTest(speed):
                self.menu(page, "Options", "Game Speed", speed)
                self.advance(page, 200)
                periods = self.periods(page, 1500)
                self.assertGreater(len(periods), 1400 // ticks)
                self.assertEqual(set(periods), {ticks})

    def test_held_keys_leave_the_frames_their_period(self):
        # Neither the repeats that a held Ctrl makes nor the timeouts of the frame wait (which
        # wake late, past their whole milliseconds) may push a frame into the tick after.
        page = self.open_on_made_up_clock()
        self.start_level1(page)
        for speed, ticks in (("Normal", 41), ("The Fastest", 11)):
            with self.subTest(speed):
                self.menu(page, "Options", "Game Speed", speed)
                self.advance(page, 200)
                press(page, "Left")
                press(page, "Ctrl")
                try:
                    self.advance(page, 700)  # past the first repeat
                    periods = self.periods(page, 2500)
                finally:
                    press(page, "Ctrl", down=False)
                    press(page, "Left", down=False)
                self.assertGreater(len(periods), 2400 // ticks)
                self.assertEqual(set(periods), {ticks}, periods)

    def test_an_open_menu_holds_the_frames(self):
        page = self.open_on_made_up_clock()
        box = page.eval("""(r => [r.left + 5, r.top + 5])(
            document.querySelector('#menubar .top').getBoundingClientRect())""")
        page.click(*box)
        self.assertTrue(page.eval("TassikPage.menuOpen()"))
        count = len(page.eval("TassikPage.frameStarts()"))
        self.advance(page, 500)
        self.assertEqual(len(page.eval("TassikPage.frameStarts()")), count)
        press(page, "Space")  # Escape closes it
        page.key("keyDown", "Escape", "Escape", 27)
        page.key("keyUp", "Escape", "Escape", 27)
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        self.advance(page, 300)
        self.assertGreater(len(page.eval("TassikPage.frameStarts()")), count + 3)

    def test_how_to_play_opens_beside_the_game_and_closes(self):
        page = self.open_on_made_up_clock()
        tap(page, "F1")
        self.advance(page, 50)
        page.wait_for("!document.querySelector('.panel').hidden", 2)
        # The game runs on behind it.
        count = len(page.eval("TassikPage.frameStarts()"))
        self.advance(page, 300)
        self.assertGreater(len(page.eval("TassikPage.frameStarts()")), count + 3)
        box = page.eval("(r => [r.left + r.width / 2, r.top + r.height / 2])("
                        "document.querySelector('.panel .push').getBoundingClientRect())")
        page.click(*box)
        self.advance(page, 50)
        page.wait_for("document.querySelector('.panel').hidden", 2)

    def test_window_size_scales_by_whole_pixels(self):
        page = self.open("?fit=0", size=(1400, 1000), ratio=2)
        # The canvas holds the picture at its own size; the browser enlarges it by whole
        # device pixels (test_layout looks at every one of them).
        shown = """(f => [f.width, f.height, f.getBoundingClientRect().width * devicePixelRatio,
                          f.getBoundingClientRect().height * devicePixelRatio])(
                    document.getElementById('field'))"""
        self.assertEqual(page.eval(shown), [512, 384, 1024, 768])
        self.assertEqual(page.eval("TassikPage.playfield()"), {"n": 2, "sharp": False})
        self.menu(page, "Options", "Window Size", "2x")
        page.wait_for("TassikPage.playfield().n === 4")
        self.assertEqual(page.eval(shown), [512, 384, 2048, 1536])
        self.assertEqual(page.eval("document.getElementById('field').style.width"), "1024px")

    def test_exit_game_stops_the_game_and_says_so(self):
        page = self.open()
        self.menu(page, "Game", "Exit Game")
        page.wait_for("!document.getElementById('ended').hidden", 2)
        self.assertTrue(page.eval("document.getElementById('game').hidden"))
        count = len(page.eval("TassikPage.frameStarts()"))
        time.sleep(0.3)
        self.assertEqual(len(page.eval("TassikPage.frameStarts()")), count)
        self.assertEqual(page.console_errors(), [])

    def test_full_screen_fills_the_page_and_a_size_leaves_it(self):
        page = self.open(size=(1400, 1000))
        self.menu(page, "Options", "Window Size", "Full Screen")
        # 1384 by about 960 pixels of room: twice the playfield fits, three times does not,
        # and twice would leave a fifth of the height empty: sharp scaling fills it.
        page.wait_for("document.getElementById('field').width > 1024")
        self.assertEqual(page.eval("TassikPage.playfield()"), {"n": 2, "sharp": True})
        height = page.eval("document.getElementById('field').getBoundingClientRect().height")
        self.assertGreater(height, 0.97 * (1000 - 16 - page.eval(
            "document.getElementById('menubar').getBoundingClientRect().height")))
        self.assertTrue(page.eval("document.body.classList.contains('full')"))
        self.menu(page, "Options", "Window Size", "1x")
        page.wait_for("document.getElementById('field').getBoundingClientRect().width === 512")
        self.assertFalse(page.eval("document.body.classList.contains('full')"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
