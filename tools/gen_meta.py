#!/usr/bin/env python3
"""Writes the menu's catalogues under content/menus/ from the tables below: one function per
catalogue, each listed in CATALOGUES with the file it writes.

Deterministic: the same tables give the same bytes.
Run from the repository root: python3 tools/gen_meta.py [--check]
(--check names every file that differs from the tables and exits 1 if any do, writing nothing).
"""
import json
import pathlib
import sys

VERSION = 1

# file name under content/menus/ -> the function that builds its document
CATALOGUES = {
}


def main():
    check = "--check" in sys.argv[1:]
    out = pathlib.Path("content/menus")
    stale = []
    for name, build in CATALOGUES.items():
        text = json.dumps(build(), indent=1) + "\n"
        path = out / name
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(str(path))
        else:
            out.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    for path in stale:
        print(f"{path}: differs from what tools/gen_meta.py generates", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
