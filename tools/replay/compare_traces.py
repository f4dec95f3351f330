"""Plays every scenario of tests/replays with a replay runner built for another system (the
WebAssembly one under node, the Windows one under wine) and requires, byte for byte, the
reference trace beside the scenario and the native runner's trace and exit code; and the same
for the list of cues (--sounds, the reference NAME.sounds).
    python3 tools/replay/compare_traces.py [--native NATIVE_TASSIK_REPLAY] -- RUNNER [ARGS...]
RUNNER ARGS... is the command that runs the foreign runner; the scenario's path, or "-" with
the scenario on standard input, is added to it."""

import argparse
import difflib
import glob
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run(command, stdin=None):
    done = subprocess.run(command, input=stdin, capture_output=True, timeout=300)
    return done.returncode, done.stdout


def first_difference(a, b):
    lines = list(difflib.unified_diff(a.decode(errors="replace").splitlines(),
                                      b.decode(errors="replace").splitlines(), lineterm="", n=0))
    if not lines and a != b:
        # Same lines, other bytes: line ends or a missing last newline.
        return f"same lines, other bytes: {a[-40:]!r} against {b[-40:]!r}"
    return "\n".join(lines[:8])


def compare(runner, native, what_runs, stdin_check=True):
    """runner: the command list of the foreign runner; native: the native runner or None;
    stdin_check: also play a scenario from standard input."""
    scenarios = sorted(glob.glob(os.path.join(ROOT, "tests", "replays", "*.scn")))
    if not scenarios:
        print("no scenarios in tests/replays")
        return 1
    failed = 0

    def check(name, code, trace, against):
        nonlocal failed
        for what, expected_code, expected in against:
            if code != expected_code or trace != expected:
                failed += 1
                print(f"FAIL {name}: {what_runs} (exit {code}) differs from the {what} trace "
                      f"(exit {expected_code})\n{first_difference(expected, trace)}")
                return
        frames = trace.count(b"\n")
        print(f"ok   {name}: {len(trace)} bytes, {frames} frames, exit {code}")

    # Each scenario's trace, and with --sounds its list of cues (the reference NAME.sounds).
    for scn in scenarios:
        for flags, ext in (([], ".trace"), (["--sounds"], ".sounds")):
            name = os.path.basename(scn[:-4]) + ext
            code, trace = run(runner + flags + [scn])
            with open(scn[:-4] + ext, "rb") as f:
                against = [("reference", 0, f.read())]
            if native:
                against.append(("native",) + run([native] + flags + [scn]))
            check(name, code, trace, against)

    # Standard input, and a scenario that stops at a malformed line (exit 2, the frames before
    # it printed), read the same way by both.
    if stdin_check:
        with open(scenarios[0], "rb") as f:
            broken = f.read() + b"frames 3\nfly away\nframes 2\n"
        code, trace = run(runner + ["-"], stdin=broken)
        if native:
            check("a malformed line on standard input", code, trace,
                  [("native",) + run([native, "-"], stdin=broken)])
        elif code != 2:
            failed += 1
            print(f"FAIL a malformed line gives exit {code}, not 2")

    # Lost output and unreadable input are errors in every build (exit 2): a full disk, a folder
    # as standard input, and an endless line, which must also not eat the memory.
    if os.path.exists("/dev/full"):
        with open(os.devnull, "rb") as null_in, open("/dev/full", "wb") as full:
            code = subprocess.run(runner + [scenarios[0]], stdin=null_in, stdout=full,
                                  stderr=subprocess.DEVNULL, timeout=300).returncode
        if code != 2:
            failed += 1
            print(f"FAIL a full disk as standard output gives exit {code}, not 2")
        for what, source in (("a folder", ROOT), ("an endless line", "/dev/zero")):
            fd = os.open(source, os.O_RDONLY)
            try:
                code = subprocess.run(runner + ["-"], stdin=fd, capture_output=True,
                                      timeout=300).returncode
            finally:
                os.close(fd)
            if code != 2:
                failed += 1
                print(f"FAIL {what} as standard input gives exit {code}, not 2")

    # An unreadable scenario fails the same way in both.
    missing = os.path.join(ROOT, "tests", "replays", "no-such-scenario.scn")
    code, trace = run(runner + [missing])
    if code != 2 or trace:
        failed += 1
        print(f"FAIL a missing scenario gives exit {code} and {len(trace)} bytes, not 2 and none")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", default="", help="the native tassik-replay")
    parser.add_argument("--name", default="the foreign runner", help="what runs, for messages")
    parser.add_argument("runner", nargs="+", help="the command of the foreign runner")
    args = parser.parse_args()
    native = os.path.abspath(args.native) if args.native else None
    return compare(args.runner, native, args.name)


if __name__ == "__main__":
    sys.exit(main())
