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

# [SECTION] Daily reward calendar

def reward(kind, amount, icon, name=""):
    """One reward of a day: its type (Cash, Gold, Grenade, Weapon, Medkit), how many, the icon
    sprite of its row in the claimed pop-up and, for a weapon, the name the row shows."""
    r = {"rewardType": kind, "amount": amount, "icon": icon}
    if name:
        r["Name"] = name
    return r

def daily_rewards():
    """The calendar of days, claimed one a calendar day in order, then from day 1 again. A weapon
    reward always unlocks rifle 2 (the Vector), whatever the row says, so the row names it."""
    days = [
        [reward("Cash", 500, "CashIcon")],
        [reward("Grenade", 2, "GrenadeIcon")],
        [reward("Cash", 1000, "CashIcon")],
        [reward("Gold", 10, "GoldIcon")],
        [reward("Weapon", 1, "RifleIcon2", "Vector"), reward("Cash", 500, "CashIcon")],
        [reward("Cash", 2000, "CashIcon"), reward("Grenade", 3, "GrenadeIcon")],
        [reward("Gold", 50, "GoldIcon"), reward("Cash", 3000, "CashIcon")],
    ]
    return {"version": VERSION, "dailyRewards": [{"Name": "Day %d" % (i + 1), "rewards": r} for i, r in enumerate(days)]}

# [SECTION] Shop

# The shop's ad offers: (object name, itemType, quantity, adRequirement). The name is the offer's
# identity in its ad placement ("RewardShopItem_" + name) and in its button's name; the ads watched
# are stored per type and quantity.
SHOP_OFFERS = (
    ("Cash5000", "cash", 5000, 3),
    ("Cash15000", "cash", 15000, 6),
    ("Gold50", "gold", 50, 3),
    ("Gold150", "gold", 150, 6),
)


def shop():
    """The shop: the ad offers, and the free cash and gold ladders with their rests."""
    return {
        "version": VERSION,
        "offers": [{"name": n, "itemType": t, "quantity": q, "adRequirement": a} for n, t, q, a in SHOP_OFFERS],
        "cashRewards": [750, 1000, 1500, 2500],
        "cashCooldownHours": 12,
        "goldRewards": [5, 10, 15, 30],
        "goldCooldownHours": 12,
        "coinSoundCooldown": 0.05,
    }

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
    "spin_wheel.json": lambda: spin_wheel(),
    "daily_rewards.json": daily_rewards,
    "shop.json": shop,
    "achievements.json": achievements,
    "missions.json": missions,
}


# [SECTION] Spin wheel

# The wheel's eight sectors, clockwise from the pointer at the top: (reward name, amount, colour
# of its sector chip and pop-up icon). Only the names CASH, GOLD, GRENADE and AIRSTRIKE pay.
WHEEL_SECTORS = (
    ("CASH", 250, [0.35, 0.75, 0.35, 1]),
    ("GOLD", 5, [0.95, 0.75, 0.2, 1]),
    ("GRENADE", 2, [0.45, 0.55, 0.3, 1]),
    ("CASH", 500, [0.3, 0.65, 0.3, 1]),
    ("AIRSTRIKE", 1, [0.75, 0.3, 0.25, 1]),
    ("GOLD", 10, [0.9, 0.65, 0.15, 1]),
    ("GRENADE", 3, [0.4, 0.5, 0.28, 1]),
    ("CASH", 1000, [0.25, 0.6, 0.5, 1]),
)


def spin_wheel():
    """The spin wheel: its eight rewards (sector i holds rewards[i]), the whole turns of a spin,
    the pop-up's stay, the free spins of a cycle and the cycle's length."""
    return {
        "version": VERSION,
        "fullSpins": 4,
        "autoDisableDelay": 2.5,
        "maxSpinsPerCycle": 1,
        "cooldownHours": 8,
        "rewards": [{"rewardName": name, "icon": name.lower() + "_icon", "amount": amount, "color": colour}
                    for name, amount, colour in WHEEL_SECTORS],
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
