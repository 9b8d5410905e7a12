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

# Includes that run against the map today, each named with why it stays for now.
# Keys are (file relative to src/, included header); an entry that no longer matches is reported,
# so the list only ever shrinks.
HUB = ("the result screen's parts (rewards/) reach the level controller (its state, its counters) "
       "through GameplayHandler::instance")
ROUTE = "the level reward reads the level object, which lives with the level"
LEVEL_OBJECTS = ("shots, blasts and kills reach level objects (props, barrels, targets, floating texts) "
                 "by their classes")

EXCEPTIONS = {
    ("player/EffectPool.cpp", "level/BlastDamage.hpp"): LEVEL_OBJECTS,
    ("player/GrenadeCollisionHandler.cpp", "level/BlastDamage.hpp"): LEVEL_OBJECTS,
    ("enemies/EnemyBullet.cpp", "level/BreakableObject.hpp"): LEVEL_OBJECTS,
    ("enemies/EnemyGrenade.cpp", "level/BreakableObject.hpp"): LEVEL_OBJECTS,
    ("player/Weapon.cpp", "level/BreakableObject.hpp"): LEVEL_OBJECTS,
    ("player/Weapon.cpp", "level/DestroyableObject.hpp"): LEVEL_OBJECTS,
    ("player/Weapon.cpp", "level/DummyTarget.hpp"): LEVEL_OBJECTS,
    ("enemies/Spawner.cpp", "level/FloatingText.hpp"): LEVEL_OBJECTS,
    ("rewards/RewardScenes.cpp", "level/GameContent.hpp"): HUB,
    ("rewards/LevelRewardManager.cpp", "level/GameplayHandler.hpp"): HUB,
    ("rewards/LevelsOnBar.cpp", "level/GameplayHandler.hpp"): HUB,
    ("rewards/MultiplierBar.cpp", "level/GameplayHandler.hpp"): HUB,
    ("rewards/RewardScenes.cpp", "level/GameplayHandler.hpp"): HUB,
    ("rewards/SmoothMultiplierArrow.cpp", "level/GameplayHandler.hpp"): HUB,
    ("rewards/LevelRewardManager.cpp", "level/LevelsHandler.hpp"): ROUTE,
}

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
