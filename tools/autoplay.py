#!/usr/bin/env python3
"""A bot that plays the real game through the keyboard and reads the screen like a player.

usage: autoplay.py BINARY [--out DIR] [--ants6] [--levels N] [--level4-death] [--minutes M]

It starts the game on a private Xvfb display, presses keys with xdotool and grabs the
window with xwd. Every iteration it looks at the 512x384 playfield only:
  - the red player ant: pixels of the colours of the player pictures p1..p16;
  - the brown enemies: blobs of the colours of s1..s16 that differ from the level's ground;
  - the facing: the player's 19x19 picture compared with p1..p16 (counted turn taps are
    checked against it, and re-synchronised when they disagree);
  - the health bar, the sugar lump, the bee, poison clouds and the text lines.
It turns toward the nearest enemy, keeps Ctrl held for a stream of acid, backs away
from enemies that come close, lays mines in front of approaching enemies and walks
onto sugar. Screenshots of the interesting moments go to DIR (default: autoplay in
the temp directory). Needs Xvfb, xdotool, x11-apps (xwd) and netpbm.
"""
import argparse
import math
import re
import os
import signal
import subprocess
import sys
import tempfile
import time

FIELD_W, FIELD_H = 512, 384
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
SEG = 16  # pixels per segment when comparing a frame with the ground


# ---------------------------------------------------------------- pictures


class Image:
    def __init__(self, w, h, data):
        self.w, self.h, self.data = w, h, bytes(data)

    def px(self, x, y):
        i = 3 * (y * self.w + x)
        return self.data[i:i + 3]

    def crop(self, x0, y0, w, h):
        rows = [self.data[3 * (y * self.w + x0):3 * (y * self.w + x0 + w)] for y in range(y0, y0 + h)]
        return Image(w, h, b"".join(rows))

    def save_png(self, path):
        ppm = b"P6\n%d %d\n255\n" % (self.w, self.h) + self.data
        with open(path, "wb") as out:
            subprocess.run(["pnmtopng"], input=ppm, stdout=out, check=True)


def parse_ppm(raw):
    parts, pos = [], 0
    while len(parts) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        if raw[pos:pos + 1] == b"#":
            pos = raw.index(b"\n", pos) + 1
            continue
        end = pos
        while not raw[end:end + 1].isspace():
            end += 1
        parts.append(raw[pos:end])
        pos = end
    pos += 1
    w, h, maxval = int(parts[1]), int(parts[2]), int(parts[3])
    if parts[0] != b"P6" or maxval != 255:
        raise RuntimeError("unexpected picture format %r" % parts)
    return Image(w, h, raw[pos:pos + 3 * w * h])


def load_png(name):
    raw = subprocess.run(["pngtopnm", os.path.join(ASSETS, name)], capture_output=True,
                         stdin=subprocess.DEVNULL, check=True).stdout
    return parse_ppm(raw)


def opaque_pixels(img):
    """(x, y, colour) of every non-black pixel; black is the pictures' transparent colour."""
    out = []
    for y in range(img.h):
        for x in range(img.w):
            c = img.px(x, y)
            if c != b"\0\0\0":
                out.append((x, y, c))
    return out


class Catalogue:
    """The colours and shapes of the game's own pictures."""

    def __init__(self):
        self.player = {}  # picture number -> opaque pixels
        self.red, self.brown = set(), set()
        for k in range(1, 17):
            p = opaque_pixels(load_png("p%d.png" % k))
            self.player[k] = (p, sum(x for x, _, _ in p) / len(p), sum(y for _, y, _ in p) / len(p))
            self.red.update(c for _, _, c in p)
            self.brown.update(c for _, _, c in opaque_pixels(load_png("s%d.png" % k)))
        self.sugar = set(c for _, _, c in opaque_pixels(load_png("soker.png")))
        self.bee = set(c for _, _, c in opaque_pixels(load_png("bee1.png")))
        self.cloud = set()
        for k in range(1, 10):
            self.cloud.update(c for _, _, c in opaque_pixels(load_png("tox%d.png" % k)))
        self.cloud -= self.brown | self.red
        self.sugar -= self.brown | self.red
        self.sugar_grey = bytes((196, 196, 196))  # the lump's lit edge, off the white of letters
        self.bee -= self.brown | self.red | self.sugar | self.cloud
        self.kind = {}
        for name, colours in (("bee", self.bee), ("cloud", self.cloud), ("sugar", self.sugar),
                              ("brown", self.brown), ("red", self.red)):
            for c in colours:
                self.kind[c] = name
        # one pass over the picture finds every pixel of a known colour; a look-ahead lets matches overlap
        self.finder = re.compile(b"(?=(" + b"|".join(re.escape(c) for c in self.kind) + b"))", re.S)


def picture_of(d):
    return ((13 - d) % 16) + 1


def direction_of(picture):
    return ((13 - (picture - 1)) % 16) or 16


# ---------------------------------------------------------------- the game on its own display


class Game:
    def __init__(self, binary, log):
        self.display = None
        for n in range(150, 250):
            if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
                self.display = ":%d" % n
                break
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=os.path.join(tempfile.gettempdir(), "autoplay-xdg"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        for _ in range(200):
            if os.path.exists("/tmp/.X11-unix/X" + self.display[1:]):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        self.log = log
        self.proc = subprocess.Popen([binary], env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wid = None
        end = time.time() + 10
        while time.time() < end and not self.wid:
            r = self.x("search", "--onlyvisible", "--name", "^Tassik$")
            ids = r.stdout.split()
            self.wid = ids[-1] if ids else None
            time.sleep(0.1)
        if not self.wid:
            raise RuntimeError("the game showed no window")
        self.x("windowfocus", "--sync", self.wid)
        time.sleep(0.5)
        self.held = set()

    def x(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def down(self, key):
        if key not in self.held:
            self.x("keydown", key)
            self.held.add(key)

    def up(self, key):
        if key in self.held:
            self.x("keyup", key)
            self.held.discard(key)

    def release_all(self):
        for k in list(self.held):
            self.up(k)

    def taps(self, key, n, hold_ms=25):
        """n short presses in one xdotool run; each press is far shorter than the 100 ms turn repeat."""
        if n <= 0:
            return
        args = []
        for _ in range(n):
            args += ["keydown", key, "sleep", "%.3f" % (hold_ms / 1000.0), "keyup", key, "sleep", "0.02"]
        self.x(*args)

    def tap(self, key):
        self.taps(key, 1, 40)

    def click(self, x, y):
        self.x("mousemove", "--window", self.wid, str(x), str(y))
        self.x("click", "1")

    def shot(self):
        xwd = subprocess.run(["xwd", "-id", self.wid, "-silent"], env=self.env, capture_output=True).stdout
        return parse_ppm(subprocess.run(["xwdtopnm"], input=xwd, capture_output=True).stdout)

    def field(self):
        img = self.shot()
        return img.crop(0, img.h - FIELD_H, FIELD_W, FIELD_H)

    def alive(self):
        return self.proc.poll() is None

    def close(self):
        try:
            self.release_all()
        except Exception:
            pass
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.xvfb.terminate()
        try:
            self.xvfb.wait(5)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()


# ---------------------------------------------------------------- reading the playfield


def components(cells):
    """8-connected groups of grid cells."""
    seen, groups = set(), []
    for c in cells:
        if c in seen:
            continue
        stack, group = [c], []
        seen.add(c)
        while stack:
            cx, cy = stack.pop()
            group.append((cx, cy))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (cx + dx, cy + dy)
                    if n in cells and n not in seen:
                        seen.add(n)
                        stack.append(n)
        groups.append(group)
    return groups


def blobs(points, cell=4, min_px=1):
    """Group pixels into blobs: (count, cx, cy, w, h)."""
    cells = {}
    for x, y in points:
        cells.setdefault((x // cell, y // cell), []).append((x, y))
    out = []
    for group in components(cells):
        pts = [p for c in group for p in cells[c]]
        if len(pts) < min_px:
            continue
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        out.append((len(pts), sum(xs) / len(pts), sum(ys) / len(pts), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return out


class Vision:
    def __init__(self, cat):
        self.cat = cat
        self.ground = None  # the level's picture without moving things, adapted over time
        self.pristine = None  # the level's first ground, never adapted
        self.static_red = set()
        self.same = None  # per segment: frames it stayed the same while differing from the ground
        self.last = None

    def learn_ground(self, frames):
        """Majority vote of three frames: a moving ant covers a pixel in at most one of them."""
        a, b, c = (f.data for f in frames)
        out = bytearray(a)
        n = len(a)
        step = 3 * SEG
        for i in range(0, n, step):
            j = min(n, i + step)
            if a[i:j] == b[i:j] or a[i:j] == c[i:j]:
                continue
            if b[i:j] == c[i:j]:
                out[i:j] = b[i:j]
                continue
            for k in range(i, j, 3):
                pa, pb, pc = a[k:k + 3], b[k:k + 3], c[k:k + 3]
                out[k:k + 3] = pa if (pa == pb or pa == pc) else pb if pb == pc else pc
        self.ground = Image(FIELD_W, FIELD_H, out)
        self.pristine = Image(FIELD_W, FIELD_H, bytes(out))
        self.same = [0] * (FIELD_H * (FIELD_W // SEG))
        self.last = None
        self.history = []
        self.still = {}
        red = [(k // 3 % FIELD_W, k // 3 // FIELD_W) for k in range(0, len(out), 3) if bytes(out[k:k + 3]) in self.cat.red]
        # the red ant and the mine bottle of the counters at the bottom left never move
        self.static_red = set((x, y) for x, y in red if x < 110 and y >= 340)

    def adapt(self, img):
        """Things that lie still (dead ants, mines) join the ground after a while."""
        g = self.ground.data
        d = img.data
        step = 3 * SEG
        segs_per_row = FIELD_W // SEG
        last = self.last.data if self.last else None
        newground = None
        for y in range(FIELD_H):
            row = 3 * y * FIELD_W
            for s in range(segs_per_row):
                i = row + s * step
                j = i + step
                idx = y * segs_per_row + s
                seg = d[i:j]
                if seg == g[i:j]:
                    self.same[idx] = 0
                    continue
                if last is not None and seg == last[i:j]:
                    self.same[idx] += 1
                else:
                    self.same[idx] = 0
                if self.same[idx] > 25:
                    if newground is None:
                        newground = bytearray(g)
                    newground[i:j] = seg
        if newground is not None:
            self.ground = Image(FIELD_W, FIELD_H, newground)
        self.last = img

    def read(self, img, player_hint=None):
        """Everything the bot needs from one playfield picture."""
        cat = self.cat
        g = self.ground.data
        p0 = self.pristine.data
        d = img.data
        self.adapt(img)
        brown, red, sugar, bee, cloud = [], [], [], [], []
        still, grown = {}, []
        kinds = cat.kind
        for m in cat.finder.finditer(d):
            k = m.start()
            if k % 3:
                continue
            c = d[k:k + 3]
            kind = kinds[c]
            x, y = k // 3 % FIELD_W, k // 3 // FIELD_W
            if kind == "red":
                if (x, y) not in self.static_red:
                    red.append((x, y))
            elif kind == "brown":
                if c != g[k:k + 3]:
                    brown.append((x, y))
                    # a brown pixel that keeps its colour is part of a dead ant, even under the player's legs
                    was = self.still.get(k)
                    n = was[1] + 1 if was and was[0] == c else 0
                    still[k] = (c, n)
                    if n > 20:
                        grown.append((k, c))
            elif c != p0[k:k + 3] and not (y >= 345 and x < 170):  # the counters change too
                (sugar if kind == "sugar" else cloud if kind == "cloud" else bee).append((x, y))
        self.still = still
        if grown:
            ng = bytearray(self.ground.data)
            for k, c in grown:
                ng[k:k + 3] = c
            self.ground = Image(FIELD_W, FIELD_H, ng)
        seen = {"img": img}
        # player: the biggest red blob of ant size
        pb = [b for b in blobs(red, cell=4) if b[0] >= 40]
        seen["player"] = max(pb, key=lambda b: b[0])[1:3] if pb else None
        seen["player_px"] = max(pb, key=lambda b: b[0])[0] if pb else 0
        enemies = []
        now = time.time()
        for n, cx, cy, w, h in blobs(brown, cell=4):
            if n < 30:
                continue
            count = max(1, int(round(n / 120.0)))
            enemies.append((cx, cy, count, n))
        self.history.append((now, [(e[0], e[1]) for e in enemies]))
        while self.history and now - self.history[0][0] > 1.5:
            self.history.pop(0)
        old = [h for t, h in self.history if now - t > 0.8]
        moving, still = [], []
        for e in enemies:
            # a blob that has not moved for a second is a heap of dead ants, not a live enemy
            if len(old) >= 3 and all(any(abs(e[0] - x) < 2.5 and abs(e[1] - y) < 2.5 for x, y in h) for h in old):
                still.append(e)
            else:
                moving.append(e)
        seen["enemies"] = moving
        seen["still"] = still
        # the grey of the lump's edge is what tells it from white letters
        sb = [b for b in blobs(sugar, cell=3) if b[0] >= 30 and b[3] <= 14 and b[4] <= 14
              and self.count_colour(img, b, cat.sugar_grey) >= 12]
        seen["sugar"] = sb[0][1:3] if sb else None
        seen["bee"] = sum(1 for _ in bee) >= 60
        seen["cloud"] = len(cloud)
        seen["health"] = self.health(img)
        seen["text"] = self.text_rows(img)
        return seen

    @staticmethod
    def count_colour(img, blob, colour):
        _, cx, cy, w, h = blob
        n = 0
        for y in range(int(cy - h / 2) - 1, int(cy + h / 2) + 2):
            for x in range(int(cx - w / 2) - 1, int(cx + w / 2) + 2):
                if 0 <= x < FIELD_W and 0 <= y < FIELD_H and img.px(x, y) == colour:
                    n += 1
        return n

    def facing(self, img, centre):
        """Best-matching player picture near the red centroid, as a direction, and its score."""
        best = (0, None)
        cx, cy = centre
        for k, (pix, mx, my) in self.cat.player.items():
            ox0, oy0 = int(round(cx - mx)), int(round(cy - my))
            for ox in (ox0 - 1, ox0, ox0 + 1):
                for oy in (oy0 - 1, oy0, oy0 + 1):
                    score = 0
                    for x, y, c in pix:
                        X, Y = ox + x, oy + y
                        if 0 <= X < FIELD_W and 0 <= Y < FIELD_H and img.px(X, Y) == c:
                            score += 1
                    if score > best[0]:
                        best = (score, k, ox, oy)
        if best[1] is None:
            return None, 0
        return direction_of(best[1]), best[0] / len(self.cat.player[best[1]][0])

    @staticmethod
    def health(img):
        n = 0
        for x in range(0, 200):
            c = img.px(x, 377)
            # the bright bar over the maroon one it shrinks on
            if c[0] > 200 and c[1] < 30 and c[2] < 30:
                n += 1
        return n

    def text_rows(self, img):
        """Rows in the upper field with new white text pixels: the prompt and result lines."""
        rows, lines, prev = 0, 0, False
        p0 = self.pristine.data
        for y in range(4, 200):
            xs = []
            for x in range(40, 472, 2):
                k = 3 * (y * FIELD_W + x)
                c = img.data[k:k + 3]
                if c[0] > 235 and c[1] > 235 and c[2] > 235 and c != p0[k:k + 3]:
                    xs.append(x)
            # a line of text is wide; a bee's wing or a sugar lump is not
            hit = len(xs) >= 6 and xs[-1] - xs[0] > 100
            if hit:
                rows += 1
                if not prev:
                    lines += 1
            prev = hit
        return rows, lines


# ---------------------------------------------------------------- the bot


def angle_dir(dx, dy):
    """Direction 1..16 (1 east, clockwise on screen) pointing along (dx, dy)."""
    a = math.degrees(math.atan2(dy, dx)) % 360
    return int(round(a / 22.5)) % 16 + 1


class Bot:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.logf = open(os.path.join(self.out, "autoplay.log"), "w")
        self.cat = Catalogue()
        self.vision = Vision(self.cat)
        self.game = Game(args.binary, self.logf)
        self.facing = 13
        self.stats = {"taps": 0, "checks": 0, "mismatch": 0, "resync": 0, "kills_seen": 0, "mines": 0}
        self.goals = {}
        self.shots = []
        self.tap_checked = False
        self.last_turn = 0.0
        self.best_cloud = 0

    def log(self, *a):
        line = "%7.2f " % (time.time() - self.t0) + " ".join(str(x) for x in a)
        print(line)
        self.logf.write(line + "\n")
        self.logf.flush()

    def save(self, img, name):
        path = os.path.join(self.out, name)
        img.save_png(path)
        self.shots.append(path)
        self.log("screenshot", path)
        return path

    # ---- menus
    def choose_six_ants(self):
        g = self.game
        g.click(70, 9)
        time.sleep(0.3)
        for k in ("Down", "Down", "Right", "Return"):
            g.tap(k)
            time.sleep(0.15)
        time.sleep(0.3)

    def select_level4(self):
        g = self.game
        g.release_all()
        g.click(25, 9)
        time.sleep(0.3)
        for k in ("Down", "Down", "Right", "Down", "Down", "Down", "Return"):
            g.tap(k)
            time.sleep(0.15)

    # ---- level start
    def start_level(self, key=None, wait=0.0):
        """After the key that starts a level: learn its ground from three frames while standing still."""
        g = self.game
        if key:
            g.tap(key)
        time.sleep(wait)
        frames = []
        for _ in range(3):
            frames.append(g.field())
            time.sleep(0.22)
        self.vision.learn_ground(frames)
        self.facing = 13
        self.level_t0 = time.time()
        return frames[0]

    def turn_to(self, want):
        diff = (want - self.facing) % 16
        if diff == 0:
            return
        self.last_turn = time.time()
        if diff <= 8:
            self.game.taps("Right", diff)
            self.facing = (self.facing - 1 + diff) % 16 + 1
        else:
            self.game.taps("Left", 16 - diff)
            self.facing = (self.facing - 1 - (16 - diff)) % 16 + 1
        self.stats["taps"] += min(diff, 16 - diff)

    def walk(self, mode):
        g = self.game
        if mode == "fwd":
            g.up("Down")
            g.down("Up")
        elif mode == "back":
            g.up("Up")
            g.down("Down")
        else:
            g.up("Up")
            g.up("Down")

    def play_level(self, level, want_win=True, max_s=240, mines=True):
        """Fight until the level ends. Returns 'won', 'dead' or 'timeout'."""
        g = self.game
        last_pos = None
        last_health = None
        mine_t = 0
        sugar_goal_seen = False
        prev_enemy_n = 0
        it = 0
        g.down("Control_L")
        while time.time() - self.level_t0 < max_s:
            if not g.alive():
                return "exit"
            it += 1
            img = g.field()
            s = self.vision.read(img, last_pos)
            pos = s["player"]
            enemies = s["enemies"]
            hp = s["health"]
            if s["text"][0] >= 8:
                # a prompt and result lines: the level is over; a won level has the rank line too
                time.sleep(0.3)
                img = g.field()
                s = self.vision.read(img, last_pos)
                g.release_all()
                rows, lines = s["text"]
                self.log("level end: text rows", rows, "lines", lines, "health", s["health"])
                return ("won" if lines >= 4 and s["health"] > 2 else "dead"), img
            if pos is None:
                # in a tunnel, or dead
                if it % 10 == 0:
                    self.log("player not seen; health", hp)
                time.sleep(0.04)
                continue
            # facing check against the pictures every few iterations
            # the game reads keys only between frames: a picture grabbed right after a tap may predate it
            if it % 3 == 0 and time.time() - self.last_turn > 0.15:
                d, score = self.vision.facing(img, pos)
                self.stats["checks"] += 1
                if d is not None and score > 0.85 and d != self.facing:
                    self.stats["mismatch"] += 1
                    self.log("facing: counted", self.facing, "picture says", d, "score %.2f" % score)
                    self.facing = d
                    self.stats["resync"] += 1
            px, py = pos
            # sugar: go for it when nothing is close
            near = sorted(((math.hypot(ex - px, ey - py), ex, ey, n) for ex, ey, n, _ in enemies))
            if s["sugar"] and not self.goals.get("sugar_shot"):
                self.log("sugar lump seen at", s["sugar"], "health", hp)
                if not sugar_goal_seen:
                    self.save(img, "sugar_seen.png")
                    sugar_goal_seen = True
                    self.sugar_hp = hp
            if s["bee"] and not self.goals.get("bee_shot"):
                self.goals["bee_shot"] = self.save(img, "bee.png")
            if s["cloud"] > 150 and s["cloud"] > 1.3 * self.best_cloud:
                # keep the cloud at its biggest
                self.best_cloud = s["cloud"]
                self.log("poison cloud of", s["cloud"], "pixels")
                self.goals["cloud_shot"] = self.save(img, "poison_cloud.png")
            if last_health is not None and hp > last_health + 2 and not self.goals.get("sugar_shot"):
                self.log("health grew", last_health, "->", hp)
                self.goals["sugar_shot"] = self.save(img, "health_grew.png")
            last_health = hp
            if s["sugar"] and (not near or near[0][0] > 70):
                sx, sy = s["sugar"]
                self.turn_to(angle_dir(sx - px, sy - py))
                self.walk("fwd")
                last_pos = pos
                continue
            if near:
                dist, ex, ey, n = near[0]
                want = angle_dir(ex - px, ey - py)
                self.turn_to(want)
                close = [e for e in near if e[0] < 60]
                if dist < 38:
                    self.walk("back")
                elif dist > 85 and len(close) == 0:
                    # nobody near: go and get it, an enemy may hang about an obstacle
                    self.walk("fwd")
                else:
                    self.walk("stop" if dist > 55 else "back")
                # a mine in front of an enemy that comes straight on
                if mines and 45 < dist < 90 and time.time() - mine_t > 2.5 and self.stats["mines"] < 3:
                    g.tap("Shift_L")
                    mine_t = time.time()
                    self.stats["mines"] += 1
                    self.log("mine dropped at", (int(px), int(py)), "enemy at", (int(ex), int(ey)))
                    self.save(img, "mine_dropped_%d.png" % self.stats["mines"])
            else:
                self.walk("stop")
            if it % 15 == 0:
                self.log("it", it, "player", (int(px), int(py)), "facing", self.facing, "enemies",
                         [(int(e[1]), int(e[2])) for e in near[:4]], "health", hp)
            last_pos = pos
        g.release_all()
        return "timeout", g.field()

    def watch(self, seconds, every, prefix):
        """Screenshots at intervals while nothing is pressed."""
        end = time.time() + seconds
        k = 0
        while time.time() < end:
            img = self.game.field()
            s = self.vision.read(img)
            self.log(prefix, k, "enemies", [(int(e[0]), int(e[1])) for e in s["enemies"]], "player", s["player"])
            self.save(img, "%s_%02d.png" % (prefix, k))
            k += 1
            time.sleep(every)

    def run(self):
        self.t0 = time.time()
        g = self.game
        try:
            if self.args.ants6:
                self.choose_six_ants()
                self.log("chose Options > Number of Ants > 6")
            level = 1
            deaths = 0
            self.start_level("F2", 0.05)
            while level <= self.args.levels and time.time() - self.t0 < self.args.minutes * 60:
                result, img = self.play_level(level)
                self.log("level", level, "result", result)
                if result == "won":
                    self.goals["win_%d" % level] = self.save(img, "level%d_won.png" % level)
                    # the cleared level still takes arrows: no enemy disturbs the checks there
                    if not self.tap_checked:
                        self.tap_check()
                        self.tap_checked = True
                    self.fetch_sugar()
                    time.sleep(0.3)
                    level += 1
                    if level > 5:
                        break
                    first = self.start_level("space", 0.05)
                    self.save(first, "level%d_start.png" % level)
                elif result == "dead":
                    deaths += 1
                    self.save(img, "level%d_dead_%d.png" % (level, deaths))
                    time.sleep(1.0)
                    self.start_level("space", 0.05)
                else:
                    break
            if self.args.level4_death:
                self.level4_death()
        finally:
            self.log("stats", self.stats)
            self.log("goals", self.goals)
            g.close()

    def look(self):
        img = self.game.field()
        s = self.vision.read(img)
        d, sc = self.vision.facing(img, s["player"]) if s["player"] else (None, 0)
        return img, s, d, sc

    def fetch_sugar(self, max_s=12):
        """Walk onto a sugar lump that still lies on the field and watch the bar."""
        img, s, d, sc = self.look()
        if not s["sugar"] or self.goals.get("sugar_shot"):
            return
        hp0 = s["health"]
        self.log("walking to the sugar at", s["sugar"], "health", hp0)
        self.save(img, "sugar_before.png")
        end = time.time() + max_s
        track = []
        detours = 0
        while time.time() < end:
            img, s, d, sc = self.look()
            if d is not None and sc > 0.85:
                self.facing = d
            if s["health"] > hp0:
                self.walk("stop")
                self.log("health grew", hp0, "->", s["health"])
                self.goals["sugar_shot"] = self.save(img, "health_grew.png")
                return
            if not s["sugar"] or not s["player"]:
                time.sleep(0.05)
                continue
            (px, py), (sx, sy) = s["player"], s["sugar"]
            track.append((px, py))
            if len(track) >= 4 and math.hypot(px - track[-4][0], py - track[-4][1]) < 4:
                # stuck on an obstacle: go round it a quarter turn off the line, then aim again
                self.log("stuck at", (int(px), int(py)), "on the way to the sugar; detour")
                detour = 4 if (detours // 3) % 2 == 0 else -4
                detours += 1
                self.turn_to((self.facing - 1 + detour) % 16 + 1)
                self.walk("fwd")
                time.sleep(0.6)
                track = []
                continue
            self.turn_to(angle_dir(sx - px, sy - py))
            self.walk("fwd")
        self.walk("stop")
        self.log("did not reach the sugar")

    def tap_check(self):
        """Short taps of Left and Right and what the picture says after each."""
        g = self.game
        g.release_all()
        time.sleep(0.2)
        img, s, d0, sc = self.look()
        self.save(img, "tap_check_start.png")
        self.log("tap check: start facing", d0, "score %.2f" % sc, "player at", s["player"])
        seq = []
        d = d0
        for key in ["Left"] * 3 + ["Right"] * 5:
            g.taps(key, 1)
            time.sleep(0.1)
            _, _, nd, sc = self.look()
            seq.append((key, nd, ((nd - d + 8) % 16) - 8, round(sc, 2)))
            d = nd
        self.log("tap check (key, direction after, step, score):", seq)
        g.taps("Left", 4)
        time.sleep(0.12)
        _, _, nd, sc = self.look()
        self.log("4 quick Left taps in one go: %d -> %d (%d steps), score %.2f" % (d, nd, (d - nd) % 16, sc))
        for hold in (0.05, 0.08, 0.15, 0.35, 0.55):
            g.down("Right")
            time.sleep(hold)
            g.up("Right")
            time.sleep(0.12)
            _, _, hd, sc = self.look()
            self.log("Right held %.2f s: %d -> %d (%d steps), score %.2f" % (hold, nd, hd, (hd - nd) % 16, sc))
            nd = hd
        self.facing = nd

    def level4_death(self):
        g = self.game
        self.select_level4()
        first = self.start_level(None, 0.3)
        self.save(first, "level4_start.png")
        # stand still with no weapons until the bites end it
        end = time.time() + 60
        while time.time() < end:
            img = g.field()
            s = self.vision.read(img)
            if s["text"][0] >= 8 and s["health"] <= 2:
                self.log("level 4: dead, text rows", s["text"])
                break
            time.sleep(0.1)
        self.goals["level4_dead"] = self.save(g.field(), "level4_dead.png")
        self.watch(14, 0.7, "level4_after")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "autoplay"))
    ap.add_argument("--ants6", action="store_true", help="Options > Number of Ants > 6 first")
    ap.add_argument("--levels", type=int, default=2, help="play until this level is won")
    ap.add_argument("--level4-death", action="store_true", help="then die once on level 4 and watch")
    ap.add_argument("--minutes", type=float, default=10)
    args = ap.parse_args()
    Bot(args).run()


if __name__ == "__main__":
    sys.exit(main())
