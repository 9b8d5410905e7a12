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
        [reward("Weapon", 1, "RifleIcon", "Vector"), reward("Cash", 500, "CashIcon")],
        [reward("Cash", 2000, "CashIcon"), reward("Grenade", 3, "GrenadeIcon")],
        [reward("Gold", 50, "GoldIcon"), reward("Cash", 3000, "CashIcon")],
    ]
    return {"version": VERSION, "dailyRewards": [{"Name": "Day %d" % (i + 1), "rewards": r} for i, r in enumerate(days)]}


# file name under content/menus/ -> the function that builds its document
CATALOGUES = {
    "daily_rewards.json": daily_rewards,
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
