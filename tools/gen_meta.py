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

# [SECTION] Achievements

# id, title, icon, progress counter, target steps (the last is the target), rewards (type, amount).
ACHIEVEMENTS = [
    ("FirstBlood", "Eliminate 10 enemies", "AchievementIcon_Kills", "EnemyKillsString", [10], [("Cash", 500)]),
    ("Soldier", "Eliminate 100 enemies", "AchievementIcon_Kills", "EnemyKillsString", [10, 50, 100],
     [("Cash", 2000), ("Gold", 10)]),
    ("Veteran", "Eliminate 500 enemies", "AchievementIcon_Kills", "EnemyKillsString", [100, 250, 500],
     [("Cash", 6000), ("Gold", 30)]),
    ("Sharpshooter", "Land 25 head shots", "AchievementIcon_HeadShots", "HeadShotsString", [25], [("Gold", 15)]),
    ("Marksman", "Land 150 head shots", "AchievementIcon_HeadShots", "HeadShotsString", [50, 150],
     [("Cash", 4000), ("Gold", 25)]),
    ("Collector", "Buy 3 weapons", "AchievementIcon_Weapons", "BuyThreeWeaponsString", [3], [("Cash", 1500), ("Gold", 5)]),
]

REWARD_ICONS = {"Cash": "RewardIcon_Cash", "Gold": "RewardIcon_Gold"}


def achievements():
    return {"version": VERSION, "achievements": [
        {"id": id_, "title": title, "icon": icon, "progressKey": key, "targetAmounts": targets,
         "rewards": [{"rewardIcon": REWARD_ICONS[kind], "amount": amount, "type": kind} for kind, amount in rewards]}
        for id_, title, icon, key, targets, rewards in ACHIEVEMENTS]}


# [SECTION] Missions

# The campaign's seven missions: each is a run of global levels (the value of GlobalLevels while a
# level is the next to play) that ends where a level hands back to the menu (7, 11, 14, 21, 26, 31).
# Names as the result screen's mission bar gives them (content/rewards/reward_bars.json).
MISSIONS = [
    ("Desert Dawn", "DesertDawn", range(1, 7)),
    ("Dune Runner", "DuneRunner", range(7, 11)),
    ("Valkyrie Gate", "ValkyrieGate", range(11, 14)),
    ("Cold Steel", "ColdSteel", range(14, 21)),
    ("Freight Yard", "FreightYard", range(21, 26)),
    ("Last Train", "LastTrain", range(26, 31)),
    ("Favela Nights", "FavelaNights", range(31, 36)),
]


def missions():
    out = []
    for name, icon_stem, levels in MISSIONS:
        out.append({"missionName": name, "levels": [
            {"levelName": "Level %d" % level, "icon": "LevelIcon_%s_%d" % (icon_stem, i + 1), "requiredLevelIndex": level}
            for i, level in enumerate(levels)]})
    return {"version": VERSION, "missions": out}


# file name under content/menus/ -> the function that builds its document
CATALOGUES = {
    "achievements.json": achievements,
    "missions.json": missions,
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
