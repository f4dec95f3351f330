#!/usr/bin/env python3
"""tools/repro/compare.py on two small made-up builds: what it says of each kind of difference
that two real builds have shown (a PE time stamp, zip entry times, a .deb member's mode inside
its gzip'd tar, a file made by one build only), and that equal outputs pass with their sums."""

import gzip
import hashlib
import io
import os
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

COMPARE = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "repro", "compare.py")


def pe(stamp):
    """A minimal PE image: the DOS header pointing at a COFF header with this time stamp."""
    data = bytearray(0x200)
    data[:2] = b"MZ"
    struct.pack_into("<I", data, 0x3C, 0x80)
    data[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<HHI", data, 0x84, 0x8664, 0, stamp)
    return bytes(data)


def zip_with(when):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name in ("tassik/README.txt", "tassik/tassik.exe"):
            z.writestr(zipfile.ZipInfo(name, when), b"the same bytes")
    return out.getvalue()


def deb_with(mode):
    """An ar archive holding a gzip'd tar with one file of this mode."""
    tar = io.BytesIO()
    with tarfile.open(fileobj=tar, mode="w") as t:
        info = tarfile.TarInfo("./usr/games/tassik")
        info.size, info.mode, info.mtime = 4, mode, 1700000000
        t.addfile(info, io.BytesIO(b"game"))
    body = gzip.compress(tar.getvalue(), mtime=0)
    head = (b"data.tar.gz".ljust(16) + b"1700000000".ljust(12) + b"0".ljust(6) + b"0".ljust(6)
            + b"100644".ljust(8) + str(len(body)).encode().ljust(10) + b"`\n")
    return b"!<arch>\n" + head + body + b"\n" * (len(body) & 1)


def shipped():
    """One of every output compare.py looks for."""
    return {"build-pkg/tassik": b"\x7fELF game", "build-pkg/tassik-replay": b"\x7fELF runner",
            "build-pkg/tassik_1_amd64.deb": deb_with(0o755), "build-win/tassik.exe": pe(1),
            "build-win/tassik-replay.exe": pe(1),
            "build-win/tassik-1-windows-x64.zip": zip_with((2026, 1, 1, 0, 0, 0)),
            "build-win/tassik-1-setup.exe": b"installer", "build-web/index.html": b"page",
            "build-web/fonts/sw.js": b"offline"}


class CompareBuilds(unittest.TestCase):
    def compare(self, first, second):
        with tempfile.TemporaryDirectory() as tmp:
            for name, files in (("a", first), ("b", second)):
                for path, data in files.items():
                    full = os.path.join(tmp, name, path)
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, "wb") as f:
                        f.write(data)
            run = subprocess.run([sys.executable, COMPARE, os.path.join(tmp, "a"),
                                  os.path.join(tmp, "b")], capture_output=True, text=True)
        self.assertEqual(run.stderr, "")
        return run.returncode, run.stdout

    def test_the_same_outputs_pass_with_their_sums(self):
        code, out = self.compare(shipped(), shipped())
        self.assertEqual(code, 0, out)
        self.assertIn(f"{hashlib.sha256(b'page').hexdigest()}  build-web/index.html\n", out)
        self.assertIn("9 outputs the same in both builds, 0 different", out)

    def test_each_difference_is_named_where_it_is(self):
        first = shipped()
        second = dict(first, **{"build-win/tassik.exe": pe(2),
                                "build-win/tassik-1-windows-x64.zip": zip_with((2026, 1, 1, 0, 2, 0)),
                                "build-pkg/tassik_1_amd64.deb": deb_with(0o775)})
        del second["build-web/fonts/sw.js"]
        del first["build-pkg/tassik"], second["build-pkg/tassik"]
        code, out = self.compare(first, second)
        self.assertEqual(code, 1)
        for expected in [
            "build-win/tassik.exe: 512 and 512 bytes, first differing at offset 136 (the PE "
            "header's time stamp)",
            "build-win/tassik-1-windows-x64.zip: the time differs in member tassik/README.txt "
            "and 1 more: 2026-01-01 00:00:00 and 2026-01-01 00:02:00",
            "build-pkg/tassik_1_amd64.deb member data.tar.gz (unpacked): the mode differs in "
            "member ./usr/games/tassik: 0o755 and 0o775",
            "build-web/fonts/sw.js: made only by the first build",
            "build-pkg/tassik: not made by the first build",
        ]:
            self.assertIn("DIFFERS: " + expected + "\n", out)
        self.assertNotIn("DIFFERS: build-web/index.html", out)
        self.assertIn("4 outputs the same in both builds, 3 different", out)


if __name__ == "__main__":
    unittest.main()
