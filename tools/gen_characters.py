#!/usr/bin/env python3
"""Writes content/player/characters.json, the playable characters, from the table below.

Each character has its name, its list icon, its four base statistics (0 to 100; the profile panel
shows them and its upgrades raise them, play does not read them), its upgrade limit and its look:
the colours the soldier is drawn in, in the profile panel and in a level alike (clothes, the gear
of vest, pack and boots, skin, and the cap or helmet).

Character 1 is the one the profile shows as "coming soon"; character 0 is everyone's first and
wears the soldier's plain olive.

Deterministic: the same table gives the same bytes.
Run from the repository root: python3 tools/gen_characters.py [--check]
(--check names the file when it differs from the table and exits 1, writing nothing).
"""
import json
import pathlib
import sys

VERSION = 1

# name, icon, health, stamina, speed, accuracy, upgrade limit (None: the game's 80),
# clothes, gear, skin, headgear (colours r, g, b in 0..1)
CHARACTERS = [
    ("Ranger", "RangerIcon", 60, 55, 50, 45, None,
     (0.33, 0.38, 0.25), (0.22, 0.2, 0.17), (0.86, 0.67, 0.52), (0.33, 0.38, 0.25)),
    ("Ghost", "GhostIcon", 55, 70, 65, 60, None,
     (0.3, 0.32, 0.36), (0.12, 0.12, 0.14), (0.78, 0.6, 0.47), (0.1, 0.1, 0.11)),
    ("Viper", "ViperIcon", 70, 50, 45, 65, None,
     (0.72, 0.6, 0.4), (0.16, 0.14, 0.12), (0.55, 0.38, 0.26), (0.62, 0.12, 0.1)),
    ("Frost", "FrostIcon", 50, 65, 70, 55, 40,
     (0.86, 0.88, 0.9), (0.3, 0.38, 0.5), (0.93, 0.78, 0.68), (0.2, 0.3, 0.45)),
]


def character(row):
    name, icon, health, stamina, speed, accuracy, limit, clothes, gear, skin, headgear = row
    entry = {"characterName": name, "characterIcon": icon, "baseHealth": health, "baseStamina": stamina,
             "baseSpeed": speed, "baseAccuracy": accuracy}
    if limit is not None:
        entry["MaxUpgradeLevel"] = limit
    entry["look"] = {"clothes": list(clothes), "gear": list(gear), "skin": list(skin), "headgear": list(headgear)}
    return entry


def document():
    return {"version": VERSION, "characters": [character(row) for row in CHARACTERS]}


def main():
    path = pathlib.Path("content/player/characters.json")
    text = json.dumps(document(), indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_text() != text:
            print(f"{path}: differs from what tools/gen_characters.py generates", file=sys.stderr)
            return 1
        return 0
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
