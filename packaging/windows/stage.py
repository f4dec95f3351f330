#!/usr/bin/env python3
"""Puts what the Windows packages hold into one folder, and writes the portable zip of it.
    stage.py stage OUT EPOCH VERSION EXE README.txt.in LICENSE FONT_LICENCE GPL
    stage.py zip ZIP STAGE EPOCH
    stage.py times EPOCH FILE...    (the same time and mode for other files the installer holds)

The folder's text files get Windows line ends, for Notepad. Every file's time is EPOCH (the
build's source date: the installer keeps the times of the files it is made from) and its mode
0644, the game's 0755, whatever the builder's clock and umask; the zip takes its entries in the
order of their names, with that time and those modes, so that two builds of one commit give the
same zip."""

import os
import shutil
import sys
import time
import zipfile

# The names inside the packages and what each is made from (the arguments of "stage").
TEXTS = ("README.txt", "LICENSE.txt", "LICENCE-LiberationSans.txt", "LICENCE-GPL-2.txt")
GAME = "tassik.exe"


def mode_of(name):
    return 0o755 if name.endswith(".exe") else 0o644


def windows_lines(data):
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def stage(out, epoch, version, exe, readme_in, *licences):
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    shutil.copyfile(exe, os.path.join(out, GAME))
    with open(readme_in, "rb") as f:
        readme = f.read().replace(b"@VERSION@", version.encode())
    texts = [readme]
    for path in licences:
        with open(path, "rb") as f:
            texts.append(f.read())
    for name, data in zip(TEXTS, texts, strict=True):
        with open(os.path.join(out, name), "wb") as f:
            f.write(windows_lines(data))
    set_times(epoch, [os.path.join(out, name) for name in (GAME,) + TEXTS])


def set_times(epoch, paths):
    for path in paths:
        os.chmod(path, mode_of(path))
        os.utime(path, (epoch, epoch))


def zip_time(epoch):
    # A zip keeps local times without a zone, from 1980 on, to two seconds.
    return time.gmtime(max(epoch, 315532800))[:6]


def write_zip(path, folder, epoch):
    top = os.path.basename(path).removesuffix(".zip")
    when = zip_time(epoch)
    tmp = path + ".part"
    with zipfile.ZipFile(tmp, "w") as z:
        entry = zipfile.ZipInfo(top + "/", when)
        entry.create_system = 3
        entry.external_attr = (0o40755 << 16) | 0x10
        z.writestr(entry, b"")
        for name in sorted(os.listdir(folder)):
            entry = zipfile.ZipInfo(f"{top}/{name}", when)
            entry.create_system = 3
            entry.external_attr = (0o100000 | mode_of(name)) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as f:
                z.writestr(entry, f.read(), compresslevel=9)
    os.replace(tmp, path)


def main():
    if len(sys.argv) == 10 and sys.argv[1] == "stage":
        out, epoch, version, *files = sys.argv[2:]
        stage(out, int(epoch), version, *files)
    elif len(sys.argv) == 5 and sys.argv[1] == "zip":
        write_zip(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif len(sys.argv) > 3 and sys.argv[1] == "times":
        set_times(int(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
