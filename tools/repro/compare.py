#!/usr/bin/env python3
"""Compares the shipped outputs of two builds of one commit, byte for byte.
    compare.py FIRST_SOURCE_DIR SECOND_SOURCE_DIR

Prints each output's SHA-256 where both builds made the same bytes. Where they differ, it names
the file and the first byte that differs, and looks inside: the section of a program (ELF or
PE, and the PE header's field), the member of a zip, a .deb, a tar or (with 7-Zip) an NSIS
installer, with the member's own differing times or modes, through gzip and xz. Exits 1 when
any output differs or is missing from either build."""

import bz2
import glob
import gzip
import hashlib
import io
import lzma
import os
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import time
import zipfile

# What the project ships, relative to a source folder: the desktop programs and the Debian
# package of the README's package steps, the Windows build, and the browser folder whole.
OUTPUTS = [
    "build-pkg/tassik",
    "build-pkg/tassik-replay",
    "build-pkg/tassik_*.deb",
    "build-win/tassik.exe",
    "build-win/tassik-replay.exe",
    "build-win/tassik-*-windows-x64.zip",
    "build-win/tassik-*-setup.exe",
    "build-web/**",
]


def first_difference(a, b):
    """The offset of the first byte that differs, or of the end of the shorter."""
    n = min(len(a), len(b))
    lo = 0
    step = 1 << 16
    while lo < n and a[lo:lo + step] == b[lo:lo + step]:
        lo += step
    while lo < n and a[lo] == b[lo]:
        lo += 1
    return lo


def elf_place(data, offset):
    if data[4] != 2:  # only 64-bit
        return None
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    sections = [struct.unpack_from("<IIQQQQ", data, shoff + i * shentsize) for i in range(shnum)]
    names = sections[shstrndx][4] if shstrndx < shnum else None

    def name(sec):
        if names is None:
            return "?"
        end = data.index(b"\0", names + sec[0])
        return data[names + sec[0]:end].decode(errors="replace")

    for sec in sections:
        kind, start, size = sec[1], sec[4], sec[5]
        if kind != 8 and start <= offset < start + size:  # not NOBITS
            return f"in section {name(sec)}", start + size
    return None


PE_FIELDS = [(8, 4, "the PE header's time stamp"), (88, 4, "the PE header's checksum")]


def pe_place(data, offset):
    pe, = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    for at, size, what in PE_FIELDS:
        if pe + at <= offset < pe + at + size:
            return what, pe + at + size
    nsections, = struct.unpack_from("<H", data, pe + 6)
    optional, = struct.unpack_from("<H", data, pe + 20)
    table = pe + 24 + optional
    for i in range(nsections):
        name = data[table + i * 40:table + i * 40 + 8].rstrip(b"\0").decode(errors="replace")
        size, start = struct.unpack_from("<II", data, table + i * 40 + 16)
        if start <= offset < start + size:
            return f"in section {name}", start + size
    return None


def ar_members(data):
    pos, out = 8, []
    while pos + 60 <= len(data):
        head = data[pos:pos + 60]
        size = int(head[48:58])
        out.append((head[:16].decode().strip().rstrip("/"),
                    {"time": int(head[16:28]), "uid": head[28:34].strip(),
                     "gid": head[34:40].strip(), "mode": head[40:48].strip()},
                    data[pos + 60:pos + 60 + size]))
        pos += 60 + size + (size & 1)
    return out


def zip_members(data):
    out = []
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        for info in z.infolist():
            out.append((info.filename,
                        {"time": time.strftime("%Y-%m-%d %H:%M:%S", info.date_time + (0,) * 3),
                         "mode": oct(info.external_attr >> 16), "attributes": info.external_attr,
                         "system": info.create_system, "method": info.compress_type,
                         "extra fields": info.extra.hex(), "comment": info.comment},
                        z.read(info)))
    return out


def tar_members(data):
    out = []
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:") as t:
        for m in t.getmembers():
            f = t.extractfile(m) if m.isfile() else None
            out.append((m.name, {"time": m.mtime, "mode": oct(m.mode), "owner":
                                 f"{m.uname or m.uid}:{m.gname or m.gid}", "type": m.type,
                                 "link": m.linkname}, f.read() if f else b""))
    return out


def nsis_members(data):
    """An NSIS installer's files, read with 7-Zip (Debian's p7zip-full), which unpacks its
    archive: their times, sizes and attributes as the installer keeps them, and their bytes."""
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "setup.exe")
        with open(exe, "wb") as f:
            f.write(data)
        listing = subprocess.run(["7z", "l", "-slt", exe], capture_output=True, text=True,
                                 check=True).stdout
        subprocess.run(["7z", "x", "-y", f"-o{tmp}/files", exe], capture_output=True,
                       check=True)
        out = []
        for block in listing.split("\n----------\n", 1)[1].split("\n\n"):
            entry = dict(line.split(" = ", 1) for line in block.splitlines() if " = " in line)
            if "Path" not in entry:
                continue
            path = os.path.join(tmp, "files", entry["Path"])
            body = b""
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    body = f.read()
            out.append((entry["Path"], {"time": entry.get("Modified"), "size": entry.get("Size"),
                                        "attributes": entry.get("Attributes")}, body))
        return out


def kind(data):
    if data[:4] == b"PK\3\4":
        return "zip"
    if data[:8] == b"!<arch>\n":
        return "ar"
    if data[:2] == b"\x1f\x8b":
        return "gzip"
    if data[:6] == b"\xfd7zXZ\0":
        return "xz"
    if data[:3] == b"BZh":
        return "bzip2"
    if data[257:262] == b"ustar":
        return "tar"
    if data[:4] == b"\x7fELF":
        return "elf"
    if data[:2] == b"MZ" and len(data) > 0x40:
        return "nsis" if b"NullsoftInst" in data and shutil.which("7z") else "pe"
    return None


DECOMPRESS = {"gzip": gzip.decompress, "xz": lzma.decompress, "bzip2": bz2.decompress}
MEMBERS = {"zip": zip_members, "ar": ar_members, "tar": tar_members, "nsis": nsis_members}


PLACES = {"elf": elf_place, "pe": pe_place, "nsis": pe_place}


def differing_places(a, b, what, most=3):
    """The first differing byte, and in a program the first of the next sections or header
    fields too: a build id or a checksum that differs only follows from a difference elsewhere."""
    found, start = [], 0
    while len(found) < most:
        offset = start + first_difference(a[start:], b[start:])
        if offset >= min(len(a), len(b)) and len(a) == len(b):
            break
        place = None
        try:
            place = PLACES[what](a, offset) if what in PLACES else None
        except (struct.error, ValueError, IndexError):
            place = None
        found.append(f"offset {offset}" + (f" ({place[0]})" if place else ""))
        if not place or offset >= min(len(a), len(b)):
            break
        start = place[1]
    return found


def explain(a, b, where):
    """Lines that say where a and b differ; `where` names what they are."""
    what = kind(a)
    lines = [f"{where}: {len(a)} and {len(b)} bytes, first differing at "
             + ", then at ".join(differing_places(a, b, what))]
    if what != kind(b):
        return lines
    try:
        if what in DECOMPRESS:
            inner_a, inner_b = DECOMPRESS[what](a), DECOMPRESS[what](b)
            if inner_a == inner_b:
                lines.append(f"{where}: the {what} stream's own header differs; what it holds "
                             "is the same")
            else:
                lines += explain(inner_a, inner_b, f"{where} (unpacked)")
        elif what in MEMBERS:
            lines += explain_members(MEMBERS[what](a), MEMBERS[what](b), where)
    except (OSError, EOFError, ValueError, lzma.LZMAError, zipfile.BadZipFile,
            tarfile.TarError, subprocess.CalledProcessError) as e:
        lines.append(f"{where}: could not be read as {what}: {e}")
    return lines


def explain_members(first, second, where):
    lines = []
    names_a, names_b = [m[0] for m in first], [m[0] for m in second]
    if names_a != names_b:
        lines.append(f"{where}: the members differ in name or order:\n    {names_a}\n    "
                     f"{names_b}")
    b_by_name = {name: (fields, body) for name, fields, body in second}
    fields_differ = {}  # field: the members where it differs, with both values
    for name, fields, body in first:
        if name not in b_by_name:
            continue
        other_fields, other_body = b_by_name[name]
        for key in fields:
            if fields[key] != other_fields[key]:
                fields_differ.setdefault(key, []).append((name, fields[key], other_fields[key]))
        if body != other_body:
            lines += explain(body, other_body, f"{where} member {name}")
    for key, members in fields_differ.items():
        name, a, b = members[0]
        also = f" and {len(members) - 1} more" if len(members) > 1 else ""
        lines.insert(0, f"{where}: the {key} differs in member {name}{also}: {a} and {b}")
    return lines


def outputs(root):
    found = set()
    for pattern in OUTPUTS:
        for path in glob.glob(os.path.join(root, pattern), recursive=True):
            if os.path.isfile(path):
                found.add(os.path.relpath(path, root))
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    first, second = sys.argv[1:]
    in_first, in_second = outputs(first), outputs(second)
    faults = []
    for pattern in OUTPUTS:
        if not glob.glob(os.path.join(first, pattern), recursive=True):
            faults.append(f"{pattern}: not made by the first build")
    for name in sorted(in_first ^ in_second):
        faults.append(f"{name}: made only by the {'first' if name in in_first else 'second'} "
                      "build")
    same, different = 0, 0
    for name in sorted(in_first & in_second):
        with open(os.path.join(first, name), "rb") as f:
            a = f.read()
        with open(os.path.join(second, name), "rb") as f:
            b = f.read()
        if a == b:
            same += 1
            print(f"{hashlib.sha256(a).hexdigest()}  {name}")
        else:
            different += 1
            faults += explain(a, b, name)
    for line in faults:
        print("DIFFERS: " + line)
    print(f"{same} outputs the same in both builds, {different} different")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
