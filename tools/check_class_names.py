#!/usr/bin/env python3
"""Every class or struct that a header of src/ defines at namespace level has a name of its own.

Two headers defining the same name in namespace gv break the one-definition rule: the program
links, but the two classes' inline members and type slots are taken for one another at run time.
Nested classes (indented), forward declarations and template specialisations are not definitions
here.

Run from the repository root: python3 tools/check_class_names.py (exit 1 and one line a name
defined twice, with every place).
"""
import pathlib
import re
import sys

DEFINITION = re.compile(r"^(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\b(?!\s*[;<])[^;]*$")


def definitions(root):
    found = {}
    for path in sorted(pathlib.Path(root).rglob("*.hpp")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = DEFINITION.match(line)
            if match:
                found.setdefault(match.group(1), []).append(f"{path}:{number}")
    return found


def main():
    twice = {name: places for name, places in definitions("src").items() if len(places) > 1}
    for name, places in sorted(twice.items()):
        print(f"{name} is defined in more than one header: {', '.join(places)}", file=sys.stderr)
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
