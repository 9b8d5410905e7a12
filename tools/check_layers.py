#!/usr/bin/env python3
"""Checks that the includes between the folders of src/ run one way, down the layer map.

A file in a folder may include its own folder and the folders below it in LAYERS, never one
above. platform/ is the engine: it includes no game folder at all. Each include against the map
is printed as file:line and the include, and the check fails.

Usage: tools/check_layers.py [SRC_DIR]   (default: src/ beside tools/)
"""
import pathlib
import re
import sys

# The layer map, bottom first: the one place the order is written (docs/architecture.md explains it).
LAYERS = ["platform", "sounds", "progress", "services", "player", "enemies", "rewards", "level", "menus", "app"]

# Includes allowed to run against the map, each keyed by (file relative to src/, included header)
# and named with why. None is left: every folder reaches a higher one only through an interface it
# owns. An entry that matches nothing is reported, so a new one must be written down with its
# reason, and it goes once it is not needed.
EXCEPTIONS = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z]+)/([^"]*)"')


def violations(src):
    rank = {name: i for i, name in enumerate(LAYERS)}
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".hpp", ".cpp", ".in") or not path.is_file():
            continue
        rel = path.relative_to(src).as_posix()
        folder = rel.split("/")[0]
        if folder not in rank:
            found.append((rel, 0, "", f"folder {folder}/ is not on the layer map"))
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) == folder:
                continue
            target = match.group(1)
            header = f"{target}/{match.group(2)}"
            if target not in rank:
                continue  # not a folder of src/ (a generated or system header)
            if folder == "platform":
                why = "platform/ includes no game folder"
            elif rank[target] > rank[folder]:
                why = f"{folder}/ sits below {target}/"
            else:
                continue
            found.append((rel, number, header, why))
    return found


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check_layers: {src}: no such folder", file=sys.stderr)
        return 2
    bad = 0
    used = set()
    for rel, number, header, why in violations(src):
        if (rel, header) in EXCEPTIONS:
            used.add((rel, header))
            continue
        print(f"{src / rel}:{number}: #include \"{header}\": {why}", file=sys.stderr)
        bad += 1
    for rel, header in sorted(set(EXCEPTIONS) - used):
        print(f"{src / rel}: the exception for \"{header}\" matches nothing: remove it from "
              f"tools/check_layers.py", file=sys.stderr)
        bad += 1
    if bad:
        print(f"check_layers: {bad} include(s) against the layer map "
              f"({' < '.join(LAYERS)})", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
