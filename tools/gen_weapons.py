#!/usr/bin/env python3
"""Writes content/weapons/{rifles,shotguns,launcher,items}.json from the tables below.

Deterministic: the same tables give the same bytes. The stat bars are derived from the weapon
values so the arsenal never shows a bar that disagrees with the gun: FireRate from shots per
second, Ammo from the magazine. Damage is the struck zone's by weapon kind, so the Damage bar is
one value per family.

Each weapon's "shape" is its model: boxes and cylinders in the gun's frame (metres; origin at the
right hand on the grip, +Z along the barrel, +Y up), built below from a short description of the
gun (its stock, magazine, sight, barrel and extras), so no two guns of a family look alike. The
soldier holds that model, the arsenal turns it on its showcase, and the window draws every
picture of the weapon from it. items.json gives the pictures of the other things the game hands
out (cash, gold, grenades, medkits, the airstrike) in the same way, each with the sprite names
the layouts and the reward tables call it by.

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


# [SECTION] Shapes

METAL = [0.2, 0.21, 0.23]
DARK = [0.12, 0.12, 0.13]
STEEL = [0.42, 0.44, 0.47]
OLIVE = [0.32, 0.36, 0.22]
FURNITURE = {"polymer": [0.2, 0.2, 0.21], "walnut": [0.45, 0.26, 0.13], "olive": [0.32, 0.36, 0.21],
             "tan": [0.64, 0.54, 0.37], "grey": [0.38, 0.39, 0.42], "red": [0.55, 0.16, 0.12]}


def r3(v):
    return [round(x, 4) for x in v]


def part(name, center, size, color, form="box", tilt=0):
    p = {"name": name}
    if form != "box":
        p["form"] = form
    p["center"] = r3(center)
    p["size"] = r3(size)
    if tilt:
        p["tilt"] = tilt
    p["color"] = color
    return p


def tube(name, z0, length, diameter, y, color):
    """A cylinder along the barrel from z0 forward."""
    return part(name, [0, y, z0 + length / 2], [diameter, diameter, length], color, "cylinder")


# Rifles: body length m, barrel m, stock, magazine, sight, handguard, furniture, extras.
RIFLE_LOOKS = {
    "Scout Carbine": dict(body=0.5, barrel=0.2, stock="fixed", mag="straight", sight="iron", guard="wood",
                          wood="walnut"),
    "Ranger M4": dict(body=0.52, barrel=0.24, stock="skeleton", mag="straight", sight="dot", guard="rail",
                      wood="tan", extras=["foregrip"]),
    "Vector": dict(body=0.42, barrel=0.1, stock="folded", mag="long", sight="dot", guard="block", wood="grey"),
    "Falcon AR": dict(body=0.56, barrel=0.32, stock="fixed", mag="curved", sight="scope", guard="rail",
                      wood="polymer"),
    "Viper SMG": dict(body=0.38, barrel=0.06, stock="none", mag="straight", sight="iron", guard="slim",
                      wood="olive", extras=["suppressor"]),
    "Warden AK": dict(body=0.54, barrel=0.26, stock="fixed", mag="banana", sight="iron", guard="wood",
                      wood="walnut", extras=["brake"]),
    "Tempest": dict(body=0.6, barrel=0.2, stock="bullpup", mag="straight", sight="handle", guard="slim",
                    wood="olive"),
    "Nightfall": dict(body=0.58, barrel=0.42, stock="fixed", mag="short", sight="long scope", guard="slim",
                      wood="polymer", extras=["suppressor", "bipod"]),
    "Titan LMG": dict(body=0.64, barrel=0.36, stock="fixed", mag="drum", sight="handle", guard="shroud",
                      wood="grey", extras=["bipod", "brake"]),
}

SHOTGUN_LOOKS = {
    "Breacher": dict(body=0.46, barrel=0.3, stock="short", action="pump", wood="polymer"),
    "Thunder Pump": dict(body=0.5, barrel=0.42, stock="fixed", action="pump", wood="walnut",
                         extras=["heat shield"]),
    "Twin Barrel": dict(body=0.34, barrel=0.56, stock="fixed", action="break", wood="walnut"),
    "Riot Guard": dict(body=0.46, barrel=0.34, stock="none", action="pump", wood="olive", extras=["light"]),
    "Bulldog": dict(body=0.5, barrel=0.3, stock="bullpup", action="box", wood="tan", extras=["dot"]),
    "Hurricane Auto": dict(body=0.52, barrel=0.36, stock="skeleton", action="drum", wood="red",
                           extras=["rail"]),
}


def stock_parts(kind, back, height, wood):
    if kind == "fixed":
        return [part("Stock", [0, -0.03, back - 0.13], [0.05, height, 0.26], wood, tilt=-6),
                part("ButtPad", [0, -0.045, back - 0.27], [0.055, height + 0.02, 0.025], DARK)]
    if kind == "short":
        return [part("Stock", [0, -0.03, back - 0.09], [0.05, height * 0.9, 0.18], wood, tilt=-8)]
    if kind == "skeleton":
        return [part("StockTube", [0, 0.0, back - 0.1], [0.025, 0.025, 0.2], DARK),
                part("StockStrut", [0, -0.05, back - 0.12], [0.02, 0.02, 0.22], DARK, tilt=-20),
                part("ButtPad", [0, -0.04, back - 0.22], [0.045, height, 0.03], wood)]
    if kind == "folded":
        return [part("FoldedStock", [0, -0.045, back + 0.1], [0.07, 0.02, 0.22], DARK)]
    if kind == "bullpup":
        return [part("Cheek", [0, 0.0, back - 0.08], [0.055, height, 0.16], wood),
                part("ButtPad", [0, -0.01, back - 0.17], [0.06, height + 0.01, 0.025], DARK)]
    return []


def sight_parts(kind, body_top, z):
    if kind == "iron":
        return [part("RearSight", [0, body_top + 0.015, z - 0.05], [0.02, 0.03, 0.03], DARK),
                part("FrontSight", [0, body_top + 0.02, z + 0.32], [0.012, 0.04, 0.015], DARK)]
    if kind == "dot":
        return [part("DotSight", [0, body_top + 0.03, z + 0.04], [0.04, 0.05, 0.08], DARK),
                part("DotLens", [0, body_top + 0.035, z + 0.085], [0.03, 0.03, 0.01], [0.75, 0.18, 0.14])]
    if kind in ("scope", "long scope"):
        length = 0.3 if kind == "scope" else 0.4
        return [part("ScopeMount", [0, body_top + 0.015, z + 0.04], [0.025, 0.03, 0.1], DARK),
                tube("Scope", z - length / 2 + 0.04, length, 0.045, body_top + 0.05, DARK),
                tube("ScopeLens", z + length / 2 + 0.04, 0.03, 0.055, body_top + 0.05, [0.25, 0.45, 0.6])]
    if kind == "handle":
        return [part("CarryHandle", [0, body_top + 0.045, z + 0.02], [0.025, 0.02, 0.2], METAL),
                part("HandlePost", [0, body_top + 0.02, z + 0.11], [0.025, 0.04, 0.02], METAL),
                part("HandlePostBack", [0, body_top + 0.02, z - 0.07], [0.025, 0.04, 0.02], METAL)]
    return []


def magazine_parts(kind, z, bottom):
    if kind == "straight":
        return [part("Magazine", [0, bottom - 0.07, z], [0.035, 0.14, 0.07], DARK, tilt=-8)]
    if kind == "long":
        return [part("Magazine", [0, bottom - 0.11, z], [0.035, 0.22, 0.06], DARK, tilt=-4)]
    if kind == "short":
        return [part("Magazine", [0, bottom - 0.04, z], [0.035, 0.08, 0.07], DARK)]
    if kind == "curved":
        return [part("Magazine", [0, bottom - 0.06, z], [0.035, 0.12, 0.075], DARK, tilt=-10),
                part("MagazineTip", [0, bottom - 0.15, z + 0.03], [0.035, 0.08, 0.07], DARK, tilt=-25)]
    if kind == "banana":
        return [part("Magazine", [0, bottom - 0.06, z], [0.035, 0.12, 0.08], [0.5, 0.25, 0.1], tilt=-12),
                part("MagazineTip", [0, bottom - 0.15, z + 0.045], [0.035, 0.09, 0.075], [0.5, 0.25, 0.1], tilt=-32)]
    if kind == "drum":
        return [part("Drum", [0, bottom - 0.09, z], [0.16, 0.16, 0.1], DARK, "cylinder", tilt=0)]
    return []


def rifle_shape(look):
    L, barrel, wood = look["body"], look["barrel"], FURNITURE[look["wood"]]
    extras = look.get("extras", [])
    bullpup = look["stock"] == "bullpup"
    # The body runs from a little behind the hand to its front; a bullpup's lies further back.
    back = -0.2 if bullpup else -0.08
    front = back + L
    top, bottom = 0.05, -0.04
    parts = [part("Body", [0, 0.005, (back + front) / 2], [0.06, 0.09, L], METAL),
             part("Grip", [0, -0.09, 0.0], [0.045, 0.13, 0.06], DARK, tilt=15)]
    parts.append(part("TriggerGuard", [0, -0.055, 0.06], [0.02, 0.02, 0.08], DARK))
    guard = look["guard"]
    gz0, gz1 = front - 0.26, front
    if guard == "wood":
        parts.append(part("Handguard", [0, 0.0, (gz0 + gz1) / 2], [0.07, 0.075, gz1 - gz0], wood))
    elif guard == "rail":
        parts.append(part("Handguard", [0, 0.0, (gz0 + gz1) / 2], [0.065, 0.07, gz1 - gz0], wood))
        parts.append(part("Rail", [0, top + 0.008, (back + front) / 2 + 0.05], [0.03, 0.015, L * 0.8], DARK))
    elif guard == "shroud":
        parts.append(tube("BarrelShroud", gz0, gz1 - gz0 + 0.12, 0.075, 0.005, METAL))
    elif guard == "block":
        parts.append(part("FrontBlock", [0, -0.02, front - 0.08], [0.065, 0.13, 0.16], wood))
    else:
        parts.append(part("Handguard", [0, 0.0, (gz0 + gz1) / 2], [0.05, 0.055, gz1 - gz0], wood))
    parts.append(tube("Barrel", front, barrel, 0.025, 0.015, DARK))
    muzzle = front + barrel
    if "suppressor" in extras:
        parts.append(tube("Suppressor", muzzle, 0.16, 0.042, 0.015, DARK))
    if "brake" in extras:
        parts.append(tube("MuzzleBrake", muzzle, 0.05, 0.04, 0.015, METAL))
    if "foregrip" in extras:
        parts.append(part("Foregrip", [0, -0.08, front - 0.12], [0.035, 0.1, 0.035], DARK, tilt=-5))
    if "bipod" in extras:
        parts.append(part("BipodLegLeft", [-0.03, -0.1, front - 0.02], [0.012, 0.16, 0.012], DARK, tilt=-18))
        parts.append(part("BipodLegRight", [0.03, -0.1, front - 0.02], [0.012, 0.16, 0.012], DARK, tilt=-18))
    parts += stock_parts(look["stock"], back, 0.11, wood)
    mag_z = back + 0.06 if bullpup else 0.16
    parts += magazine_parts(look["mag"], mag_z, bottom)
    parts += sight_parts(look["sight"], top, 0.12 if not bullpup else 0.02)
    return parts


def shotgun_shape(look):
    L, barrel, wood = look["body"], look["barrel"], FURNITURE[look["wood"]]
    extras = look.get("extras", [])
    action = look["action"]
    bullpup = look["stock"] == "bullpup"
    back = -0.22 if bullpup else -0.08
    front = back + L
    parts = [part("Body", [0, 0.005, (back + front) / 2], [0.06, 0.085, L], METAL),
             part("Grip", [0, -0.09, 0.0], [0.045, 0.13, 0.06], DARK if look["stock"] != "fixed" else wood,
                  tilt=15),
             part("TriggerGuard", [0, -0.055, 0.06], [0.02, 0.02, 0.08], DARK)]
    if action == "break":
        parts.append(tube("BarrelTop", front, barrel, 0.034, 0.032, METAL))
        parts.append(tube("BarrelBottom", front, barrel, 0.034, -0.006, METAL))
        parts.append(part("ForeEnd", [0, -0.03, front + 0.1], [0.055, 0.04, 0.2], wood))
    else:
        parts.append(tube("Barrel", front, barrel, 0.034, 0.02, METAL))
    if action == "pump":
        parts.append(tube("MagazineTube", front - 0.05, barrel + 0.02, 0.028, -0.02, DARK))
        parts.append(part("Pump", [0, -0.025, front + 0.08], [0.06, 0.05, 0.18], wood))
    if action == "box":
        parts.append(part("Magazine", [0, -0.1, back + 0.08], [0.04, 0.13, 0.09], DARK, tilt=-6))
        parts.append(part("ForeEnd", [0, -0.01, front - 0.05], [0.065, 0.07, 0.12], wood))
    if action == "drum":
        parts.append(part("Drum", [0, -0.11, 0.17], [0.18, 0.18, 0.09], DARK, "cylinder"))
        parts.append(part("ForeEnd", [0, -0.01, front - 0.03], [0.065, 0.065, 0.16], wood))
    if "heat shield" in extras:
        parts.append(part("HeatShield", [0, 0.045, front + barrel * 0.55], [0.04, 0.012, barrel * 0.7], DARK))
    if "light" in extras:
        parts.append(tube("Flashlight", front + 0.08, 0.12, 0.04, -0.065, DARK))
        parts.append(tube("FlashlightLens", front + 0.2, 0.01, 0.038, -0.065, [0.95, 0.9, 0.6]))
    if "dot" in extras:
        parts += sight_parts("dot", 0.05, 0.06)
    if "rail" in extras:
        parts.append(part("Rail", [0, 0.055, (back + front) / 2], [0.03, 0.015, L * 0.8], DARK))
    parts.append(part("Bead", [0, 0.045, front + barrel - 0.01], [0.012, 0.012, 0.012], STEEL))
    parts += stock_parts(look["stock"], back, 0.11, wood)
    return parts


def launcher_shape():
    return [tube("Tube", -0.45, 1.1, 0.11, 0.03, OLIVE),
            tube("Muzzle", 0.8, 0.08, 0.13, 0.03, DARK),
            tube("Venturi", -0.42, 0.12, 0.13, 0.03, DARK),
            part("Grip", [0, -0.09, 0.0], [0.045, 0.13, 0.06], DARK, tilt=15),
            part("FrontGrip", [0, -0.08, 0.3], [0.04, 0.11, 0.05], DARK, tilt=-10),
            part("SightBox", [-0.07, 0.06, 0.12], [0.04, 0.07, 0.1], DARK),
            part("ShoulderRest", [0, -0.04, -0.25], [0.05, 0.05, 0.18], DARK)]


# The other things the game hands out, square pictures. Each answers to the sprite names the
# layouts, the calendar and the reward tables use for it.
GREEN_NOTE = [0.36, 0.62, 0.32]
GOLD = [0.95, 0.72, 0.2]


def cash_shape():
    notes = [part("Note%d" % i, [0, 0.012 * i, 0.01 * (i % 2)], [0.07, 0.01, 0.16], GREEN_NOTE) for i in range(4)]
    notes.append(part("Band", [0, 0.02, 0.0], [0.075, 0.036, 0.03], [0.9, 0.85, 0.6]))
    notes.append(part("Bundle", [0.02, -0.014, 0.06], [0.07, 0.014, 0.16], [0.3, 0.52, 0.27], tilt=-8))
    return notes


def gold_shape():
    coins = [part("Coin%d" % i, [0.0, 0.012 * i - 0.02, 0.004 * (i % 2)], [0.09, 0.09, 0.012], GOLD, "cylinder",
                  tilt=-90) for i in range(4)]
    coins.append(part("StandingCoin", [0.0, 0.025, 0.085], [0.09, 0.09, 0.012], [1.0, 0.8, 0.28], "cylinder", tilt=-5))
    return coins


def grenade_shape():
    return [part("Body", [0, 0, 0], [0.07, 0.07, 0.085], OLIVE, "cylinder", tilt=-90),
            part("Cap", [0, 0.055, 0], [0.035, 0.035, 0.03], DARK, "cylinder", tilt=-90),
            part("Lever", [0.0, 0.035, -0.03], [0.018, 0.085, 0.012], STEEL, tilt=-10),
            part("Ring", [0, 0.07, 0.035], [0.035, 0.035, 0.006], STEEL, "cylinder")]


def medkit_shape():
    red, white = [0.78, 0.16, 0.14], [0.94, 0.94, 0.92]
    return [part("Case", [0, 0, 0], [0.1, 0.12, 0.16], red),
            part("CrossUp", [0.051, 0, 0], [0.004, 0.08, 0.025], white),
            part("CrossAcross", [0.051, 0, 0], [0.004, 0.025, 0.08], white),
            part("Handle", [0, 0.07, 0], [0.03, 0.02, 0.07], [0.2, 0.2, 0.21])]


def airstrike_shape():
    grey = [0.52, 0.56, 0.6]
    return [tube("Fuselage", -0.3, 0.6, 0.07, 0, grey),
            part("Nose", [0, 0, 0.32], [0.05, 0.05, 0.06], [0.3, 0.32, 0.35]),
            part("Wings", [0, -0.01, -0.02], [0.56, 0.014, 0.16], grey),
            part("TailPlane", [0, 0.0, -0.26], [0.22, 0.012, 0.07], grey),
            part("Fin", [0, 0.06, -0.26], [0.012, 0.11, 0.08], grey, tilt=-15),
            part("Canopy", [0, 0.04, 0.15], [0.04, 0.03, 0.1], [0.25, 0.45, 0.6]),
            tube("MissileLeft", -0.06, 0.2, 0.025, -0.035, [0.85, 0.85, 0.82]),
            ]


ITEMS = [
    ("Cash", ["CashIcon", "cash_icon", "RewardIconCash"], cash_shape),
    ("Gold", ["GoldIcon", "gold_icon", "RewardIconGold"], gold_shape),
    ("Grenade", ["GrenadeIcon", "grenade_icon", "RewardIconGrenade"], grenade_shape),
    ("Medkit", ["MedkitIcon", "medkit_icon", "RewardIconMedkit"], medkit_shape),
    ("Airstrike", ["AirstrikeIcon", "airstrike_icon", "RewardIconAirstrike"], airstrike_shape),
]


def items():
    return {"version": VERSION, "items": [{"name": n, "sprites": s, "shape": f()} for n, s, f in ITEMS]}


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
    entry["shape"] = rifle_shape(RIFLE_LOOKS[name])
    return entry


def shotgun(row):
    name, kind, price, fire_rate, max_ammo, reload, before, start, recoil = row
    entry = arsenal("shotgun", name, kind, price)
    entry["weaponProperties"] = properties("shotgun", fire_rate, max_ammo)
    entry.update({"fireRate": fire_rate, "startDelay": start, "maxAmmo": max_ammo, "reloadTime": reload,
                  "beforReloadTime": before, "WeaponRecoil": {"recoilAmount": recoil}})
    entry["shape"] = shotgun_shape(SHOTGUN_LOOKS[name])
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
        "launcher.json": dict(LAUNCHER, shape=launcher_shape()),
        "items.json": items(),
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
