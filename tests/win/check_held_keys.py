#!/usr/bin/env python3
"""Held keys in the real tassik.exe under wine, pressed through an X server of its own as a
player's keyboard presses them (xdotool keydown and keyup, no posted messages).

usage: check_held_keys.py WINE_RUN TASSIK_EXE

The X server repeats no modifier, and wine passes on only the repeats the X server makes: a
held Ctrl or Shift must still repeat its key-down, as on Windows, and a held arrow, which the
X server does repeat, must not repeat twice as fast. Counted in the game's key log
(TASSIK_KEY_LOG). Exits 0 when both hold."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "desktop"))
import xsession  # noqa: E402

HOLD_S = 2.0
# The most repeats a second either of them makes here: wine's default keyboard speed is 30 a
# second, the X server's 25. Twice that means a key repeated by both.
MOST_PER_S = 40
KEYS = [("Control_L", 17), ("Shift_L", 16), ("Left", 37)]


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    wine_run, exe = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    log = tempfile.NamedTemporaryFile(prefix="tassik-keys-", suffix=".log", delete=False).name
    failed = 0
    with xsession.Screen() as screen:
        env = dict(screen.env, TASSIK_KEY_LOG=log)
        game = xsession.Game(screen, wine_run, env=env, args=[exe])
        try:
            game.key("F2", pause=1.0)  # a level, where every key is the ant's
            for name, _ in KEYS:
                screen.xdo("keydown", name)
                time.sleep(HOLD_S)
                screen.xdo("keyup", name)
                time.sleep(0.5)
        finally:
            subprocess.run([wine_run, "--kill"], env=env, capture_output=True)
            game.close()
    with open(log) as f:
        events = [line.split() for line in f if line.strip()]
    os.remove(log)
    for name, vk in KEYS:
        downs = [int(t) for kind, key, t in events if kind == "down" and int(key) == vk]
        ups = [int(t) for kind, key, t in events if kind == "up" and int(key) == vk]
        if not downs or not ups:
            print("FAIL %s: no key-down and key-up in the log" % name)
            failed += 1
            continue
        # Once both would be repeating (past the longer first wait, the X server's 660 ms).
        steady_from = downs[0] + 800
        steady_s = (ups[-1] - steady_from) / 1000.0
        rate = sum(1 for t in downs if t >= steady_from) / steady_s
        ok = len(downs) >= 5 and rate <= MOST_PER_S
        print("%s %s held %.1f s: %d key-downs, %.0f a second once repeating (at most %d)"
              % ("ok  " if ok else "FAIL", name, (ups[-1] - downs[0]) / 1000.0, len(downs),
                 rate, MOST_PER_S))
        failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    xsession.run(main)
