"""The Windows sound output under wine: built with mingw-w64, played with no device (it must
start, say so and end cleanly), into an ALSA file plugin (the device must get exactly the
mixer's samples) and with Sound off (the device must get silence).
Also: the effects made by this build are the native ones (their hash).
    python3 tests/win32/check_waveout.py BUILD_DIR NATIVE_TASSIK_SOUNDS"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CXX = "x86_64-w64-mingw32-g++-posix"


def main():
    build = os.path.abspath(sys.argv[1])
    os.makedirs(build, exist_ok=True)
    exe = os.path.join(build, "waveout_check.exe")
    sources = [os.path.join(ROOT, "tests", "win32", "waveout_check.cpp"),
               os.path.join(ROOT, "ui", "win32", "audio.cpp")]
    sources += sorted(os.path.join(ROOT, "sound", f) for f in os.listdir(os.path.join(ROOT, "sound"))
                      if f.endswith(".cpp"))
    subprocess.run([CXX, "-std=c++20", "-O2", "-Wall", "-Wextra", "-Werror", "-I" + ROOT,
                    *sources, "-o", exe, "-static", "-lwinmm"], check=True)

    # wine gets a prefix, a home and XDG folders of its own inside the build folder.
    wine = os.path.join(build, "wine")
    env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d",
               WINEPREFIX=os.path.join(wine, "prefix"), HOME=os.path.join(wine, "home"))
    for name in ("DATA", "CONFIG", "CACHE"):
        env[f"XDG_{name}_HOME"] = os.path.join(wine, "xdg-" + name.lower())
    env["XDG_RUNTIME_DIR"] = os.path.join(wine, "xdg-runtime")
    for d in ("home", "xdg-data", "xdg-config", "xdg-cache", "xdg-runtime"):
        os.makedirs(os.path.join(wine, d), mode=0o700, exist_ok=True)
    asoundrc = os.path.join(env["HOME"], ".asoundrc")
    got = os.path.join(build, "device.raw")
    want = os.path.join(build, "mixer.raw")
    failed = 0

    def run(*args):
        done = subprocess.run(["wine", exe, "Z:" + want, *args], env=env, capture_output=True,
                              text=True, timeout=240)
        return done.returncode, done.stdout.strip()

    def fail(message):
        nonlocal failed
        failed += 1
        print("FAIL " + message)

    done = subprocess.run(["wine", exe, "hash"], env=env, capture_output=True, text=True,
                          timeout=240)
    native = subprocess.run([sys.argv[2], "--effects", build], capture_output=True, text=True,
                            check=True).stdout.split()[-1]
    if done.stdout.strip() != native:
        fail(f"the effects under wine hash to {done.stdout.strip()!r}, natively {native}")
    else:
        print(f"ok   the effects under wine are the native ones (hash {native})")

    # No device: ALSA has nothing to open.
    if os.path.exists(asoundrc):
        os.remove(asoundrc)
    env["ALSA_CONFIG_PATH"] = os.path.join(build, "no-alsa.conf")
    with open(env["ALSA_CONFIG_PATH"], "w") as f:
        f.write("# no devices\n")
    code, out = run()
    if code != 0 or out != "no device":
        fail(f"no device: exit {code}, {out!r}")
    else:
        print("ok   no device: the program starts, plays on silent and ends with 0")
    del env["ALSA_CONFIG_PATH"]

    # A device that writes what it gets into a file.
    with open(asoundrc, "w") as f:
        f.write(f'pcm.!default {{\n  type file\n  slave.pcm "null"\n  file "{got}"\n'
                f'  format "raw"\n}}\n')
    for off in (False, True):
        what = "Sound off" if off else "Sound on"
        if os.path.exists(got):
            os.remove(got)
        code, out = run(*(["off"] if off else []))
        if code != 0 or not out.startswith("open"):
            fail(f"{what}: exit {code}, {out!r}")
            continue
        device = open(got, "rb").read() if os.path.exists(got) else b""
        mixer = open(want, "rb").read()
        if off:
            if any(device):
                fail(f"{what}: the device got sound")
            else:
                print(f"ok   {what}: the device got {len(device) // 2} samples of silence")
            continue
        # waveOutReset at the end drops what was still queued: the device has a prefix.
        if len(device) < len(mixer) // 2 or mixer[:len(device)] != device:
            fail(f"{what}: the device's {len(device)} bytes are not the mixer's {len(mixer)}")
        elif max(abs(int.from_bytes(device[i:i + 2], "little", signed=True))
                 for i in range(0, len(device), 2)) < 5000:
            fail(f"{what}: the device got next to nothing")
        else:
            print(f"ok   {what}: the device got the mixer's samples, {len(device) // 2} of "
                  f"{len(mixer) // 2} ({out})")

    # Sound off a tenth of a second into the fanfare and straight on again: what the device
    # got after the cut is silence, not the rest of the fanfare, nor the blocks that were
    # queued at the device when Sound went off (the feeder keeps three there; one more may
    # have been mixed as the switch came).
    if os.path.exists(got):
        os.remove(got)
    code, out = run("offon")
    if code != 0 or not out.startswith("open: made"):
        fail(f"off and on: exit {code}, {out!r}")
    else:
        words = out.split()
        made, length = int(words[2]), int(words[4])
        device = open(got, "rb").read() if os.path.exists(got) else b""
        samples = [int.from_bytes(device[i:i + 2], "little", signed=True)
                   for i in range(0, len(device) - 1, 2)]
        sounding = [i for i, v in enumerate(samples) if v != 0]
        span = sounding[-1] - sounding[0] + 1 if sounding else 0
        print(f"     off and on: {made} samples of the fanfare's {length} made when Sound went "
              f"off; the device sounded for {span} of its {len(samples)} samples")
        if not sounding or max(abs(v) for v in samples) < 5000:
            fail("off and on: the fanfare was never heard")
        elif span > made - 256:
            fail(f"off and on: the device sounded for {span} samples, of {made} made")
        else:
            print("ok   off and on: after the cut the device got silence")
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
