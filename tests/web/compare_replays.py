"""The replay runner compiled to WebAssembly plays every scenario of tests/replays to the same
trace, byte for byte, as the native runner, and as the reference trace beside it; and with
--sounds to the same list of cues as the native runner and the reference NAME.sounds.
    python3 tests/web/compare_replays.py build-web/tassik-replay.js [NATIVE_TASSIK_REPLAY]"""

import difflib
import glob
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run(command):
    done = subprocess.run(command, capture_output=True, timeout=300)
    return done.returncode, done.stdout


def first_difference(a, b):
    lines = list(difflib.unified_diff(a.decode(errors="replace").splitlines(),
                                      b.decode(errors="replace").splitlines(), lineterm="", n=0))
    return "\n".join(lines[:8])


def main():
    web = os.path.abspath(sys.argv[1])
    native = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else None
    scenarios = sorted(glob.glob(os.path.join(ROOT, "tests", "replays", "*.scn")))
    if not scenarios:
        print("no scenarios in tests/replays")
        return 1
    failed = 0
    runs = [(scn, flags, ext) for scn in scenarios
            for flags, ext in (([], ".trace"), (["--sounds"], ".sounds"))]
    for scn, flags, ext in runs:
        name = os.path.basename(scn[:-4]) + ext
        code, trace = run(["node", web, *flags, scn])
        with open(scn[:-4] + ext, "rb") as f:
            against = [("reference", 0, f.read())]
        if native:
            against.append(("native",) + run([native, *flags, scn]))
        for what, native_code, expected in against:
            if code != native_code or trace != expected:
                failed += 1
                print(f"FAIL {name}: the WebAssembly runner (exit {code}) differs from the "
                      f"{what} trace (exit {native_code})\n{first_difference(expected, trace)}")
                break
        else:
            lines = trace.count(b"\n")
            print(f"ok   {name}: {len(trace)} bytes, {lines} lines")
    # An unreadable scenario fails the same way in both.
    missing = os.path.join(ROOT, "tests", "replays", "no-such-scenario.scn")
    code, _ = run(["node", web, missing])
    if code != 2:
        failed += 1
        print(f"FAIL a missing scenario gives exit {code}, not 2")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
