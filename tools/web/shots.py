#!/usr/bin/env python3
"""Screenshots of the page in headless Chromium, and a small bot that wins level 1 in it.

usage: tools/web/shots.py BUILD_WEB_FOLDER|URL OUT_FOLDER [phone|nowin]

A URL (such as the one `bash build.sh web` prints) is used as it is; a folder is served here.

With "phone" only the pictures of a phone (touch emulation, ratio 3, portrait and landscape)
with the on-screen controls, a finger on Up and one on Acid; with "nowin" all but the won
level (the bot wins only now and then: six enemies start close to the ant).

The bot reads the element model through the page (TassikPage.describe): the ant, the
enemies and the acid drop, whose flight shows which way the ant faces. It keeps Ctrl held
for a stream of acid, turns toward the nearest enemy, and backs off from one that comes
close. This tool knows the game's element names; the shell does not.
"""

import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402

KEYS = {"Up": ("ArrowUp", "ArrowUp", 38), "Down": ("ArrowDown", "ArrowDown", 40),
        "Left": ("ArrowLeft", "ArrowLeft", 37), "Right": ("ArrowRight", "ArrowRight", 39),
        "Ctrl": ("ControlLeft", "Control", 17), "Shift": ("ShiftLeft", "Shift", 16),
        "Space": ("Space", " ", 32), "F1": ("F1", "F1", 112), "F2": ("F2", "F2", 113)}


def key(page, name, down=True):
    code, k, vk = KEYS[name]
    page.key("keyDown" if down else "keyUp", code, k, vk)


def tap(page, name):
    key(page, name)
    key(page, name, False)


def click_menu(page, *captions):
    for i, caption in enumerate(captions):
        x, y = page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
            [...document.querySelectorAll('#menubar .top, #menubar .item')]
              .find(e => e.querySelector(':scope > .row > .text').textContent === {caption!r})
              .getBoundingClientRect())""")
        page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        if i == 0 or i == len(captions) - 1:
            page.click(x, y)



def playing_level1(browser, url, speed, scale, sound=True):
    """A page of the game on `url` at that speed and window size (and Sound off unless
    `sound`), level 1 started afresh with F2, Left and Ctrl held: the ant turning and spitting,
    as the measuring tools play it."""
    page = Page(browser, 1700, 1300)
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    page.navigate(url)
    page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
    click_menu(page, "Options", "Game Speed", speed)
    click_menu(page, "Options", "Window Size", "%dx" % scale)
    if not sound:
        click_menu(page, "Options", "Sound")
    time.sleep(0.3)
    tap(page, "F2")
    time.sleep(0.3)
    key(page, "Left")
    key(page, "Ctrl")
    time.sleep(1.0)
    return page

def state(page):
    return page.eval("""(() => {
        const d = (n) => TassikPage.describe('Force', n);
        const enemies = [];
        for (let k = 1; k <= 10; k++) {
            const e = d('enemy' + k);
            if (e && e.visible && e.left > -20 && e.top > -20) enemies.push([e.left, e.top]);
        }
        const all = [];
        for (let k = 1; k <= 12; k++) all.push(d('enemy' + k));
        return {mies: d('mies'), luoti: d('luoti'), enemies, won: d('etene').visible,
                over: d('gameover').visible, kills: d('ammutut').caption, all};
    })()""")


def win_level(page, limit=540):
    """Plays until the level is won; True when it was."""
    key(page, "Ctrl")
    facing = None
    last_drop = None
    backing = False
    left_turns_clockwise = None
    last_turn = None
    deadline = time.monotonic() + limit
    report = time.monotonic() + 20
    while time.monotonic() < deadline:
        s = state(page)
        if time.monotonic() > report:
            report += 20
            print("kills", s["kills"], "ant", s["mies"]["visible"], s["mies"]["left"],
                  s["mies"]["top"], "enemies",
                  [(e["visible"], e["left"], e["top"]) for e in s["all"]], flush=True)
        if s["won"]:
            key(page, "Ctrl", False)
            if backing:
                key(page, "Down", False)
            return True
        if s["over"]:
            key(page, "Ctrl", False)
            if backing:
                key(page, "Down", False)
                backing = False
            time.sleep(1)
            tap(page, "Space")  # the level again
            page.wait_for("!TassikPage.describe('Force', 'gameover').visible", 5)
            facing = last_drop = None
            key(page, "Ctrl")
            continue
        m, drop = s["mies"], s["luoti"]
        cx, cy = m["left"] + 9, m["top"] + 9
        if drop["visible"]:
            here = (drop["left"], drop["top"])
            if last_drop and here != last_drop:
                dx, dy = here[0] - last_drop[0], here[1] - last_drop[1]
                if abs(dx) + abs(dy) < 30:
                    facing = math.atan2(dy, dx)
            last_drop = here
        if s["enemies"] and facing is not None:
            ex, ey = min(s["enemies"], key=lambda e: (e[0] + 9 - cx) ** 2 + (e[1] + 9 - cy) ** 2)
            want = math.atan2(ey + 9 - cy, ex + 9 - cx)
            err = (want - facing + math.pi) % (2 * math.pi) - math.pi
            if last_turn is not None and left_turns_clockwise is None:
                turned = (facing - last_turn[1] + math.pi) % (2 * math.pi) - math.pi
                if abs(turned) > 0.2:
                    # On screen y grows downwards, so a clockwise turn adds to the angle.
                    left_turns_clockwise = (turned > 0) == (last_turn[0] == "Left")
            if abs(err) > 0.25:
                clockwise = err > 0
                if left_turns_clockwise is None:
                    name = "Left"
                else:
                    name = "Left" if clockwise == left_turns_clockwise else "Right"
                last_turn = (name, facing)
                tap(page, name)
            close = math.hypot(ex + 9 - cx, ey + 9 - cy) < 40
            if close != backing:
                key(page, "Down", close)
                backing = close
        time.sleep(0.04)
    key(page, "Ctrl", False)
    return False


def centre(page, selector):
    return page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
        document.querySelector({selector!r}).getBoundingClientRect())""")


def phone_shots(browser, server, out):
    for name, w, h in (("portrait", 390, 844), ("landscape", 844, 390)):
        page = Page(browser, w, h, 3, mobile=True, touch=True)
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        for caption in ("Game", "New Game"):
            x, y = page.eval(f"""(r => [r.left + r.width / 2, r.top + r.height / 2])(
                [...document.querySelectorAll('#menubar .top, #menubar .item')]
                  .find(e => e.querySelector(':scope > .row > .text').textContent === {caption!r})
                  .getBoundingClientRect())""")
            page.touch("touchStart", [(x, y, 9)])
            page.touch("touchEnd", [])
        time.sleep(2.5)
        up, acid = centre(page, "#pad .up"), centre(page, "#actions .acidButton")
        page.touch("touchStart", [(*up, 1)])
        time.sleep(0.4)
        page.touch("touchStart", [(*up, 1), (*acid, 2)])
        time.sleep(0.3)
        page.screenshot(os.path.join(out, f"web-phone-{name}.png"))
        page.touch("touchEnd", [])
        browser.send("Target.closeTarget", {"targetId": page.target})


def main():
    out = os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    if sys.argv[1].startswith("http"):
        server = type("Served", (), {"url": sys.argv[1].rstrip("/") + "/", "close": lambda: None})
    else:
        server = Server(os.path.abspath(sys.argv[1]))
    browser = Browser()
    try:
        phone_shots(browser, server, out)
        if sys.argv[3:] == ["phone"]:
            return
        page = Page(browser, 560, 440)
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        page.navigate(server.url)
        page.wait_for("typeof TassikPage !== 'undefined' && TassikPage.firstFrameAt() > 0")
        time.sleep(0.5)
        page.screenshot(os.path.join(out, "web-title.png"))

        click_menu(page, "Options", "Number of Ants", "6")
        page.emulate(560, 440)
        click_menu(page, "Options", "Window Size")
        time.sleep(0.2)
        page.screenshot(os.path.join(out, "web-menus.png"))
        # Esc closes one level of the menus: the submenu, then the menu, so the page has the
        # keyboard back for F2.
        for _ in range(2):
            page.key("keyDown", "Escape", "Escape", 27)
            page.key("keyUp", "Escape", "Escape", 27)

        tap(page, "F2")
        time.sleep(2.5)
        page.screenshot(os.path.join(out, "web-level1.png"))
        if sys.argv[3:] != ["nowin"]:
            won = win_level(page)
            time.sleep(0.5)
            page.screenshot(os.path.join(out, "web-level1-won.png" if won else "web-level1-lost.png"))
            print("level 1 won" if won else "level 1 not won in time")

        click_menu(page, "Options", "Language", "Finnish")
        page.emulate(700, 620)
        tap(page, "F1")
        time.sleep(0.5)
        page.screenshot(os.path.join(out, "web-how-to-play-finnish.png"))
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
