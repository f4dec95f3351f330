"""The page on phones and tablets in headless Chromium: on-screen controls under touch
emulation, a game controller through the Gamepad API, the manifest and the offline copy.
    python3 tests/web/test_mobile.py BUILD_WEB_FOLDER"""

import hashlib
import json
import os
import re
import shutil
import struct
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import FOLDER, BrowserCase, Server  # noqa: E402

PHONE_LANDSCAPE = (844, 390)


class Fingers:
    """Touch points on the DevTools protocol, which wants every point still down each time."""

    def __init__(self, page):
        self.page, self.down_ = page, {}

    def _send(self, kind):
        self.page.touch(kind, [(x, y, i) for i, (x, y) in self.down_.items()])

    def down(self, finger, x, y):
        self.down_[finger] = (x, y)
        self._send("touchStart")

    def move(self, finger, x, y):
        self.down_[finger] = (x, y)
        self._send("touchMove")

    def up(self, finger):
        del self.down_[finger]
        self._send("touchMove" if self.down_ else "touchEnd")

    def cancel(self):
        self.down_.clear()
        self._send("touchCancel")

    def tap(self, x, y):
        self.down(99, x, y)
        self.up(99)


def centre(page, selector):
    return page.eval(f"""(r => r.width ? [r.left + r.width / 2, r.top + r.height / 2] : null)(
        document.querySelector({selector!r}).getBoundingClientRect())""")


def menu_item(page, caption):
    return page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
        [...document.querySelectorAll('#menubar .top, #menubar .item')]
          .find(e => e.querySelector(':scope > .row > .text').textContent === {caption!r})
          .getBoundingClientRect())""")


class MobileTest(BrowserCase):
    def open(self, query="", size=PHONE_LANDSCAPE, touch=True, server=None, ratio=2):
        return super().open(query, size, ratio, touch, server)

    def tap_menu(self, page, fingers, *captions):
        for caption in captions:
            fingers.tap(*menu_item(page, caption))

    def new_game(self, page, fingers):
        self.tap_menu(page, fingers, "Game", "New Game")
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        time.sleep(0.2)

    def test_controls_only_on_touch_screens_unless_asked(self):
        page = self.open("?fit=0", size=(1000, 700), touch=False)
        self.assertFalse(page.eval("TassikPage.controlsShown()"))
        self.assertIsNone(centre(page, "#pad .up"))
        # Without controls, and not fitted to the page, the game's own Window Size holds: 1x on
        # a screen of ratio 2.
        self.assertEqual(page.eval("document.getElementById('field').getBoundingClientRect()"
                                   ".width * devicePixelRatio"), 1024)
        page = self.open("?touch=on", size=(1000, 700), touch=False)
        self.assertTrue(page.eval("TassikPage.controlsShown()"))
        page = self.open("?touch=off")
        self.assertFalse(page.eval("TassikPage.controlsShown()"))

    def test_controls_lie_beside_or_below_the_crisp_playfield(self):
        # On a phone of ratio 3, 844 by 390 leaves room for 2 device pixels a game pixel beside
        # the controls (3 would not fit the height), and so does 390 wide in portrait. Beside
        # the controls 2 leaves too much of the height empty, and the picture is scaled sharp
        # from 3 (test_layout.py); in portrait 2 fills more than nine tenths of the width.
        for size, beside, n, sharp in ((PHONE_LANDSCAPE, True, 2, True),
                                       ((390, 844), False, 2, False)):
            page = self.open(size=size, ratio=3)
            self.assertTrue(page.eval("TassikPage.controlsShown()"))
            boxes = page.eval("""['#client', '#pad', '#actions'].map(s => (r =>
                [r.left, r.top, r.right, r.bottom])(document.querySelector(s)
                .getBoundingClientRect()))""")
            field, pad, actions = boxes
            for box in (pad, actions):
                apart = box[2] <= field[0] or box[0] >= field[2] if beside else box[1] >= field[3]
                self.assertTrue(apart, f"{size}: a control {box} over the playfield {field}")
                self.assertLessEqual(box[2], size[0])
                self.assertLessEqual(box[3], size[1])
            self.assertEqual(page.eval("TassikPage.playfield()"), {"n": n, "sharp": sharp})

    def test_the_controls_are_the_games_own_in_its_language(self):
        # The page itself holds none of the controls' words or keys: the game declares them.
        for name in ("index.html",):
            with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
                text = f.read()
            for word in ("Acid", "Happo", "Walk forward", "Liiku eteen", "Uusi peli"):
                self.assertFalse(word in text, (name, word))
            self.assertFalse("data-vk=" in text, name)
        page = self.open()
        fingers = Fingers(page)
        said = """[...document.querySelectorAll('.controls button')].map(b =>
            b.getAttribute('aria-label') || b.textContent)"""
        self.assertEqual(page.eval(said), ["Walk forward", "Turn left", "Turn right",
                                           "Walk backward", "AcidCtrl", "MineShift", "Space",
                                           "New Game"])
        self.tap_menu(page, fingers, "Options", "Language", "Finnish")
        page.wait_for("TassikPage.menuId('Peli') >= 0", 3)
        self.assertEqual(page.eval(said), ["Liiku eteen", "Käänny vastapäivään",
                                           "Käänny myötäpäivään", "Liiku takaperin", "HappoCtrl",
                                           "MiinaShift", "Välilyönti", "Uusi peli"])
        # New Game, tapped, is the menu's command.
        fingers.tap(*centre(page, "#actions .newGameButton"))
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)

    def test_touch_plays_the_start_of_level_1(self):
        page = self.open()
        fingers = Fingers(page)
        self.new_game(page, fingers)
        start = self.element(page, "mies")

        # A finger held on Right turns the ant, and keeps turning.
        fingers.down(1, *centre(page, "#pad .right"))
        time.sleep(0.05)
        first = self.element(page, "mies")["picture"]
        self.assertNotEqual(first, start["picture"])
        time.sleep(0.4)
        self.assertNotEqual(self.element(page, "mies")["picture"], first)
        fingers.up(1)
        facing = self.element(page, "mies")["picture"]
        time.sleep(0.3)
        self.assertEqual(self.element(page, "mies")["picture"], facing)

        # Walking with one finger while the other spits.
        fingers.down(1, *centre(page, "#pad .up"))
        time.sleep(0.3)
        fingers.down(2, *centre(page, "#actions .acidButton"))
        drop = page.wait_for("(l => l.visible && l)(TassikPage.describe('Force', 'luoti'))", 2)
        self.assertTrue(drop["visible"])
        walked = self.element(page, "mies")
        self.assertNotEqual((walked["left"], walked["top"]), (start["left"], start["top"]))
        fingers.up(2)
        fingers.up(1)
        time.sleep(0.2)
        here = self.element(page, "mies")
        time.sleep(0.3)
        self.assertEqual(self.element(page, "mies"), here)

        # A short tap on Mine lays one mine.
        fingers.tap(*centre(page, "#actions .mineButton"))
        page.wait_for("TassikPage.describe('Force', 'pullot').caption === 'x 2'", 2)
        time.sleep(0.7)
        self.assertEqual(self.element(page, "pullot")["caption"], "x 2")

    def test_a_held_button_repeats_and_a_finger_leaving_it_releases_it(self):
        page = self.open()
        fingers = Fingers(page)
        self.new_game(page, fingers)
        # Held, Mine repeats like the held key: every repeat lays one more mine.
        fingers.down(1, *centre(page, "#actions .mineButton"))
        page.wait_for("TassikPage.describe('Force', 'pullot').caption === 'x 0'", 2)
        fingers.up(1)

        # Sliding off Up onto the page stops the walk while the finger is still down.
        fingers.down(1, *centre(page, "#pad .up"))
        time.sleep(0.3)
        fingers.move(1, 5, 380)
        time.sleep(0.1)
        here = self.element(page, "mies")
        time.sleep(0.3)
        self.assertEqual(self.element(page, "mies"), here)
        self.assertEqual(page.eval("document.querySelectorAll('.controls .held').length"), 0)
        fingers.up(1)

        # So does a cancelled touch, and the page losing focus.
        for end in ("cancel", "blur"):
            fingers.down(1, *centre(page, "#pad .up"))
            time.sleep(0.25)
            if end == "cancel":
                fingers.cancel()
            else:
                page.eval("window.dispatchEvent(new Event('blur'))")
            time.sleep(0.1)
            here = self.element(page, "mies")
            time.sleep(0.3)
            self.assertEqual(self.element(page, "mies"), here, end)
            if end == "blur":
                fingers.up(1)

    def test_space_button_only_while_space_does_something(self):
        page = self.open()
        fingers = Fingers(page)
        self.tap_menu(page, fingers, "Options", "Game Speed", "The Fastest")
        self.new_game(page, fingers)
        # Not offered, its place kept (and no finger can press it there).
        self.assertTrue(page.eval("document.querySelector('#actions .spaceButton').hidden"))
        self.assertEqual(page.eval("getComputedStyle(document.querySelector('#actions .spaceButton'))"
                                   ".visibility"), "hidden")
        self.assertIsNone(page.eval("(([x, y]) => document.elementFromPoint(x, y).closest("
                                    "'button:not([hidden])'))(%s)" % centre(page, "#actions .spaceButton")))
        # The ant stands still until the enemies have bitten it to death.
        page.wait_for("TassikPage.describe('Force', 'gameover').visible", 60)
        space = page.wait_for(
            "(b => b.width && [b.left + b.width / 2, b.top + b.height / 2])("
            "document.querySelector('#actions .spaceButton').getBoundingClientRect())", 2)
        fingers.tap(*space)
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)
        page.wait_for("document.querySelector('#actions .spaceButton').hidden", 2)

    def test_game_controller_with_the_desktops_mapping(self):
        page = self.open(size=(1000, 700), touch=False)
        page.eval("""(() => {
            const pad = {connected: true, index: 0, mapping: 'standard', axes: [0, 0, 0, 0],
                         buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
            window.fakePad = pad;
            navigator.getGamepads = () => [pad];
            window.dispatchEvent(new Event('gamepadconnected'));
            window.padButton = (i, down) => { pad.buttons[i] = {pressed: down, value: +down}; };
        })()""")
        page.eval("padButton(9, true)")  # Start is Space: nothing on the title screen
        time.sleep(0.1)
        page.eval("padButton(9, false)")
        page.key("keyDown", "F2", "F2", 113)
        page.key("keyUp", "F2", "F2", 113)
        start = page.wait_for("(m => m.visible && m)(TassikPage.describe('Force', 'mies'))")

        page.eval("padButton(12, true)")  # d-pad up walks
        time.sleep(0.4)
        page.eval("padButton(12, false)")
        walked = self.element(page, "mies")
        self.assertLess(walked["top"], start["top"])

        page.eval("fakePad.axes[0] = 0.6")  # the stick past half-way turns right
        time.sleep(0.05)
        turned = self.element(page, "mies")["picture"]
        self.assertNotEqual(turned, walked["picture"])
        page.eval("fakePad.axes[0] = 0.4")  # still held: above the release point
        time.sleep(0.3)
        self.assertNotEqual(self.element(page, "mies")["picture"], turned)
        page.eval("fakePad.axes[0] = 0.1")
        time.sleep(0.05)
        facing = self.element(page, "mies")["picture"]
        time.sleep(0.3)
        self.assertEqual(self.element(page, "mies")["picture"], facing)

        page.eval("padButton(0, true)")  # A is Ctrl
        page.wait_for("TassikPage.describe('Force', 'luoti').visible", 2)
        page.eval("padButton(0, false)")
        for button in (2, 1):  # X and B are Shift
            before = self.element(page, "pullot")["caption"]
            page.eval(f"padButton({button}, true)")
            time.sleep(0.1)
            page.eval(f"padButton({button}, false)")
            time.sleep(0.1)
            self.assertNotEqual(self.element(page, "pullot")["caption"], before)

    def test_manifest_is_valid_with_real_icons(self):
        page = self.open(size=(1000, 700), touch=False)
        url = self.server.url + "tassik.webmanifest"
        result = page.send("Page.getAppManifest")
        self.assertEqual(result["url"], url)
        self.assertEqual(result["errors"], [])
        manifest = json.loads(result["data"])
        self.assertEqual(manifest["name"], "Tassik")
        self.assertEqual(manifest["display"], "standalone")
        self.assertEqual(manifest["orientation"], "landscape")
        # What an install prompt and a phone's splash screen take, and one cut to any shape.
        offered = {(i["sizes"], i.get("purpose", "any")) for i in manifest["icons"]}
        for wanted in (("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")):
            self.assertIn(wanted, offered)
        for icon in manifest["icons"]:
            with open(os.path.join(FOLDER, icon["src"]), "rb") as f:
                head = f.read(24)
            self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n", icon["src"])
            w, h = struct.unpack(">II", head[16:24])
            self.assertEqual(icon["sizes"], f"{w}x{h}", icon["src"])
        self.assertEqual(page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])

    def offline_copy(self, page):
        page.wait_for("navigator.serviceWorker.controller !== null", 20)
        return page.eval("caches.keys()")

    def test_offline_after_one_visit(self):
        folder = tempfile.mkdtemp(prefix="tassik-site-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(FOLDER, folder, dirs_exist_ok=True)
        server = Server(folder)
        page = self.open(server=server, size=(1000, 700), touch=False)
        self.assertEqual(len(self.offline_copy(page)), 1)
        server.close()
        page.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                       "downloadThroughput": -1,
                                                       "uploadThroughput": -1})
        page.send("Page.reload", {"ignoreCache": False})
        time.sleep(0.3)
        self.started(page)
        page.key("keyDown", "F2", "F2", 113)
        page.key("keyUp", "F2", "F2", 113)
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 5)

    def test_a_new_build_replaces_the_whole_offline_copy(self):
        folder = tempfile.mkdtemp(prefix="tassik-site-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(FOLDER, folder, dirs_exist_ok=True)
        server = Server(folder)
        self.addCleanup(server.close)
        page = self.open(server=server, size=(1000, 700), touch=False)
        [old] = self.offline_copy(page)

        def publish(text, write_it):
            # A new sw.js listing a new worklet, as the build writes them; the new worklet
            # on the host too, or not yet.
            path = os.path.join(folder, "tassik-worklet.js")
            with open(path, "rb") as f:
                shell = f.read() + text.encode()
            if write_it:
                with open(path, "wb") as f:
                    f.write(shell)
            sw_path = os.path.join(folder, "sw.js")
            with open(sw_path) as f:
                sw = f.read()
            version = hashlib.sha256(text.encode()).hexdigest()[:16]
            sw = re.sub(r"'tassik-[0-9a-f]+'", f"'tassik-{version}'", sw)
            digest = hashlib.sha256(shell).hexdigest()
            sw = re.sub(r'\["tassik-worklet.js", ?"[0-9a-f]+"\]',
                        f'["tassik-worklet.js","{digest}"]', sw)
            with open(sw_path, "w") as f:
                f.write(sw)
            return "tassik-" + version

        def cached_worklet():
            return page.eval("caches.keys().then(k => Promise.all(k.map(async n => "
                             "[n, await (await (await caches.open(n)).match('tassik-worklet.js'))"
                             ".text()])))")

        # Half-published: the host has not yet the worklet that the new list names. The new
        # copy is refused and the old one stays, whole.
        publish("\n// half-published\n", write_it=False)
        page.eval("navigator.serviceWorker.getRegistration().then(r => r.update())"
                  ".catch(() => null)")
        time.sleep(1.5)
        self.assertEqual(page.eval("caches.keys()"), [old])

        # Published whole: the new copy replaces every file of the old.
        new = publish("\n// next build\n", write_it=True)
        page.eval("navigator.serviceWorker.getRegistration().then(r => r.update())"
                  ".catch(() => null)")
        page.wait_for(f"caches.keys().then(k => k.length === 1 && k[0] === {new!r})", 10)
        [(name, text)] = cached_worklet()
        self.assertEqual(name, new)
        self.assertTrue(text.endswith("// next build\n"))
        page.send("Page.reload")
        self.started(page)


if __name__ == "__main__":
    unittest.main(verbosity=2)
