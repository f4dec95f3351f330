"""What the page asks of the browser about game controllers while none is attached: it never
calls getGamepads() before a controller has announced itself (the browser would poll for
controllers for good), and listens for one only while it has the focus.
    python3 tests/web/test_controller_cost.py BUILD_WEB_FOLDER"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import BrowserCase, Page  # noqa: E402

COUNT_ASKS = """window.padAsks = 0;
    const ask = navigator.getGamepads.bind(navigator);
    navigator.getGamepads = () => { window.padAsks++; return ask(); };"""


class ControllerCostTest(BrowserCase):
    def listens(self, page):
        window = page.send("Runtime.evaluate", {"expression": "window"})["result"]["objectId"]
        listeners = page.send("DOMDebugger.getEventListeners", {"objectId": window})["listeners"]
        return sorted({entry["type"] for entry in listeners if entry["type"].startswith("gamepad")})

    def test_listens_while_focused_and_asks_nothing_before_a_controller(self):
        page = Page(self.browser, 800, 600)
        self.addCleanup(lambda: self.browser.send("Target.closeTarget", {"targetId": page.target}))
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.send("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_ASKS})
        page.navigate(self.server.url)
        self.started(page)
        self.assertEqual(self.listens(page), ["gamepadconnected"])
        page.eval("window.dispatchEvent(new Event('blur'))")
        self.assertEqual(self.listens(page), [])
        page.eval("window.dispatchEvent(new Event('focus'))")
        self.assertEqual(self.listens(page), ["gamepadconnected"])
        # A key of the game does not ask either.
        page.key("keyDown", "F2", "F2", 113)
        page.key("keyUp", "F2", "F2", 113)
        page.wait_for("TassikPage.describe('Force', 'mies').visible")
        self.assertEqual(page.eval("padAsks"), 0)
        # A controller that announces itself is read, and the page stops listening for more.
        page.eval("""(() => {
            const pad = {connected: true, index: 0, mapping: 'standard', axes: [0, 0, 0, 0],
                         buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
            navigator.getGamepads = () => { window.padAsks++; return [pad]; };
            window.dispatchEvent(new Event('gamepadconnected'));
        })()""")
        page.wait_for("padAsks > 3", 2)
        self.assertEqual(self.listens(page), ["gamepaddisconnected"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
