"""The installer under wine: a silent install puts the game's files, the Start-menu shortcut and
the Add/Remove Programs entry in place; the silent uninstall that entry names removes them all.
    python3 tests/win/check_installer.py WINE_RUN SETUP.EXE STAGE_DIR VERSION
WINE_RUN is the build's wine-run script (its own prefix); STAGE_DIR holds the files the
installer carries."""

import glob
import os
import subprocess
import sys
import time

KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tassik"
FAILURES = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        FAILURES.append(what)
    return ok


def wine(wine_run, *args, timeout=120):
    done = subprocess.run([wine_run, *args], capture_output=True, timeout=timeout)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def registry_values(wine_run):
    """The uninstall key's values as {name: data}, or None when the key is missing."""
    code, out = wine(wine_run, "reg", "query", KEY)
    if code != 0:
        return None
    values = {}
    for line in out.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return values


def to_unix(wine_run, windows_path):
    code, out = wine(wine_run, "winepath", "-u", windows_path)
    return out.strip() if code == 0 else None


def user_folder(prefix, *parts):
    """A folder of the prefix's one user (wine names the user after the Unix one)."""
    users = [u for u in glob.glob(os.path.join(prefix, "drive_c", "users", "*"))
             if os.path.basename(u) != "Public"]
    return os.path.join(users[0], *parts) if users else None


def uninstall(wine_run, values, folder):
    command = values.get("QuietUninstallString") or values.get("UninstallString", "") + " /S"
    exe = command.split('"')[1] if command.startswith('"') else command.split()[0]
    code, _ = wine(wine_run, exe, "/S")
    # The uninstaller goes on in a copy of itself and the first one leaves at once; other tests
    # may run programs in the same prefix, so wait for the folder to go, not for the server.
    end = time.time() + 60
    while folder and os.path.exists(folder) and time.time() < end:
        time.sleep(0.2)
    while registry_values(wine_run) is not None and time.time() < end:
        time.sleep(0.2)
    return code


def main():
    wine_run, setup, stage, version = sys.argv[1:5]
    code, _ = wine(wine_run, "--prefix-ready", timeout=300)
    if not check(code == 0, "the wine prefix is ready"):
        return 1
    env = dict(line.split("=", 1) for line in wine(wine_run, "--env")[1].splitlines())
    prefix = env["WINEPREFIX"]
    shortcut = user_folder(prefix, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                           "Programs", "Tassik.lnk")

    # What an earlier run may have left: the prefix is kept between runs.
    leftover = registry_values(wine_run)
    if leftover is not None:
        location = leftover.get("InstallLocation")
        uninstall(wine_run, leftover, to_unix(wine_run, location) if location else None)

    # The installer itself runs to its end before it exits.
    code, _ = wine(wine_run, setup, "/S")
    check(code == 0, f"{os.path.basename(setup)} /S exits with 0")

    values = registry_values(wine_run)
    if not check(values is not None, "the uninstall key " + KEY + " is there"):
        return 1
    for name, want in (("DisplayName", "Tassik"), ("DisplayVersion", version),
                       ("Publisher", "The Tassik developers")):
        check(values.get(name) == want, f"{name} is {want!r} (found {values.get(name)!r})")
    location = values.get("InstallLocation", "")
    check(values.get("DisplayIcon", "").lower() == (location + r"\tassik.exe,0").lower(),
          f"DisplayIcon is the installed tassik.exe ({values.get('DisplayIcon')!r})")
    check("uninstall.exe" in values.get("UninstallString", ""), "UninstallString names the uninstaller")
    folder = to_unix(wine_run, location) if location else None
    if not check(folder is not None and os.path.isdir(folder),
                 f"the install folder {location!r} exists"):
        return 1

    for name in sorted(os.listdir(stage)):
        with open(os.path.join(stage, name), "rb") as f:
            want = f.read()
        path = os.path.join(folder, name)
        got = open(path, "rb").read() if os.path.exists(path) else None
        check(got == want, f"{name} is installed, the same bytes as in the package")
    check(os.path.exists(os.path.join(folder, "uninstall.exe")), "uninstall.exe is installed")
    lnk = open(shortcut, "rb").read() if shortcut and os.path.exists(shortcut) else b""
    check(b"tassik.exe" in lnk.lower() or "tassik.exe".encode("utf-16-le") in lnk.lower(),
          "the Start-menu shortcut Tassik.lnk starts tassik.exe")

    code = uninstall(wine_run, values, folder)
    check(code == 0, "the silent uninstall exits with 0")
    check(not os.path.exists(folder), "the install folder is gone")
    check(not (shortcut and os.path.exists(shortcut)), "the Start-menu shortcut is gone")
    check(registry_values(wine_run) is None, "the uninstall key is gone")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
