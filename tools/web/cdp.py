"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe, and a static
file server for the page: the browser tests need nothing beyond Debian's chromium and python3."""

import base64
import functools
import http.server
import json
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = os.environ.get("TASSIK_CHROMIUM", "/usr/bin/chromium")


class ProtocolError(Exception):
    pass


class Browser:
    """Headless Chromium on two pipes: commands in on fd 3, answers and events out on fd 4."""

    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="tassik-chromium-")
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()
        args = [
            CHROMIUM, "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-default-apps", "--force-color-profile=srgb", "--hide-scrollbars",
            # A tab the tests drive is never a background tab whose timers slow down.
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows",
            "--user-data-dir=" + self.profile, "--remote-debugging-pipe", *extra_args,
        ]
        # Chromium's sandbox refuses to start as root; only there does it go.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def child_fds():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        self.proc = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=child_fds,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self._next_id = 0
        self._buffer = b""
        self.events = []

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_child, 1 << 16)
            if not chunk:
                raise ProtocolError("chromium closed the pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        os.write(self._to_child, json.dumps(request).encode() + b"\0")
        while True:
            message = self._read_message()
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def close(self):
        try:
            self.send("Browser.close")
        except (ProtocolError, OSError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self._to_child)
        os.close(self._from_child)
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab, attached in flat mode."""

    def __init__(self, browser, width=800, height=600, scale=1, mobile=False, touch=False):
        self.browser = browser
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = browser.send("Target.attachToTarget",
                                    {"targetId": target, "flatten": True})["sessionId"]
        self.target = target
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(domain + ".enable")
        self.send("Page.bringToFront")
        self.emulate(width, height, scale, mobile, touch)

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def emulate(self, width, height, scale=1, mobile=False, touch=False):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale,
                   "mobile": mobile})
        self.send("Emulation.setTouchEmulationEnabled",
                  {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def events(self, method):
        return [e["params"] for e in self.browser.events
                if e.get("method") == method and e.get("sessionId") == self.session]

    def console_errors(self):
        errors = []
        for p in self.events("Runtime.consoleAPICalled"):
            if p["type"] in ("error", "assert"):
                errors.append(" ".join(str(a.get("value", a.get("description", "")))
                                       for a in p["args"]))
        for p in self.events("Runtime.exceptionThrown"):
            errors.append(p["exceptionDetails"].get("exception", {}).get("description")
                          or p["exceptionDetails"].get("text"))
        for p in self.events("Log.entryAdded"):
            if p["entry"]["level"] == "error":
                errors.append(p["entry"]["text"] + " " + p["entry"].get("url", ""))
        return errors

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def eval(self, expression, await_promise=True):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.eval(expression)
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError("waited in vain for " + expression)

    def key(self, kind, code, key, vk, repeat=False, modifiers=0):
        """kind: keyDown or keyUp."""
        self.send("Input.dispatchKeyEvent",
                  {"type": "rawKeyDown" if kind == "keyDown" else "keyUp", "code": code,
                   "key": key, "windowsVirtualKeyCode": vk, "autoRepeat": repeat,
                   "modifiers": modifiers})

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd or touchCancel; points: [(x, y, id)]."""
        self.send("Input.dispatchTouchEvent",
                  {"type": kind, "touchPoints": [{"x": x, "y": y, "id": i}
                                                 for (x, y, i) in points]})

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass

    def do_GET(self):
        # What the tests look at: every request the page made, and files made to fail.
        path = self.path.split("?", 1)[0]
        self.server.requests.append(path)
        if path in self.server.failing:
            self.send_error(404, "Not Found")
            return
        if self.server.precompressed and self.send_compressed(path):
            return
        super().do_GET()

    def send_compressed(self, path):
        """A file's Brotli copy in its stead, as a host that serves them does."""
        if "br" not in self.headers.get("Accept-Encoding", ""):
            return False
        local = self.translate_path(path)
        if os.path.isdir(local):
            local = os.path.join(local, "index.html")
        if not os.path.exists(local + ".br"):
            return False
        with open(local + ".br", "rb") as f:
            data = f.read()
        self.server.compressed.append(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(local))
        self.send_header("Content-Encoding", "br")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        return True

    def end_headers(self):
        # A test sees the build it just made, never the browser's copy of an older one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class _Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that drops a request it no longer needs (a tab closed, a page reloaded)
        # is no fault of the page.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


class Server:
    """The static folder on 127.0.0.1 at a free port, in a thread."""

    def __init__(self, folder, precompressed=False):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = _Server(("127.0.0.1", 0), handler)
        self.httpd.requests = []  # the path of every GET, in order
        self.httpd.failing = set()  # paths answered with 404
        # Whether a file's .br copy is sent in its stead, and the paths that were.
        self.httpd.precompressed = precompressed
        self.httpd.compressed = []
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def requests(self):
        return self.httpd.requests

    @property
    def failing(self):
        return self.httpd.failing

    @property
    def compressed(self):
        return self.httpd.compressed

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
