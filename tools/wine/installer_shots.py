#!/usr/bin/env python3
"""Screenshots of the Windows installer under wine, in a wine desktop on a private Xvfb display:
the language question, the English welcome page and the Finnish licence page.
    python3 tools/wine/installer_shots.py BUILD_WIN_DIR OUT_DIR [--display :46]
Writes OUT_DIR/win-installer-language.png, win-installer.png and win-installer-fi.png. The
installer is cancelled each time, so nothing gets installed. Needs xvfb, xdotool, x11-apps
and imagemagick."""

import argparse
import glob
import os
import subprocess
import sys
import time

DESKTOP = "800x600"


class Desktop:
    def __init__(self, build, display):
        self.build = build
        self.env = dict(os.environ, DISPLAY=display)
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", DESKTOP + "x24",
                                      "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if self.xdo("getdisplaygeometry").returncode == 0:
                break
            time.sleep(0.05)
        self.wine_run = os.path.join(build, "wine-run")
        subprocess.run([self.wine_run, "--prefix-ready"], env=self.env, check=True)
        self.setup = None

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def start(self):
        setup = sorted(glob.glob(os.path.join(self.build, "tassik-*-setup.exe")))[-1]
        # A wine desktop draws the windows' frames, as Windows would, where no window manager
        # runs.
        self.setup = subprocess.Popen([self.wine_run, "explorer", "/desktop=TassikSetup," + DESKTOP,
                                       setup], env=self.env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 30
        while time.time() < end:
            ids = self.xdo("search", "--name", "^TassikSetup").stdout.split()
            if ids:
                self.wid = ids[0]
                time.sleep(3)  # the language dialog comes up after the desktop
                return
            time.sleep(0.2)
        raise RuntimeError("no wine desktop came up")

    def keys(self, *names):
        # To the window that has the keyboard, as a player's keys go; the dialogs inside the
        # wine desktop are no X windows of their own.
        self.xdo("windowfocus", self.wid)
        for k in names:
            self.xdo("key", k)
            time.sleep(0.5)
        time.sleep(1.5)

    def shot(self, path):
        # The desktop's plain colour around the dialog is trimmed away.
        xwd = subprocess.run(["xwd", "-id", self.wid, "-silent"], env=self.env,
                             capture_output=True, check=True).stdout
        subprocess.run(["convert", "xwd:-", "-trim", "+repage", path], input=xwd, check=True)
        print("wrote", path)

    def stop(self):
        subprocess.run([self.wine_run, "--kill"], env=self.env)
        if self.setup:
            self.setup.wait(10)
            self.setup = None

    def close(self):
        self.stop()
        self.xvfb.terminate()
        self.xvfb.wait(5)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("--display", default=":46")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    d = Desktop(os.path.abspath(args.build), args.display)
    try:
        d.start()
        d.shot(os.path.join(args.out, "win-installer-language.png"))
        d.keys("Return")  # OK: English
        d.shot(os.path.join(args.out, "win-installer.png"))
        d.stop()

        d.start()
        d.keys("Down", "Return")  # Suomi, OK
        d.keys("Return")  # Seuraava: the licence page
        d.shot(os.path.join(args.out, "win-installer-fi.png"))
    finally:
        d.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
