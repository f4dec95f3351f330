#!/usr/bin/env python3
"""The real game's start as a command-line user meets it.

usage: check_start.py BINARY MANUAL_PAGE VERSION

--help prints the manual page's synopsis and --version the version, both with exit status 0
and without a display; with no display, or one that does not answer, the game says so in one
line and exits with 1; started with an empty environment on a display, it shows none of Qt's
notices. Exits 0 when everything holds."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402


def synopsis(manual_page):
    """The SYNOPSIS of a manual page as man prints it on one line."""
    with open(manual_page, encoding="utf-8") as f:
        text = f.read()
    section = text.split(".SH SYNOPSIS\n", 1)[1].split("\n.SH", 1)[0]
    words = []
    for line in section.splitlines():
        macro, _, rest = line.partition(" ")
        parts = rest.replace("\\-", "-").split()
        # .B, .I one word; .RB, .RI, .BR alternate fonts with no space between the parts.
        words.append("".join(parts) if macro in (".RB", ".RI", ".BR", ".IR") else " ".join(parts))
    return " ".join(words)


def run(binary, args, env, timeout=20):
    done = subprocess.run([binary, *args], env=env, capture_output=True, text=True,
                          timeout=timeout, stdin=subprocess.DEVNULL)
    return done.returncode, done.stdout, done.stderr


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    binary, manual_page, version = os.path.abspath(argv[0]), argv[1], argv[2]
    problems = []

    def expect(what, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + what + ("" if condition else ": " + detail))
        if not condition:
            problems.append(what)

    bare = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

    # Answered without a window system: had the game started, it would have failed for want
    # of a display.
    code, out, err = run(binary, ["--help"], bare)
    want = "Usage: " + synopsis(manual_page)
    expect("--help exits 0", code == 0, "exit %d, %r" % (code, err))
    expect("--help begins with the manual page's synopsis", out.splitlines()[:1] == [want],
           "%r against %r" % (out.splitlines()[:1], want))
    code, out, err = run(binary, ["-style", "Fusion", "--version"], bare)
    expect("--version exits 0 and prints the version", (code, out) == (0, "tassik %s\n" % version),
           "exit %d, %r" % (code, out))
    with open(manual_page, encoding="utf-8") as f:
        title = f.readline()
    expect("the manual page is for that version", '"Tassik %s"' % version in title, title)

    code, out, err = run(binary, [], bare)
    expect("no DISPLAY: exit 1 and one plain line",
           (code, err) == (1, "tassik: no display could be opened (DISPLAY is not set)\n"),
           "exit %d, %r" % (code, err))
    # A display no server listens on.
    dead = next(":%d" % n for n in range(900, 1400)
                if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    code, out, err = run(binary, [], dict(bare, DISPLAY=dead))
    expect("a dead display: exit 1 and one plain line",
           code == 1 and re.fullmatch(r"tassik: no display could be opened \(.*%s\)\n"
                                      % re.escape(dead), err) is not None,
           "exit %d, %r" % (code, err))

    # The environment of `env -i` or `su` but for the display: no XDG_RUNTIME_DIR, and Qt
    # tells a player nothing about it.
    with xsession.Screen() as screen:
        game = xsession.Game(screen, binary, env={"DISPLAY": screen.display})
        alive = game.alive()
        game.close()
        expect("env -i on a display: the game starts", alive)
        expect("env -i on a display: nothing on standard error", game.stderr() == "",
               repr(game.stderr()))
    return 1 if problems else 0


if __name__ == "__main__":
    xsession.run(main)
