"""The page's sound in headless Chromium: the mixer on the audio thread makes, sample for
sample, what the native mixer makes of the same starts; the first key starts it; the game's
cues reach it; Sound off stops it.
    python3 tests/web/test_sound.py BUILD_WEB_FOLDER
(TASSIK_NATIVE_SOUNDS names the native tassik-sounds; without it the test is skipped.)"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_case import BrowserCase  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NATIVE = os.environ.get("TASSIK_NATIVE_SOUNDS", "")


def native_schedule(scenario):
    with tempfile.TemporaryDirectory() as d:
        raw = os.path.join(d, "out.raw")
        done = subprocess.run([NATIVE, "--schedule", scenario, raw], capture_output=True,
                              check=True, text=True)
        with open(raw, "rb") as f:
            data = f.read()
    starts = [[int(w) for w in line.split()] for line in done.stdout.splitlines()]
    return starts, list(struct.unpack(f"<{len(data) // 2}h", data))


class EffectsUnderNode(unittest.TestCase):
    @unittest.skipUnless(NATIVE, "TASSIK_NATIVE_SOUNDS is not set")
    def test_the_effects_made_under_node_are_the_native_ones(self):
        node_tool = os.path.join(os.environ.get("TASSIK_WEB_BUILD", ""), "tassik-sounds.js")
        if not os.path.exists(node_tool):
            self.skipTest("no tassik-sounds.js")
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            native = subprocess.run([NATIVE, "--effects", a], capture_output=True, check=True)
            web = subprocess.run(["node", node_tool, "--effects", b], capture_output=True,
                                 check=True)
            self.assertEqual(web.stdout, native.stdout)
            for name in sorted(os.listdir(a)):
                with open(os.path.join(a, name), "rb") as x, open(os.path.join(b, name),
                                                                  "rb") as y:
                    self.assertEqual(x.read(), y.read(), name)


class SoundTest(BrowserCase):
    def key(self, page, code, key, vk, down=True):
        page.key("keyDown" if down else "keyUp", code, key, vk)

    @unittest.skipUnless(NATIVE, "TASSIK_NATIVE_SOUNDS is not set")
    def test_offline_render_equals_the_native_mixer(self):
        page = self.open()
        for name in ("acid_and_mines", "kill_after_death"):
            with self.subTest(name):
                starts, want = native_schedule(os.path.join(ROOT, "tests", "replays",
                                                            name + ".scn"))
                self.assertGreater(len(starts), 10)
                got = page.eval(f"TassikPage.renderOffline({starts}, {len(want)})")
                self.assertEqual(len(got), len(want))
                differ = [i for i in range(len(want)) if got[i] != want[i]]
                self.assertEqual(differ[:5], [], f"{len(differ)} of {len(want)} samples differ")
                self.assertGreater(max(abs(v) for v in want), 5000)

    def test_the_first_key_starts_the_sound_and_the_cues_reach_the_mixer(self):
        page = self.open()
        self.assertEqual(page.eval("TassikPage.soundState().context"), "none",
                         "no sound before the player has done anything")
        self.key(page, "F2", "F2", 113)  # New Game
        self.key(page, "F2", "F2", 113, down=False)
        page.wait_for("TassikPage.soundState().ready")
        state = page.eval("TassikPage.soundState()")
        self.assertEqual(state["context"], "running")
        self.assertEqual(state["rate"], 22050)
        before = page.eval("TassikPage.askMixer()")
        self.assertEqual(before["hash"] & 0xFFFFFFFF, 0xF1082EBA, "the same tables as native")
        self.key(page, "ShiftLeft", "Shift", 16)  # a mine
        self.key(page, "ShiftLeft", "Shift", 16, down=False)
        self.key(page, "ControlLeft", "Control", 17)  # a drop
        self.key(page, "ControlLeft", "Control", 17, down=False)
        # The cues reach the audio thread by message, before its next block is played: wait
        # for that block too.
        page.wait_for("TassikPage.askMixer().then(m => m.starts >= 2 && m.position > "
                      f"{before['position']})")
        after = page.eval("TassikPage.askMixer()")
        self.assertGreater(after["position"], before["position"], "the context plays on")

    def test_after_a_lone_modifier_the_first_activation_wakes_the_sound(self):
        # A lone Shift or Ctrl lets no page start its sound; the next key, click or lifted
        # finger does, and the first effects after it are heard.
        for how in ("key", "finger", "mouse"):
            with self.subTest(how):
                page = self.open(touch=how == "finger")
                for code, key, vk in (("ShiftLeft", "Shift", 16), ("ControlLeft", "Control", 17)):
                    self.key(page, code, key, vk)
                    self.key(page, code, key, vk, down=False)
                self.assertNotEqual(page.eval("TassikPage.soundState().context"), "running")
                if how == "key":
                    self.key(page, "F2", "F2", 113)
                    self.key(page, "F2", "F2", 113, down=False)
                elif how == "finger":
                    page.touch("touchStart", [(30, 300, 1)])
                    page.touch("touchEnd", [])
                else:
                    page.click(30, 300)
                page.wait_for("TassikPage.soundState().context === 'running'", 5)
                if how != "key":
                    self.key(page, "F2", "F2", 113)
                    self.key(page, "F2", "F2", 113, down=False)
                page.wait_for("TassikPage.describe('Force', 'mies').visible", 3)
                self.key(page, "ControlLeft", "Control", 17)  # a drop
                self.key(page, "ControlLeft", "Control", 17, down=False)
                page.wait_for("TassikPage.askMixer().then(m => m && m.starts >= 1)", 5)

    def test_cue_to_output_figures(self):
        """Printed, not held: the message to the audio thread and back, and the latencies the
        context reports; a cue waits for the next block of 128 samples (5.8 ms) besides."""
        page = self.open()
        self.key(page, "F2", "F2", 113)
        self.key(page, "F2", "F2", 113, down=False)
        page.wait_for("TassikPage.soundState().ready")
        figures = page.eval("""(async () => {
            const trips = [];
            for (let i = 0; i < 20; i++) {
                const t0 = performance.now();
                await TassikPage.askMixer();
                trips.push(performance.now() - t0);
            }
            trips.sort((a, b) => a - b);
            return {trip: trips[10], worst: trips[19], ...TassikPage.soundLatency()};
        })()""")
        print(f"\nbrowser: message to the audio thread and back {figures['trip']:.1f} ms "
              f"(worst {figures['worst']:.1f}); base latency {figures['base'] * 1000:.1f} ms, "
              f"output latency {figures['output'] * 1000:.1f} ms", file=sys.stderr)
        self.assertGreater(figures["trip"], 0)

    def test_a_quiet_second_puts_the_context_to_sleep_and_the_next_cue_wakes_it(self):
        page = self.open()
        self.key(page, "F2", "F2", 113)
        self.key(page, "F2", "F2", 113, down=False)
        page.wait_for("TassikPage.soundState().ready")
        # The start of the level sounds, then nothing: a second later the context sleeps,
        # Sound still on, and a key that plays nothing leaves it asleep.
        page.wait_for("TassikPage.soundState().context === 'suspended'", 5)
        self.assertTrue(page.eval("TassikPage.soundState().on"))
        self.key(page, "ArrowLeft", "ArrowLeft", 37)
        self.key(page, "ArrowLeft", "ArrowLeft", 37, down=False)
        self.assertEqual(page.eval("TassikPage.soundState().context"), "suspended")
        before = page.eval("TassikPage.askMixer()")
        self.key(page, "ShiftLeft", "Shift", 16)  # a mine
        self.key(page, "ShiftLeft", "Shift", 16, down=False)
        page.wait_for("TassikPage.askMixer().then(m => m.lastSound > %d)" % before["position"],
                      5)
        self.assertEqual(page.eval("TassikPage.soundState().context"), "running")
        self.assertEqual(page.eval("TassikPage.askMixer()")["starts"], before["starts"] + 1)

    def test_sound_off_suspends_the_context_and_plays_no_cue(self):
        page = self.open()
        self.key(page, "F2", "F2", 113)
        self.key(page, "F2", "F2", 113, down=False)
        page.wait_for("TassikPage.soundState().ready")
        item = page.eval("TassikPage.menuId('Sound')")
        self.assertGreaterEqual(item, 0)
        page.eval(f"Module._web_menu_click({item})")
        page.wait_for("TassikPage.soundState().context === 'suspended'")
        self.assertFalse(page.eval("TassikPage.soundState().on"))
        starts = page.eval("TassikPage.askMixer()")["starts"]
        self.key(page, "ShiftLeft", "Shift", 16)
        self.key(page, "ShiftLeft", "Shift", 16, down=False)
        self.assertEqual(page.eval("TassikPage.askMixer()")["starts"], starts)

    def test_sound_off_and_on_again_stops_what_was_playing(self):
        """Off and straight on again in the middle of the fanfare: what the audio thread
        makes after the switch is silence, whether or not it mixed a block in between."""
        page = self.open()
        self.key(page, "F2", "F2", 113)
        self.key(page, "F2", "F2", 113, down=False)
        page.wait_for("TassikPage.soundState().ready")
        start = page.eval("TassikPage.askMixer()")["position"]
        page.eval("TassikPage.cue(6)")  # the fanfare, 0.8 s long
        page.wait_for(f"TassikPage.askMixer().then(m => m.position > {start} + 2048 && "
                      f"m.lastSound > {start})")
        item = page.eval("TassikPage.menuId('Sound')")
        # The switches and the question reach the audio thread in this order.
        cut = page.eval(f"""(() => {{
            Module._web_menu_click({item});
            Module._web_menu_click({item});
            return TassikPage.askMixer();
        }})()""")["position"]
        self.assertTrue(page.eval("TassikPage.soundState().on"))
        page.wait_for(f"TassikPage.askMixer().then(m => m.position > {cut} + 8192)")
        after = page.eval("TassikPage.askMixer()")
        self.assertLess(after["lastSound"], cut, "the fanfare played on after Sound came back")


if __name__ == "__main__":
    unittest.main()
