"""A private Xvfb screen and the real game on it, driven through the X server as a player's
keyboard and mouse would drive it (xdotool), for the desktop checks beside this file.

Needs the Debian packages xvfb and xdotool (and x11-apps and netpbm for pictures)."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Missing(RuntimeError):
    pass


def run(main):
    """Runs a check's main(argv) as the program, exiting with its status; missing tools fail
    the check, saying which."""
    try:
        sys.exit(main(sys.argv[1:]))
    except Missing as e:
        print(e)
        sys.exit(1)


def until(condition, timeout=5.0, want=True):
    """Waits for condition() to be true (or false, with want=False), asking every tenth of a
    second; its last answer."""
    end = time.time() + timeout
    while True:
        answer = condition()
        if bool(answer) == want or time.time() > end:
            return answer
        time.sleep(0.1)


def steady(read, good=lambda value: True, timeout=60.0):
    """Reads until two reads in a row agree and pass good(): what a window shows once the
    program has finished drawing or moving it, however long a busy machine makes that."""
    end = time.time() + timeout
    last = read()
    while True:
        time.sleep(0.1)
        value = read()
        if (value == last and good(value)) or time.time() > end:
            return value
        last = value


def require(*tools):
    missing = [t for t in tools if not shutil.which(t)]
    if missing:
        raise Missing("missing tools: %s (apt-get install xvfb xdotool x11-apps netpbm)"
                      % " ".join(missing))


class Screen:
    """An Xvfb server of its own."""

    def __init__(self, size="1280x1024"):
        require("Xvfb", "xdotool")
        # A display number of its own: the low ones belong to desktops and other servers,
        # and a server that finds its number taken ends and the next is tried.
        first = 300 + os.getpid() % 500
        for n in list(range(first, 900)) + list(range(300, first)):
            if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
                continue
            if self.start(n, size):
                break
        else:
            raise RuntimeError("no free X display for Xvfb")
        self.runtime = tempfile.mkdtemp(prefix="tassik-xdg-")
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"

    def start(self, n, size):
        """Whether an Xvfb server came up on display n; it says so through a pipe once it
        takes connections."""
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", ":%d" % n, "-displayfd", str(write), "-screen", "0", size + "x24",
             "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read, "rb") as pipe:
            said = pipe.read()  # until the server writes its number and lets go, or ends
        if said.strip() == str(n).encode():
            self.display = ":%d" % n
            return True
        self.server.wait(10)
        return False

    def xdo(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True)

    def close(self):
        self.server.terminate()
        self.server.wait(10)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Game:
    """The game on a screen, its standard error kept."""

    def __init__(self, screen, binary, env=None, args=()):
        self.screen = screen
        self.errors = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([binary, *args], env=env or screen.env,
                                     stdin=subprocess.DEVNULL, stdout=self.errors,
                                     stderr=self.errors)
        self.wid = self.window("Tassik")
        self.screen.xdo("windowfocus", "--sync", self.wid)
        time.sleep(0.3)

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def window(self, name, timeout=60.0):
        """The id of the visible window of that title, once there is one.

        The bound only ends a start that failed: wine's first window took over 20 s with every
        core busy, and a found window returns at once."""
        end = time.time() + timeout
        while time.time() < end:
            if self.proc.poll() is not None:
                raise RuntimeError("the game exited with code %s: %s"
                                   % (self.proc.returncode, self.stderr()))
            ids = self.screen.xdo("search", "--onlyvisible", "--name", "^%s$" % name).stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        raise RuntimeError("no window named %r" % name)

    def geometry(self, wid=None):
        """x, y, width, height of a window (the main one by default), frame not included."""
        out = self.screen.xdo("getwindowgeometry", wid or self.wid).stdout
        pos = out.split("Position:")[1].split()[0].split(",")
        size = out.split("Geometry:")[1].split()[0].split("x")
        return int(pos[0]), int(pos[1]), int(size[0]), int(size[1])

    def key(self, *names, pause=0.2):
        for name in names:
            self.screen.xdo("key", name)
            time.sleep(pause)

    def click(self, x, y, wid=None, pause=0.4):
        """A click at a point of a window (the main one by default)."""
        self.screen.xdo("mousemove", "--window", wid or self.wid, x, y)
        self.screen.xdo("click", "1")
        time.sleep(pause)

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.proc.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def alive(self):
        return self.proc.poll() is None

    def close(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(5)
