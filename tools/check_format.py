#!/usr/bin/env python3
"""Checks that the project's C++ is formatted as its .clang-format says: lists every file
clang-format would change and exits 1 if there is one. Run by the test command."""

import argparse
import pathlib
import subprocess
import sys

# The project's own code; tests/web/vendor holds code of others.
FOLDERS = ["app", "aboutt", "bench", "helpp", "hosti", "sotilas", "sound", "tests", "tools", "ui"]
SKIP = {pathlib.PurePath("tests/web/vendor")}
SUFFIXES = {".cpp", ".h"}


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root)
            if path.suffix in SUFFIXES and not any(s in rel.parents for s in SKIP):
                yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--clang-format", default="clang-format")
    parser.add_argument("root", type=pathlib.Path)
    args = parser.parse_args()
    files = list(sources(args.root))
    if not files:
        print("no sources found under", args.root, file=sys.stderr)
        return 2
    unformatted = []
    # A few hundred files a call: one clang-format start for the lot.
    for i in range(0, len(files), 200):
        part = files[i:i + 200]
        try:
            run = subprocess.run([args.clang_format, "--dry-run", "--Werror", "--style=file",
                                  *map(str, part)], cwd=args.root, capture_output=True, text=True)
        except FileNotFoundError:
            print(args.clang_format, "not found: install the Debian package clang-format",
                  file=sys.stderr)
            return 2
        for line in run.stderr.splitlines():
            if ": error:" in line:
                name = line.split(":", 1)[0]
                if name not in unformatted:
                    unformatted.append(name)
        if run.returncode != 0 and not unformatted:
            print(run.stderr, file=sys.stderr)
            return 2
    for name in unformatted:
        print("not formatted:", name)
    print(f"{len(files)} files checked, {len(unformatted)} not formatted")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
