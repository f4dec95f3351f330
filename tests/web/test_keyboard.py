"""The page by keyboard alone, as on the desktop: F10 or a lone Alt opens the menus, the arrows
walk them, Return and Space choose, Esc closes one level at a time; Tab visits the menu bar,
the gear, the panels' buttons and the game and never traps the focus; a panel takes the keys
from the game until Esc, Return or its button closes it.
    python3 tests/web/test_keyboard.py BUILD_WEB_FOLDER"""

import os
import statistics
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import BrowserCase  # noqa: E402

KEYS = {  # key: (code, windows virtual key, text a real key-down types)
    "F1": ("F1", 112, ""), "F2": ("F2", 113, ""), "F10": ("F10", 121, ""),
    "Alt": ("AltLeft", 18, ""), "Escape": ("Escape", 27, ""), "Enter": ("Enter", 13, "\r"),
    " ": ("Space", 32, " "), "Tab": ("Tab", 9, ""), "Home": ("Home", 36, ""),
    "ArrowUp": ("ArrowUp", 38, ""), "ArrowDown": ("ArrowDown", 40, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowRight": ("ArrowRight", 39, ""),
    "F11": ("F11", 122, ""), "Control": ("ControlLeft", 17, ""),
}

# What has the focus: its role, the text of its menu item or its own text, and its id.
FOCUS = """(a => a ? {role: a.getAttribute('role') || a.tagName.toLowerCase(), id: a.id,
    text: (a.querySelector(':scope > .text') || a).textContent.trim(),
    menu: !!a.closest('#menus')} : null)(document.activeElement)"""


def press(page, name, down=True, shift=False):
    code, vk, text = KEYS[name]
    params = {"type": "rawKeyDown" if down else "keyUp", "code": code, "key": name,
              "windowsVirtualKeyCode": vk, "modifiers": 8 if shift else 0}
    if down and text:
        # A key that types (Return, Space) makes the browser's own key press too, which is
        # what clicks a focused button.
        params.update(type="keyDown", text=text, unmodifiedText=text)
    page.send("Input.dispatchKeyEvent", params)


def tap(page, name, shift=False):
    press(page, name, True, shift)
    press(page, name, False, shift)


class KeyboardTest(BrowserCase):
    def focus(self, page):
        return page.eval(FOCUS)

    def walk_to(self, page, *captions):
        """Opens the menus with F10 and walks to an item with the arrows alone, reading only
        what has the focus, as a player reads the lit item; Return chooses it. Every item the
        arrows light on the way is returned."""
        tap(page, "F10")
        self.assertTrue(page.eval("TassikPage.menuOpen()"))
        lit = []
        for _ in range(8):  # along the bar to the first caption
            top = page.eval("TassikPage.openMenus()[0]")
            if top == captions[0]:
                break
            tap(page, "ArrowRight")
        self.assertEqual(page.eval("TassikPage.openMenus()[0]"), captions[0])
        for depth, caption in enumerate(captions[1:], 1):
            for _ in range(12):
                f = self.focus(page)
                lit.append(f["text"])
                if f["text"] == caption:
                    break
                tap(page, "ArrowDown")
            self.assertEqual(self.focus(page)["text"], caption, captions)
            if depth < len(captions) - 1:
                tap(page, "ArrowRight")  # opens the submenu at its first item
                self.assertEqual(page.eval("TassikPage.openMenus()")[depth], caption)
        tap(page, "Enter")
        return lit

    def frame_period(self, page, seconds=1.0):
        before = len(page.eval("TassikPage.frameStarts()"))
        time.sleep(seconds)
        starts = page.eval("TassikPage.frameStarts()")[before:]
        return statistics.median(b - a for a, b in zip(starts, starts[1:]))

    def checked(self, page, caption):
        return page.eval(f"""(r => r && r.getAttribute('aria-checked'))(
            [...document.querySelectorAll('#menus .row')]
              .find(r => r.querySelector('.text').textContent === {caption!r}))""")

    def test_every_menu_command_by_keyboard_alone(self):
        page = self.open(size=(1700, 1300))  # room for 3x
        visible = "TassikPage.describe('Force', 'mies').visible"

        # Options, on the title screen where Number of Ants can be changed.
        for path, caption, other in [
                (("Options", "Number of Ants", "6"), "6", "10"),
                (("Options", "Number of Ants", "10"), "10", "6"),
                (("Options", "Game Speed", "Faster"), "Faster", "Normal"),
                (("Options", "Game Speed", "Normal"), "Normal", "Faster")]:
            with self.subTest(path=path):
                self.walk_to(page, *path)
                self.assertFalse(page.eval("TassikPage.menuOpen()"))
                self.assertEqual(self.checked(page, caption), "true")
                self.assertEqual(self.checked(page, other), "false")
                # Choosing gives the keyboard back to the game.
                self.assertEqual(self.focus(page)["id"], "field")

        # The playfield's width in device pixels.
        width = ("document.getElementById('field').getBoundingClientRect().width * "
                 "devicePixelRatio === ")
        for path, shown in [(("Options", "Window Size", "2x"), width + "1024"),
                            (("Options", "Window Size", "3x"), width + "1536"),
                            (("Options", "Window Size", "Full Screen"),
                             "document.body.classList.contains('full')"),
                            (("Options", "Window Size", "1x"), width + "512")]:
            with self.subTest(path=path):
                self.walk_to(page, *path)
                page.wait_for(shown, 3)

        # Help: each panel takes the keyboard at its button and gives it back when it closes.
        for path, closing in [(("Help", "How to Play"), "Escape"), (("Help", "About..."), "Enter")]:
            with self.subTest(path=path):
                self.walk_to(page, *path)
                page.wait_for("TassikPage.openPanel() !== null", 2)
                self.assertEqual(self.focus(page)["text"], "OK")
                tap(page, closing)
                page.wait_for("TassikPage.openPanel() === null", 2)
                self.assertEqual(self.focus(page)["id"], "field")

        # Game: each level of Select Level, Level 6 greyed and never lit, then New Game.
        for level in range(1, 6):
            with self.subTest(level=level):
                lit = self.walk_to(page, "Game", "Select Level", f"Level {level}")
                self.assertNotIn("Level 6", lit)
                page.wait_for(visible, 3)
        lit = self.walk_to(page, "Game", "New Game")
        page.wait_for(visible, 3)

        # During a level Number of Ants is greyed: Down walks past it.
        tap(page, "F10")
        tap(page, "ArrowRight")
        lit = []
        for _ in range(6):
            tap(page, "ArrowDown")
            lit.append(self.focus(page)["text"])
        # From Game Speed down to the end of the menu and round to it again.
        self.assertEqual(lit[:3], ["Language", "Window Size", "Sound"])
        self.assertIn("Game Speed", lit)
        self.assertNotIn("Number of Ants", lit)
        tap(page, "Escape")
        self.assertFalse(page.eval("TassikPage.menuOpen()"))

        self.walk_to(page, "Options", "Game Speed", "The Fastest")
        time.sleep(0.2)
        self.assertAlmostEqual(self.frame_period(page), 11, delta=3)

        # Language: the game's texts and the page's own words follow.
        self.walk_to(page, "Options", "Language", "Finnish")
        page.wait_for("TassikPage.menuId('Peli') >= 0", 3)
        self.assertEqual(page.eval("document.documentElement.lang"), "fi")
        self.assertEqual(page.eval("document.querySelector('#page-options summary')"
                                   ".getAttribute('aria-label')"), "Sivun asetukset")
        self.walk_to(page, "Valinnat", "Kieli", "englanti")
        page.wait_for("TassikPage.menuId('Game') >= 0", 3)
        self.assertEqual(page.eval("document.documentElement.lang"), "en")
        self.assertEqual(page.console_errors(), [])

    def test_exit_game_by_keyboard_in_finnish_ends_in_finnish(self):
        page = self.open()
        self.walk_to(page, "Options", "Language", "Finnish")
        page.wait_for("TassikPage.menuId('Peli') >= 0", 3)
        self.walk_to(page, "Peli", "Sulje")
        page.wait_for("!document.getElementById('ended').hidden", 2)
        self.assertIn("on päättynyt", page.eval("document.getElementById('ended').textContent"))
        self.assertIn("lataa sivu uudelleen",
                      page.eval("document.getElementById('ended').textContent"))
        # The keyboard is left on the one thing still to do: reloading.
        self.assertEqual(self.focus(page)["text"], "lataa sivu uudelleen")

    def test_arrows_skip_separators_and_wrap_and_esc_closes_one_level(self):
        page = self.open()
        tap(page, "F10")
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Game"])
        self.assertEqual(self.focus(page)["text"], "New Game")
        count = len(page.eval("TassikPage.frameStarts()"))
        seen = []
        for _ in range(4):
            tap(page, "ArrowDown")
            seen.append(self.focus(page)["text"])
        # The separator is never lit, and Down wraps from the last item to the first.
        self.assertEqual(seen, ["Select Level", "Exit Game", "New Game", "Select Level"])
        tap(page, "ArrowUp")
        tap(page, "ArrowUp")
        self.assertEqual(self.focus(page)["text"], "Exit Game")
        tap(page, "Home")
        tap(page, "ArrowDown")
        tap(page, "ArrowRight")  # opens Select Level
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Game", "Select Level"])
        self.assertEqual(self.focus(page)["text"], "Level 1")
        self.assertEqual(self.focus(page)["role"], "menuitem")
        tap(page, "Escape")  # closes the submenu only
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Game"])
        self.assertEqual(self.focus(page)["text"], "Select Level")
        tap(page, "ArrowRight")
        tap(page, "ArrowLeft")  # Left closes a submenu as well
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Game"])
        tap(page, "ArrowLeft")  # and from a menu of the bar goes to the menu before, round
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Help"])
        tap(page, "ArrowRight")
        tap(page, "ArrowRight")
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Options"])
        self.assertEqual(self.focus(page)["text"], "Game Speed")
        tap(page, " ")  # Space opens a submenu like Return
        self.assertEqual(self.focus(page)["role"], "menuitemradio")
        # No frame ran while the menus were open; Esc on the bar's menu gives the game back.
        self.assertEqual(len(page.eval("TassikPage.frameStarts()")), count)
        tap(page, "Escape")
        tap(page, "Escape")
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        self.assertEqual(self.focus(page)["id"], "field")
        time.sleep(0.3)
        self.assertGreater(len(page.eval("TassikPage.frameStarts()")), count + 3)
        # F2 reaches the game again.
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)

    def test_a_lone_alt_opens_the_menus_but_not_alt_with_another_key(self):
        page = self.open()
        tap(page, "Alt")
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Game"])
        tap(page, "Alt")  # again: closes them
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        self.assertEqual(self.focus(page)["id"], "field")
        press(page, "Alt")
        tap(page, "ArrowUp")
        press(page, "Alt", down=False)
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        press(page, "Alt")
        page.click(5, 500)
        press(page, "Alt", down=False)
        self.assertFalse(page.eval("TassikPage.menuOpen()"))

    def test_tab_stays_in_a_panel_and_goes_round_the_page_without_one(self):
        page = self.open()
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        self.assertEqual(page.eval("document.querySelector('.panel:not([hidden])')"
                                   ".getAttribute('aria-modal')"), "true")
        self.assertEqual(self.focus(page)["text"], "OK")
        inside = []
        for shift in (False,) * 3 + (True,) * 3:
            tap(page, "Tab", shift=shift)
            inside.append(self.focus(page)["text"])
        self.assertEqual(inside, ["\u00d7", "OK", "\u00d7", "OK", "\u00d7", "OK"])
        tap(page, "Escape")
        page.wait_for("TassikPage.openPanel() === null", 2)

        stops = []
        for _ in range(8):
            tap(page, "Tab")
            f = self.focus(page)
            stops.append((f["role"], f["text"]) if f["role"] != "body" else ("body", ""))
            if f["id"] == "field":
                # The playfield shows that the keys are its own.
                self.assertTrue(page.eval("""(f => f.matches(':focus-visible') &&
                    getComputedStyle(f).outlineStyle !== 'none' &&
                    parseFloat(getComputedStyle(f).outlineWidth) >= 2)(
                    document.getElementById('field'))"""))
        names = [t for _, t in stops]
        for expected in ["Game", "\u2699"]:
            self.assertIn(expected, names)
        self.assertIn("application", [r for r, _ in stops])  # the playfield
        # Round and round, one stop for the whole menu bar.
        self.assertGreaterEqual(names.count("Game"), 2)
        self.assertNotIn("Options", names)
        back = []
        for _ in range(8):
            tap(page, "Tab", shift=True)
            back.append(self.focus(page)["text"])
        self.assertGreaterEqual(back.count("Game"), 2)

        # On the bar without a menu open, Left and Right move along it, Down opens.
        while self.focus(page)["text"] != "Game":
            tap(page, "Tab")
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        tap(page, "ArrowRight")
        self.assertEqual(self.focus(page)["text"], "Options")
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        tap(page, "ArrowDown")
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Options"])
        tap(page, "Tab")  # leaves the bar and closes its menu
        self.assertFalse(page.eval("TassikPage.menuOpen()"))
        self.assertEqual(self.focus(page)["text"], "\u2699")
        # The gear's own controls by keyboard: Return opens it, Esc closes it.
        tap(page, "Enter")
        self.assertTrue(page.eval("document.getElementById('page-options').open"))
        tap(page, "Escape")
        self.assertFalse(page.eval("document.getElementById('page-options').open"))

    def test_the_game_keys_reach_the_game_after_the_gear_and_the_bar(self):
        # Whatever was last used, once no menu or panel of the page has the keyboard, F2
        # starts a game, the arrows turn the ant and F1 opens the game's help, never the
        # browser's.
        gear = "document.querySelector('#page-options summary')"

        def click(page, selector):
            page.click(*page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
                document.querySelector({selector!r}).getBoundingClientRect())"""))

        def gear_open_and_shut(page):
            click(page, "#page-options summary")
            self.assertTrue(page.eval("document.getElementById('page-options').open"))
            click(page, "#page-options summary")

        def fit_clicked(page):
            click(page, "#page-options summary")
            click(page, "#opt-fit")

        def bar_by_tab(page):
            while self.focus(page)["text"] != "Game":
                tap(page, "Tab")

        def gear_by_tab(page):
            while page.eval(f"document.activeElement !== {gear}"):
                tap(page, "Tab")

        for name, how in (("the gear opened and shut", gear_open_and_shut),
                          ("Fit to page", fit_clicked), ("the menu bar from Tab", bar_by_tab),
                          ("the gear from Tab", gear_by_tab)):
            with self.subTest(name):
                page = self.open()
                page.eval("""window.addEventListener('keydown', (e) => {
                    if (e.code === 'F1') window.f1Kept = e.defaultPrevented; })""")
                how(page)
                self.assertFalse(page.eval("TassikPage.menuOpen()"))
                self.assertFalse(page.eval("document.getElementById('page-options').open"))
                tap(page, "F2")
                page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)
                start = self.element(page, "mies")["picture"]
                press(page, "ArrowRight")
                page.wait_for(f"TassikPage.describe('Force', 'mies').picture !== {start!r}", 2)
                press(page, "ArrowRight", down=False)
                tap(page, "F1")
                page.wait_for("TassikPage.openPanel() !== null", 2)
                self.assertTrue(page.eval("window.f1Kept"))
                tap(page, "Escape")
                page.wait_for("TassikPage.openPanel() === null", 2)

    def test_one_f11_always_fills_the_screen_or_leaves_it(self):
        page = self.open()
        full = "document.fullscreenElement !== null && document.body.classList.contains('full')"
        tap(page, "F11")
        page.wait_for(full, 3)
        # The browser leaves its full screen by itself (Esc): the game's follows.
        page.eval("document.exitFullscreen()")
        page.wait_for("!document.body.classList.contains('full')", 3)
        self.assertEqual(self.checked(page, "Full Screen"), "false")
        tap(page, "F11")
        page.wait_for(full, 3)
        tap(page, "F11")
        page.wait_for("document.fullscreenElement === null && "
                      "!document.body.classList.contains('full')", 3)

    def test_a_panel_has_the_keys_until_esc_return_or_its_button_closes_it(self):
        page = self.open()
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        panel = page.eval("""(p => ({role: p.getAttribute('role'),
            name: document.getElementById(p.getAttribute('aria-labelledby')).textContent}))(
            document.querySelector('.panel:not([hidden])'))""")
        self.assertEqual(panel, {"role": "dialog", "name": "How To Play"})
        # F2 under an open panel starts nothing; the game runs on behind it.
        count = len(page.eval("TassikPage.frameStarts()"))
        tap(page, "F2")
        time.sleep(0.3)
        self.assertFalse(page.eval("TassikPage.describe('Force', 'mies').visible"))
        self.assertGreater(len(page.eval("TassikPage.frameStarts()")), count + 3)
        tap(page, "Escape")
        page.wait_for("TassikPage.openPanel() === null", 2)
        self.assertEqual(self.focus(page)["id"], "field")
        tap(page, "F2")
        page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)

        # Return on its button; Space on its close box; a click on the playfield and Return.
        for how in ("Enter", " ", "click"):
            with self.subTest(how=how):
                tap(page, "F1")
                page.wait_for("TassikPage.openPanel() !== null", 2)
                if how == " ":
                    tap(page, "Tab", shift=True)
                    self.assertEqual(self.focus(page)["text"], "\u00d7")
                if how == "click":
                    page.click(30, 300)  # beside the playfield: nothing there takes the focus
                    how = "Enter"
                tap(page, how)
                page.wait_for("TassikPage.openPanel() === null", 2)
        # Keys held when a panel opens are let go: the ant does not walk on by itself.
        press(page, "ArrowUp")
        time.sleep(0.2)
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        top = page.eval("TassikPage.describe('Force', 'mies').top")
        time.sleep(0.3)
        self.assertEqual(page.eval("TassikPage.describe('Force', 'mies').top"), top)
        press(page, "ArrowUp", down=False)


if __name__ == "__main__":
    unittest.main(verbosity=2)
