"""The Windows programs import only DLLs that come with Windows, and the portable zip holds, in one
folder, exactly the files of the package, byte for byte.
    python3 tests/win/check_packages.py --objdump OBJDUMP --exe A.exe [--gui B.exe]...
        [--zip FILE.zip --stage DIR]"""

import argparse
import os
import re
import subprocess
import sys
import zipfile

# What a 64-bit Windows 10 or 11 has in System32 by itself. A DLL of the compiler's runtime
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) or of a library would have to come beside the
# .exe, and the game ships none.
SYSTEM_DLLS = {
    "advapi32", "bcrypt", "comctl32", "comdlg32", "d2d1", "d3d11", "dwmapi", "dwrite", "dxgi",
    "gdi32", "gdiplus", "hid", "imm32", "kernel32", "msimg32", "msvcrt", "ole32", "oleaut32",
    "setupapi", "shcore", "shell32", "shlwapi", "ucrtbase", "user32", "uxtheme", "version",
    "windowscodecs", "winmm", "ws2_32",
}
FAILURES = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        FAILURES.append(what)


def imports(objdump, exe):
    out = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    return out, [m.group(1) for m in re.finditer(r"DLL Name: (\S+)", out)]


def system_dll(name):
    base = name.lower().removesuffix(".dll")
    return base in SYSTEM_DLLS or base.startswith("api-ms-win-")


def check_exe(objdump, exe, gui):
    out, dlls = imports(objdump, exe)
    name = os.path.basename(exe)
    check("pei-x86-64" in subprocess.run([objdump, "-f", exe], capture_output=True,
                                         text=True).stdout, f"{name} is a 64-bit Windows program")
    foreign = [d for d in dlls if not system_dll(d)]
    check(dlls and not foreign,
          f"{name} imports only system DLLs: {', '.join(dlls)}"
          + (f" (not system: {', '.join(foreign)})" if foreign else ""))
    subsystem = "(Windows GUI)" if gui else "(Windows CUI)"
    check(subsystem in out, f"{name} is a {'window' if gui else 'console'} program")


def check_zip(path, stage):
    top = os.path.basename(path).removesuffix(".zip")
    with zipfile.ZipFile(path) as z:
        check(z.testzip() is None, f"{os.path.basename(path)} reads back without a CRC error")
        files = {n: z.read(n) for n in z.namelist() if not n.endswith("/")}
    want = {f"{top}/{n}": open(os.path.join(stage, n), "rb").read()
            for n in sorted(os.listdir(stage))}
    check(sorted(files) == sorted(want), f"the zip holds {top}/ with {len(want)} files "
          f"(found {', '.join(sorted(files))})")
    for n in sorted(set(files) & set(want)):
        check(files[n] == want[n], f"{n} is the package's, byte for byte")
    for n in ("README.txt", "LICENSE.txt", "LICENCE-LiberationSans.txt", "LICENCE-GPL-2.txt"):
        text = files.get(f"{top}/{n}", b"")
        check(text.count(b"\n") > 0 and text.count(b"\n") == text.count(b"\r\n"),
              f"{n} has Windows line ends, for Notepad")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--exe", action="append", default=[], help="a console program")
    parser.add_argument("--gui", action="append", default=[], help="a window program")
    parser.add_argument("--zip")
    parser.add_argument("--stage")
    args = parser.parse_args()
    for exe in args.exe:
        check_exe(args.objdump, exe, gui=False)
    for exe in args.gui:
        check_exe(args.objdump, exe, gui=True)
    if args.zip:
        check_zip(args.zip, args.stage)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
