"""The Windows sound output under wine, with ALSA behind wine's audio driver: played with no
device (it must start, say so and end cleanly), into ALSA's file plugin (the device must get
exactly the mixer's samples), with Sound off (the device must get silence) and with Sound
switched off and on during a long sound (the device must get silence after the cut).
    python3 tests/win/check_waveout.py --exe WAVEOUT_CHECK.exe --wine-run WINE_RUN --out DIR
WINE_RUN is the build's wine-run script; ALSA's configuration comes from ALSA_CONFIG_PATH, so
that nothing is written into the prefix's home."""

import argparse
import array
import os
import subprocess
import sys

SYSTEM_ALSA = "/usr/share/alsa/alsa.conf"


def samples(raw):
    return array.array("h", raw)


def follow(device, mixer):
    """Follows the mixer's samples through the device's: wine's ALSA driver plays silence of
    its own when a block comes late (as it may on a busy machine), so the device's stream is the
    mixer's with runs of silence put in. Returns how many of the mixer's samples the device
    played in order, how many silent samples it put in, and the index of the first sample of
    the device that is neither (None if there is none)."""
    j = 0
    inserted = 0
    for i, s in enumerate(device):
        if j < len(mixer) and s == mixer[j]:
            j += 1
        elif s == 0:
            inserted += 1
        else:
            return j, inserted, i
    return j, inserted, None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    build = os.path.abspath(args.out)
    os.makedirs(build, exist_ok=True)
    env = dict(os.environ)
    got = os.path.join(build, "device.raw")
    want = os.path.join(build, "mixer.raw")
    failed = 0

    def run(*extra):
        done = subprocess.run([args.wine_run, args.exe, "Z:" + want, *extra], env=env,
                              capture_output=True, text=True, timeout=240)
        return done.returncode, done.stdout.strip()

    def fail(message):
        nonlocal failed
        failed += 1
        print("FAIL " + message)

    # No device: ALSA has nothing to open.
    env["ALSA_CONFIG_PATH"] = os.path.join(build, "no-alsa.conf")
    with open(env["ALSA_CONFIG_PATH"], "w") as f:
        f.write("# no devices\n")
    code, out = run()
    if code != 0 or out != "no device":
        fail(f"no device: exit {code}, {out!r}")
    else:
        print("ok   no device: the program starts, plays on silent and ends with 0")

    # A device that writes what it gets into a file, after the system's own configuration.
    file_conf = os.path.join(build, "file-alsa.conf")
    with open(file_conf, "w") as f:
        f.write(f'pcm.!default {{\n  type file\n  slave.pcm "null"\n  file "{got}"\n'
                f'  format "raw"\n}}\n')
    env["ALSA_CONFIG_PATH"] = SYSTEM_ALSA + ":" + file_conf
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
        device, mixer = samples(device), samples(mixer)
        matched, inserted, wrong = follow(device, mixer)
        # waveOutReset at the end drops what was still queued: the device has a prefix.
        if wrong is not None or matched < len(mixer) // 2:
            fail(f"{what}: the device's {len(device)} samples are not the mixer's "
                 f"{len(mixer)} (the device's sample {wrong} is not the mixer's {matched})")
        elif max(map(abs, device)) < 5000:
            fail(f"{what}: the device got next to nothing")
        else:
            print(f"ok   {what}: the device got the mixer's samples, {matched} of "
                  f"{len(mixer)}, and {inserted} of silence between them ({out})")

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
        played = samples(device)
        # Counted rather than measured from first to last: the silence wine puts in when a
        # block comes late may fall inside the fanfare.
        sounding = sum(1 for v in played if v != 0)
        print(f"     off and on: {made} samples of the fanfare's {length} made when Sound went "
              f"off; the device sounded for {sounding} of its {len(played)} samples")
        if not sounding or max(map(abs, played)) < 5000:
            fail("off and on: the fanfare was never heard")
        elif sounding > made - 256:
            fail(f"off and on: the device sounded for {sounding} samples, of {made} made")
        else:
            print("ok   off and on: after the cut the device got silence")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
