#!/usr/bin/env python3
"""Writes content/weapons/{rifles,shotguns,launcher}.json from the tables below.

Deterministic: the same tables give the same bytes. The stat bars are derived from the weapon
values so the arsenal never shows a bar that disagrees with the gun: FireRate from shots per
second, Ammo from the magazine. Damage is the struck zone's by weapon kind, so the Damage bar is
one value per family.

Run from the repository root: python3 tools/gen_weapons.py [--check]
(--check lists the files that differ from the tables and exits 1 if any do, writing nothing).
"""
import json
import os
import re
import sys

VERSION = 1

# Shots per second and rounds that fill a bar completely.
FULL_BAR_SHOTS_PER_SECOND = 5.0
FULL_BAR_ROUNDS = 50.0

# name, unlock kind (starter, cash, gold, ad, level), price or level number,
# fireRate s, maxAmmo, reloadTime s, startDelay s, recoilAmount m
RIFLES = [
    ("Scout Carbine", "starter", "", 0.50, 10, 2.0, 1.00, 0.10),
    ("Ranger M4", "cash", 500, 0.45, 14, 2.0, 0.95, 0.10),
    # The daily reward and the arsenal tutorial hand out rifle 2.
    ("Vector", "ad", "", 0.40, 18, 1.8, 0.90, 0.09),
    ("Falcon AR", "cash", 1500, 0.36, 22, 1.9, 0.90, 0.11),
    ("Viper SMG", "level", 10, 0.32, 26, 1.7, 0.85, 0.10),
    ("Warden AK", "gold", 50, 0.30, 30, 2.1, 0.85, 0.13),
    ("Tempest", "cash", 4000, 0.27, 34, 2.0, 0.80, 0.12),
    ("Nightfall", "gold", 150, 0.24, 40, 2.2, 0.80, 0.13),
    ("Titan LMG", "cash", 9000, 0.22, 50, 2.4, 0.80, 0.14),
]

# name, unlock kind, price or level, fireRate s, maxAmmo, reloadTime s, beforReloadTime s,
# startDelay s, recoilAmount m
SHOTGUNS = [
    ("Breacher", "starter", "", 1.10, 5, 2.6, 0.5, 1.00, 0.30),
    ("Thunder Pump", "cash", 800, 1.00, 6, 2.6, 0.5, 1.00, 0.30),
    ("Twin Barrel", "ad", "", 1.40, 2, 2.4, 0.4, 0.90, 0.40),
    ("Riot Guard", "level", 20, 0.95, 6, 2.8, 0.5, 1.00, 0.30),
    ("Bulldog", "gold", 80, 0.85, 7, 3.0, 0.6, 0.95, 0.32),
    ("Hurricane Auto", "cash", 6000, 0.70, 8, 3.2, 0.6, 0.90, 0.28),
]

RIFLE_BASE = {
    "AutoFireTime": 0.3,
    "poolSize": 5,
    "WeaponRecoil": {"recoilSpeed": 5, "recoilReturnSpeed": 3},
    "AirStrikeRecoil": {"recoilAmount": 0.3, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "GrenadeShake": {"recoilAmount": 0.2, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "FireSoundClip": ["rifle_shot"],
    "ReloadSoundClip": "rifle_reload",
}

# Heavier kicks that land faster and wear off slower than a rifle's.
SHOTGUN_BASE = {
    "AutoFireTime": 0.3,
    "poolSize": 3,
    "WeaponRecoil": {"recoilSpeed": 8, "recoilReturnSpeed": 2.5},
    "AirStrikeRecoil": {"recoilAmount": 0.3, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "GrenadeShake": {"recoilAmount": 0.2, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "FireSoundClip": ["shotgun_shot"],
    "ReloadSoundClip": "shotgun_reload",
}

LAUNCHER = {
    "version": VERSION,
    "currentWeaponName": "Launcher",
    "fireRate": 1.0,
    "startDelay": 1.0,
    "maxAmmo": 1,
    "reloadTime": 2.0,
    "beforReloadTime": 0.0,
    "AutoFireTime": 0.3,
    "poolSize": 2,
    "WeaponRecoil": {"recoilAmount": 0.5, "recoilSpeed": 6, "recoilReturnSpeed": 2},
    "AirStrikeRecoil": {"recoilAmount": 0.3, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "GrenadeShake": {"recoilAmount": 0.2, "recoilSpeed": 5, "recoilReturnSpeed": 3},
    "FireSoundClip": ["rocket_launch"],
    "ReloadSoundClip": "launcher_reload",
}

DAMAGE_BAR = {"rifle": 0.45, "shotgun": 0.85}

# Where the weapon's picture sits on the weapon-unlocked notice (reference units from the middle
# of its box, degrees): tilted a little, muzzle up, as a gun is shown off.
ICON = {"rifle": {"x": 0, "y": 40, "w": 420, "h": 170, "rotation": 8},
        "shotgun": {"x": 0, "y": 40, "w": 460, "h": 150, "rotation": 8}}


def slug(name):
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


def bar(value):
    return round(min(1.0, max(0.0, value)), 2)


def arsenal(family, name, kind, price):
    entry = {"Name": name}
    if kind == "starter":
        entry["Price"] = "FREE"  # always owned, never on sale
    elif kind == "ad":
        entry["Price"] = "FREE"  # the label on the ad button
        entry["unlockedbyAD"] = True
    elif kind == "cash":
        entry["Price"] = str(price)
        entry["unlockedbyCash"] = True
    elif kind == "gold":
        entry["Price"] = str(price)
        entry["unlockedbyGold"] = True
    elif kind == "level":
        entry["Price"] = str(price)
        entry["UnlockOnProgression"] = True
    else:
        raise ValueError(kind)
    entry["ShootSound"] = f"{family}_shot"
    entry["WeaponSprite"] = f"icon_{family}_{slug(name)}"
    entry["WeaponObject"] = f"model_{family}_{slug(name)}"
    entry["icon"] = dict(ICON[family])
    return entry


def properties(family, fire_rate, max_ammo):
    return {
        "Damage": DAMAGE_BAR[family],
        "FireRate": bar(1.0 / fire_rate / FULL_BAR_SHOTS_PER_SECOND),
        "Ammo": bar(max_ammo / FULL_BAR_ROUNDS),
    }


def rifle(row):
    name, kind, price, fire_rate, max_ammo, reload, start, recoil = row
    entry = arsenal("rifle", name, kind, price)
    entry["weaponProperties"] = properties("rifle", fire_rate, max_ammo)
    entry.update({"fireRate": fire_rate, "startDelay": start, "maxAmmo": max_ammo, "reloadTime": reload,
                  "WeaponRecoil": {"recoilAmount": recoil}})
    return entry


def shotgun(row):
    name, kind, price, fire_rate, max_ammo, reload, before, start, recoil = row
    entry = arsenal("shotgun", name, kind, price)
    entry["weaponProperties"] = properties("shotgun", fire_rate, max_ammo)
    entry.update({"fireRate": fire_rate, "startDelay": start, "maxAmmo": max_ammo, "reloadTime": reload,
                  "beforReloadTime": before, "WeaponRecoil": {"recoilAmount": recoil}})
    return entry


def text(document):
    return json.dumps(document, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "weapons")
    files = {
        "rifles.json": {"version": VERSION, "base": RIFLE_BASE, "weapons": [rifle(r) for r in RIFLES]},
        "shotguns.json": {"version": VERSION, "base": SHOTGUN_BASE,
                          "weapons": [shotgun(s) for s in SHOTGUNS]},
        "launcher.json": LAUNCHER,
    }
    differ = []
    for name, document in files.items():
        path = os.path.join(root, name)
        wanted = text(document)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == wanted:
            continue
        differ.append(os.path.join("content", "weapons", name))
        if not check:
            os.makedirs(root, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(wanted)
    for name in differ:
        print(("differs: " if check else "wrote: ") + name)
    return 1 if check and differ else 0


if __name__ == "__main__":
    sys.exit(main())
