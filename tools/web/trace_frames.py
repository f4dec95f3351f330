#!/usr/bin/env python3
"""Where the page's main thread spends its time a frame, beside the bare page: a trace of
headless Chromium (the DevTools protocol's Tracing), task by task.

usage: tools/web/trace_frames.py BUILD_WEB_FOLDER [--seconds 4] [--speed Normal]
                                 [--scale 1] [--bare-keys] [--json OUT_FOLDER] [--threads]

The page is set up as tools/measure_against_bare.py sets it up (the speed and size picked in
its menus, level 1 started with F2, Left and Ctrl held); the bare page
(tools/bare/bare_page.html) runs at the same period and scale. For each, the renderer's main
thread is traced for the given seconds and its tasks are sorted by what started them (a
timer, a message of the page to itself, a key event, the browser's frame), and the time within
them by what ran (script, style, layout, paint, the canvas's rasterisation, garbage
collection). A second, untraced run of the page wraps the canvas calls and the WebAssembly
frame with the page's clock, which splits the script's time further. Figures are in ms a
frame. With --threads, instead, the processor time of every thread of all Chromium processes
(by name, from /proc) for the page and for the bare page, in % of a core.
"""

import argparse
import collections
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Page, Server  # noqa: E402
from shots import key, playing_level1  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BARE = os.path.join(HERE, "..", "bare")
BUDGET = {"Normal": 40, "The Fastest": 10}
CATEGORIES = ",".join([
    "toplevel", "devtools.timeline", "disabled-by-default-devtools.timeline", "v8", "v8.execute",
    "blink", "cc", "gpu", "skia", "disabled-by-default-devtools.timeline.frame",
    "blink.user_timing", "loading", "disabled-by-default-v8.gc",
])

# The page's own calls and the canvas's, timed with the page's clock (a second run, untraced).
WRAP = """(() => {
    const t = window.__cost = {};
    const wrap = (owner, name, label) => {
        const f = owner[name];
        owner[name] = function (...a) {
            const s = performance.now();
            try { return f.apply(this, a); } finally {
                const e = t[label] || (t[label] = {ms: 0, calls: 0});
                e.ms += performance.now() - s; e.calls++;
            }
        };
    };
    const C = CanvasRenderingContext2D.prototype;
    wrap(C, 'putImageData', 'putImageData');
    wrap(C, 'drawImage', 'drawImage');
    wrap(Module, '_web_frame', 'web_frame (all of it)');
    wrap(Module, '_web_timer', 'web_timer');
    for (const name of ['begin', 'put', 'end', 'labelsShown', 'labelShown', 'labelLayout',
                        'labelPixels', 'schedule'])
        wrap(TassikPage, name, 'page ' + name);
    return Object.keys(t).length;
})()"""


def read_trace(browser):
    events = []
    while True:
        message = browser._read_message()
        method = message.get("method")
        if method == "Tracing.dataCollected":
            events.extend(message["params"]["value"])
        elif method == "Tracing.tracingComplete":
            return events


def trace(browser, seconds):
    browser.send("Tracing.start", {"traceConfig": {"includedCategories": CATEGORIES.split(",")},
                                   "transferMode": "ReportEvents"})
    time.sleep(seconds)
    browser.send("Tracing.end")
    return read_trace(browser)


def main_thread(events, frames_pid=None):
    """The pid and tid of the renderer main thread that ran the most tasks."""
    names = {}
    for e in events:
        if e.get("ph") == "M" and e.get("name") == "thread_name":
            names[(e["pid"], e["tid"])] = e["args"]["name"]
    counts = collections.Counter((e["pid"], e["tid"]) for e in events
                                 if names.get((e["pid"], e["tid"])) == "CrRendererMain"
                                 and e.get("ph") == "X")
    return counts.most_common(1)[0][0], names


KIND_OF_WORK = [
    # (a name's start or the whole of it, what it is)
    ("TimerFire", "timer callback"),
    ("FunctionCall", "script"),
    ("v8.callFunction", "script"),
    ("EventDispatch", "event dispatch"),
    ("RunMicrotasks", "microtasks"),
    ("UpdateLayoutTree", "style"),
    ("ScheduleStyleRecalculation", "style"),
    ("Layout", "layout"),
    ("PrePaint", "paint of the DOM"),
    ("Paint", "paint of the DOM"),
    ("Layerize", "layerize / commit"),
    ("UpdateLayer", "layerize / commit"),
    ("Commit", "layerize / commit"),
    ("MajorGC", "garbage collection"),
    ("MinorGC", "garbage collection"),
    ("V8.GC", "garbage collection"),
    ("HitTest", "hit test"),
]


def self_times(events, pid, tid):
    """Every complete event of the thread with its self time (its duration less its
    children's), and the top-level task it ran in."""
    xs = sorted((e for e in events if e.get("pid") == pid and e.get("tid") == tid
                 and e.get("ph") == "X" and "dur" in e),
                key=lambda e: (e["ts"], -e["dur"]))
    stack, out = [], []
    for e in xs:
        while stack and stack[-1]["ts"] + stack[-1]["dur"] <= e["ts"]:
            stack.pop()
        e["_self"] = e["dur"]
        e["_top"] = stack[0] if stack else e
        e["_depth"] = len(stack)
        if stack:
            stack[-1]["_self"] -= e["dur"]
        stack.append(e)
        out.append(e)
    return out


def script_name(children):
    for c in children:
        if c["name"] == "FunctionCall":
            data = c.get("args", {}).get("data", {})
            return "%s (%s:%s)" % (data.get("functionName") or "?",
                                   os.path.basename(data.get("url", "")),
                                   data.get("lineNumber", "?"))
    return "no script"


def starter(top, children):
    """What started a top-level task: the first named piece of work inside it."""
    for c in children:
        n = c["name"]
        if n == "TimerFire":
            return "timer: " + script_name(children)
        if n == "EventDispatch":
            return "event " + c.get("args", {}).get("data", {}).get("type", "?")
        if n in ("FunctionCall", "v8.callFunction"):
            return "script: " + script_name(children)
        if n.startswith("ProxyMain::BeginMainFrame") or n == "BeginMainFrame" or \
                n.startswith("Animation Frame"):
            return "the browser's frame (BeginMainFrame)"
    return top["name"]


def breakdown(events, frames, label):
    (pid, tid), names = main_thread(events)
    evs = self_times(events, pid, tid)
    tops = [e for e in evs if e["_depth"] == 0]
    kids = collections.defaultdict(list)
    for e in evs:
        if e["_depth"] > 0:
            kids[id(e["_top"])].append(e)
    by_start = collections.defaultdict(lambda: [0.0, 0])
    for t in tops:
        s = starter(t, kids[id(t)])
        by_start[s][0] += t["dur"] / 1000.0
        by_start[s][1] += 1
    by_name = collections.Counter()
    for e in evs:
        by_name[e["name"]] += e["_self"] / 1000.0
    by_kind = collections.Counter()
    for name, ms in by_name.items():
        kind = next((k for p, k in KIND_OF_WORK if name.startswith(p)), "other: " + name)
        by_kind[kind] += ms
    total = sum(t["dur"] for t in tops) / 1000.0
    print("## %s: %d frames, %.2f ms of tasks a frame, %.1f tasks a frame" %
          (label, frames, total / frames, len(tops) / frames))
    print()
    print("| task started by | tasks a frame | ms a frame |")
    print("|---|---|---|")
    for s, (ms, n) in sorted(by_start.items(), key=lambda kv: -kv[1][0]):
        if ms / frames >= 0.005:
            print("| %s | %.2f | %.3f |" % (s, n / frames, ms / frames))
    print()
    print("| work (self time) | ms a frame |")
    print("|---|---|")
    for k, ms in by_kind.most_common(14):
        if ms / frames >= 0.005:
            print("| %s | %.3f |" % (k, ms / frames))
    print()
    print("| trace event (self time) | ms a frame |")
    print("|---|---|")
    for name, ms in by_name.most_common(18):
        print("| %s | %.3f |" % (name, ms / frames))
    print()


def thread_times(root_pid):
    """Clock ticks of processor time of every thread under `root_pid`, by thread name."""
    sys.path.insert(0, os.path.join(HERE, ".."))
    from measure_against_bare import process_tree
    out = collections.Counter()
    for pid in process_tree(root_pid):
        try:
            tids = os.listdir("/proc/%d/task" % pid)
        except OSError:
            continue
        for tid in tids:
            try:
                with open("/proc/%d/task/%s/stat" % (pid, tid)) as f:
                    stat = f.read()
            except OSError:
                continue
            name = stat[stat.index("(") + 1:stat.rindex(")")]
            fields = stat.rsplit(")", 1)[1].split()
            out[(pid, tid, name)] = int(fields[11]) + int(fields[12])
    return out


def threads(browser, page, seconds, label):
    hz = os.sysconf("SC_CLK_TCK")
    before = thread_times(browser.proc.pid)
    time.sleep(seconds)
    after = thread_times(browser.proc.pid)
    by_name = collections.Counter()
    for k, v in after.items():
        by_name[k[2]] += v - before.get(k, 0)
    browser.send("Target.closeTarget", {"targetId": page.target})
    print("## %s: %.1f %% of a core in all" % (label, 100.0 * sum(by_name.values()) / hz / seconds))
    print()
    print("| thread | % of a core |")
    print("|---|---|")
    for name, ticks in by_name.most_common():
        if ticks:
            print("| %s | %.1f |" % (name, 100.0 * ticks / hz / seconds))
    print()


def game_page(browser, server, speed, scale):
    return playing_level1(browser, server.url, speed, scale)


def bare_page(browser, server, speed, scale, keys):
    page = Page(browser, 1700, 1300)
    page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
    page.navigate(server.url + "bare_page.html?period=%d&scale=%d%s"
                  % (BUDGET[speed] + 1, scale, "&keys=1" if keys else ""))
    page.wait_for("typeof BarePage !== 'undefined' && BarePage.frames() > 0")
    if keys:
        key(page, "Left")
        key(page, "Ctrl")
    time.sleep(1.0)
    return page


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web")
    ap.add_argument("--seconds", type=float, default=4.0)
    ap.add_argument("--speed", default="Normal", choices=sorted(BUDGET))
    ap.add_argument("--scale", type=int, default=1)
    ap.add_argument("--bare-keys", action="store_true",
                    help="the bare page gets Left and Ctrl held too (it does nothing with them)")
    ap.add_argument("--json", help="keep the traces in this folder")
    ap.add_argument("--threads", action="store_true",
                    help="the processor time of every thread instead of a trace")
    args = ap.parse_args()
    game_server = Server(os.path.abspath(args.web))
    bare_server = Server(os.path.abspath(BARE))
    browser = Browser()
    try:
        if args.threads:
            threads(browser, game_page(browser, game_server, args.speed, args.scale),
                    args.seconds, "page, %s %dx" % (args.speed, args.scale))
            threads(browser, bare_page(browser, bare_server, args.speed, args.scale,
                                       args.bare_keys), args.seconds,
                    "bare page, %s %dx" % (args.speed, args.scale))
            return 0
        page = game_page(browser, game_server, args.speed, args.scale)
        f0 = page.eval("TassikPage.frameStarts().length")
        events = trace(browser, args.seconds)
        frames = page.eval("TassikPage.frameStarts().length") - f0
        browser.send("Target.closeTarget", {"targetId": page.target})
        if args.json:
            os.makedirs(args.json, exist_ok=True)
            with open(os.path.join(args.json, "page.json"), "w") as f:
                json.dump(events, f)
        breakdown(events, max(1, frames), "page, %s %dx" % (args.speed, args.scale))

        page = bare_page(browser, bare_server, args.speed, args.scale, args.bare_keys)
        f0 = page.eval("BarePage.frames()")
        events = trace(browser, args.seconds)
        frames = page.eval("BarePage.frames()") - f0
        browser.send("Target.closeTarget", {"targetId": page.target})
        if args.json:
            with open(os.path.join(args.json, "bare.json"), "w") as f:
                json.dump(events, f)
        breakdown(events, max(1, frames), "bare page, %s %dx%s" %
                  (args.speed, args.scale, ", keys held" if args.bare_keys else ""))

        # The script's time split by the page's clock, untraced.
        page = game_page(browser, game_server, args.speed, args.scale)
        page.eval(WRAP)
        f0 = page.eval("TassikPage.frameStarts().length")
        time.sleep(args.seconds)
        cost = page.eval("window.__cost")
        frames = max(1, page.eval("TassikPage.frameStarts().length") - f0)
        browser.send("Target.closeTarget", {"targetId": page.target})
        print("## page, %s %dx, by the page's clock: %d frames" % (args.speed, args.scale, frames))
        print()
        print("| call | calls a frame | ms a frame |")
        print("|---|---|---|")
        for name, c in sorted(cost.items(), key=lambda kv: -kv[1]["ms"]):
            print("| %s | %.2f | %.3f |" % (name, c["calls"] / frames, c["ms"] / frames))
        print()
    finally:
        browser.close()
        game_server.close()
        bare_server.close()


if __name__ == "__main__":
    sys.exit(main())
