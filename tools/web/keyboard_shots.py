#!/usr/bin/env python3
"""Screenshots of the page worked by keyboard alone, in headless Chromium: a submenu walked to
with F10 and the arrows, the gear reached by Tab, How To Play with its button focused, and the
menus in Finnish.

usage: tools/web/keyboard_shots.py BUILD_WEB_FOLDER OUT_FOLDER
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402

KEYS = {"F1": ("F1", 112, ""), "F10": ("F10", 121, ""), "Escape": ("Escape", 27, ""),
        "Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, ""), "ArrowDown": ("ArrowDown", 40, ""),
        "ArrowRight": ("ArrowRight", 39, "")}


def tap(page, name):
    code, vk, text = KEYS[name]
    for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
        params = {"type": kind, "code": code, "key": name, "windowsVirtualKeyCode": vk}
        if kind == "keyDown":
            params.update(text=text, unmodifiedText=text)
        page.send("Input.dispatchKeyEvent", params)


def main():
    folder, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    server, browser = Server(folder), Browser()
    try:
        page = Page(browser, 800, 600)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        time.sleep(0.3)
        shot = lambda name: page.screenshot(os.path.join(out, f"web-keys-{name}.png"))

        # F10, Right to Options, Return into Game Speed, Down twice to The Fastest.
        for k in ("F10", "ArrowRight", "Enter", "ArrowDown", "ArrowDown"):
            tap(page, k)
        shot("menu")
        tap(page, "Enter")
        # Tab from the game, round past the menu bar's one stop to the gear; Return opens it.
        for _ in range(6):
            tap(page, "Tab")
            if page.eval("document.activeElement.tagName === 'SUMMARY'"):
                break
        tap(page, "Enter")
        shot("gear")
        tap(page, "Escape")
        tap(page, "Escape")
        tap(page, "F1")
        page.wait_for("TassikPage.openPanel() !== null", 2)
        time.sleep(0.2)
        shot("how-to-play")
        tap(page, "Escape")
        # Finnish by keyboard: Options > Language > Finnish, then the menus open once more.
        for k in ("F10", "ArrowRight", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown",
                  "Enter"):
            tap(page, k)
        page.wait_for("document.documentElement.lang === 'fi'", 2)
        for k in ("F10", "ArrowRight", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown"):
            tap(page, k)
        shot("menu-finnish")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
