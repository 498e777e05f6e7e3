#!/usr/bin/env python3
"""Checks that no program or library given has an empty unwind entry starting where another
entry starts. Some linkers list such a zero-length entry in the lookup table in place of the real
one, and an exception thrown in the function there then ends the process instead of reaching its
handler. Usage: check_unwind_entries.py READELF FILE..."""
import re
import subprocess
import sys

ENTRY = re.compile(r"\bFDE\b.*\bpc=([0-9a-f]+)\.\.([0-9a-f]+)")


def shadowed_entries(readelf, path):
    """The start addresses where an empty entry and a real one meet."""
    frames = subprocess.run([readelf, "--debug-dump=frames", path], check=True, capture_output=True,
                            text=True).stdout
    empty, real = set(), set()
    for match in ENTRY.finditer(frames):
        start, end = int(match.group(1), 16), int(match.group(2), 16)
        (empty if start == end else real).add(start)
    return sorted(empty & real)


def main():
    readelf, paths = sys.argv[1], sys.argv[2:]
    failed = False
    for path in paths:
        for start in shadowed_entries(readelf, path):
            print(f"{path}: an empty unwind entry at {start:#x} shadows the real one of the code starting there")
            failed = True
    if not failed:
        print(f"no empty unwind entry shadows a real one in {len(paths)} files")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
