"""The page through axe-core's eyes (the vendored tests/web/vendor/axe.min.js, all of its rules
that are not experimental): no violation on the title screen, with a menu and a submenu open,
with How To Play or About open, on a phone with How To Play scaled to fit and the Window Sizes
greyed, with the on-screen controls, and in Finnish.
    python3 tests/web/test_access.py BUILD_WEB_FOLDER"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import BrowserCase  # noqa: E402
from test_keyboard import tap  # noqa: E402

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vendor", "axe.min.js")


class AccessTest(BrowserCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(AXE, encoding="utf-8") as f:
            cls.axe = f.read()

    def violations(self, page):
        if not page.eval("typeof axe !== 'undefined'"):
            page.send("Runtime.evaluate", {"expression": self.axe})
        found = page.eval("""axe.run(document, {resultTypes: ['violations']}).then(r =>
            r.violations.map(v => ({id: v.id, impact: v.impact,
                                    where: v.nodes.map(n => n.target.join(' ')).slice(0, 4)})))""")
        return found

    def test_no_violation_on_the_title_screen(self):
        page = self.open()
        self.assertEqual(self.violations(page), [])
        # The page says what it is: one heading of the first level, and a language.
        self.assertEqual(page.eval("document.querySelectorAll('h1').length"), 1)

    def test_no_violation_with_menus_open(self):
        page = self.open()
        tap(page, "F10")
        self.assertEqual(self.violations(page), [])
        tap(page, "ArrowRight")  # Options, whose items open submenus of choices
        tap(page, "Enter")  # Game Speed: radio items with their check marks
        self.assertEqual(page.eval("TassikPage.openMenus()"), ["Options", "Game Speed"])
        roles = page.eval("""[...document.querySelectorAll('#menus .open > .pop > .item > .row')]
            .map(r => [r.getAttribute('role'), r.getAttribute('aria-checked')])""")
        self.assertIn(["menuitemradio", "true"], roles)
        self.assertIn(["menuitemradio", "false"], roles)
        self.assertEqual(self.violations(page), [])

    def test_no_violation_with_a_panel_open(self):
        page = self.open()
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        self.assertEqual(self.violations(page), [])
        # About beside it.
        about = page.eval("TassikPage.menuId('About...')")
        page.eval(f"Module._web_menu_click({about})")
        page.wait_for("document.querySelectorAll('.panel:not([hidden])').length === 2", 2)
        self.assertEqual(self.violations(page), [])

    def test_no_violation_on_a_phone_with_a_scaled_panel_and_greyed_sizes(self):
        page = self.open(size=(375, 667), ratio=2, touch=True)
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        self.assertEqual(self.violations(page), [])
        tap(page, "Escape")
        page.wait_for("TassikPage.openPanel() === null", 2)
        tap(page, "F10")
        tap(page, "ArrowRight")
        lit = "document.activeElement.querySelector('.text').textContent"
        for _ in range(8):
            if page.eval(lit) == "Window Size":
                break
            tap(page, "ArrowDown")
        tap(page, "Enter")
        self.assertEqual(page.eval("""[...document.querySelectorAll(
            '#menus .open > .pop > .item > .row')]
            .filter(r => r.getAttribute('aria-disabled') === 'true').length"""), 3)
        self.assertEqual(self.violations(page), [])

    def test_no_violation_with_touch_controls_and_in_finnish(self):
        page = self.open("?touch=on")
        self.assertTrue(page.eval("TassikPage.controlsShown()"))
        self.assertEqual(self.violations(page), [])
        finnish = page.eval("TassikPage.menuId('Finnish')")
        page.eval(f"Module._web_menu_click({finnish})")
        page.wait_for("document.documentElement.lang === 'fi'", 2)
        self.assertEqual(self.violations(page), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
