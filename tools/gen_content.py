#!/usr/bin/env python3
"""Generates Gunvale's level content: content/gameplay.json, the four environments and the 36
level slots. The output is deterministic (fixed seeds, rounded numbers, fixed key order), so
running it twice gives the same bytes; the generated JSON is what is committed and what the game
reads. `--check` regenerates in memory and reports files that differ from what is on disk.

Conventions of the game: metres, +X right, +Y up, +Z forward; yaw in degrees, positive turns
clockwise seen from above (+Z turned by +90 becomes +X). The ground's top is at y = 0.

A level runs along +Z inside a corridor |x| <= CORRIDOR_HALF_WIDTH; the environments keep that
corridor free and put their buildings, crates and props outside it, so any level fits any
environment. Each stop has a cover wall between the soldier and the stop's enemies; the enemies
stand 12 to 30 m beyond it, each with a crate to hide behind, cover markers and patrol markers
near it. The route leaves each stop round the open end of its wall, and every route segment is
checked to keep clear of every box except the low barriers it vaults.
"""

import argparse
import json
import math
import os
import random
import sys

CONTENT_VERSION = 1
LEVEL_COUNT = 36
SCENE_NAMES = ["DesertEnvironment", "ValkyrieEnvironment", "FreightEnvironment", "FavelaEnvironment"]
MENU_SCENE_NAME = "MainMenu"
# Global level numbers that start a new mission: the game returns to the menu after the level
# that reaches them, where the mission-cleared stamp is shown.
LEVELS_TO_RETURN_TO_MENU = [7, 11, 14, 21, 26, 31]

CORRIDOR_HALF_WIDTH = 21.0   # metres: level content stays inside |x| <= this
ENV_FREE_HALF_WIDTH = 25.0   # metres: environment geometry stays outside |x| >= this
STOP_SPACING = 38.0          # metres along +Z between stops
FIRST_STOP_Z = 14.0          # metres
ENEMY_MIN_DISTANCE = 12.0    # metres from the stop
ENEMY_MAX_DISTANCE = 28.0    # metres; markers may reach a little further, never past 32
ROUTE_CLEARANCE = 0.5        # metres between the soldier's path and any solid box
CRATE_ROUTE_CLEARANCE = 1.5  # metres between an enemy crate and the route

COVER_KINDS = ["RightSitting", "LeftSitting", "RightStanding", "LeftStanding"]


# --------------------------------------------------------------------------------------------
# Small geometry on the ground plane: points are (x, z).

def forward(yaw):
    r = math.radians(yaw)
    return (math.sin(r), math.cos(r))


def right_of(yaw):
    r = math.radians(yaw)
    return (math.cos(r), -math.sin(r))


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def yaw_towards(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


class Rect:
    """A box's footprint: centre, half extents along its own right and forward axes, yaw."""

    def __init__(self, centre, half_w, half_d, yaw):
        self.c, self.hw, self.hd, self.yaw = centre, half_w, half_d, yaw

    def distance_to(self, p):
        d = (p[0] - self.c[0], p[1] - self.c[1])
        r, f = right_of(self.yaw), forward(self.yaw)
        lx = abs(d[0] * r[0] + d[1] * r[1]) - self.hw
        lz = abs(d[0] * f[0] + d[1] * f[1]) - self.hd
        return math.hypot(max(lx, 0.0), max(lz, 0.0))

    def corners(self):
        r, f = right_of(self.yaw), forward(self.yaw)
        return [add(add(self.c, r, sx * self.hw), f, sz * self.hd) for sx in (-1, 1) for sz in (-1, 1)]

    def overlaps(self, other, margin):
        # Separating axes of two rectangles: closer than `margin` counts as overlapping.
        for yaw in (self.yaw, other.yaw):
            for axis in (right_of(yaw), forward(yaw)):
                a = [p[0] * axis[0] + p[1] * axis[1] for p in self.corners()]
                b = [p[0] * axis[0] + p[1] * axis[1] for p in other.corners()]
                if max(a) + margin < min(b) or max(b) + margin < min(a):
                    return False
        return True


def segment_clearance(a, b, rects):
    steps = max(1, int(dist(a, b) / 0.2))
    best = float("inf")
    for k in range(steps + 1):
        t = k / steps
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        for r in rects:
            best = min(best, r.distance_to(p))
    return best


# --------------------------------------------------------------------------------------------
# Output: numbers rounded once, here, so the files do not depend on float noise.

def num(v, places=2):
    v = round(float(v), places)
    return 0.0 if v == 0 else v


def vec(x, y, z, places=2):
    return [num(x, places), num(y, places), num(z, places)]


def box(name, centre, y, size, yaw, surface):
    """A box standing on the ground (y is its bottom) at a ground-plane centre."""
    return {
        "name": name,
        "position": vec(centre[0], y + size[1] / 2.0, centre[1]),
        "size": vec(*size),
        "rotation": vec(0, yaw, 0, 1),
        "surface": surface,
    }


def rect_of(b):
    p, size = b["position"], b["size"]
    return Rect((p[0], p[2]), size[0] / 2.0, size[2] / 2.0, b["rotation"][1])


def dump(value, indent=0):
    """JSON with two-space indent, short arrays and small objects on one line."""
    pad = "  " * indent
    inline = json.dumps(value, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or len(inline) + len(pad) <= 100:
        return inline
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return inline
        inner = ",\n".join(pad + "  " + dump(v, indent + 1) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    inner = ",\n".join(pad + "  " + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items())
    return "{\n" + inner + "\n" + pad + "}"


# --------------------------------------------------------------------------------------------
# Environments.

ENVIRONMENTS = {
    "DesertEnvironment": {
        "seed": 11, "sky": [0.86, 0.76, 0.58], "ambient": [0.52, 0.46, 0.38],
        "sun": {"rotation": [52, -35, 0], "color": [1.0, 0.93, 0.8], "intensity": 1.25},
        "building": ("Concrete", "Mud house"), "crate": "Concrete", "wall": "Concrete",
        "props": ["Palm trunk", "Oil drum", "Sand bags", "Water tank"], "points": 2,
    },
    "ValkyrieEnvironment": {
        "seed": 23, "sky": [0.58, 0.66, 0.76], "ambient": [0.42, 0.45, 0.5],
        "sun": {"rotation": [40, 25, 0], "color": [0.92, 0.95, 1.0], "intensity": 1.0},
        "building": ("Metal", "Hangar"), "crate": "Metal", "wall": "Concrete",
        "props": ["Radar mast", "Fuel bowser", "Jersey barrier", "Antenna"], "points": 4,
    },
    "FreightEnvironment": {
        "seed": 37, "sky": [0.66, 0.7, 0.74], "ambient": [0.44, 0.44, 0.46],
        "sun": {"rotation": [35, 60, 0], "color": [1.0, 0.96, 0.9], "intensity": 0.95},
        "building": ("Metal", "Container stack"), "crate": "Metal", "wall": "Metal",
        "props": ["Rail wagon", "Crane leg", "Pallet stack", "Lamp post"], "points": 6,
    },
    "FavelaEnvironment": {
        "seed": 41, "sky": [0.95, 0.62, 0.45], "ambient": [0.5, 0.4, 0.38],
        "sun": {"rotation": [18, -70, 0], "color": [1.0, 0.8, 0.62], "intensity": 0.9},
        "building": ("Concrete", "House"), "crate": "Concrete", "wall": "Concrete",
        "props": ["Water tank", "Satellite dish", "Scooter", "Rubbish pile"], "points": 6,
    },
}

GROUND_HALF_WIDTH = 80.0             # metres
GROUND_Z_MIN, GROUND_Z_MAX = -60.0, 360.0


def place_outside(rng, taken, size, name, surface, x_min, x_max, z_min, z_max, tries=60):
    """A box somewhere left or right of the corridor, not overlapping those already placed."""
    for _ in range(tries):
        side = rng.choice((-1, 1))
        x = side * rng.uniform(x_min + size[0] / 2.0, x_max - size[0] / 2.0)
        z = rng.uniform(z_min, z_max)
        yaw = rng.choice((0, 90, 180, 270)) + rng.uniform(-8, 8)
        b = box(name, (x, z), 0.0, size, yaw, surface)
        r = rect_of(b)
        if min(abs(p[0]) for p in r.corners()) < ENV_FREE_HALF_WIDTH:
            continue
        if any(r.overlaps(o, 1.0) for o in taken):
            continue
        taken.append(r)
        return b
    return None


def make_environment(name):
    theme = ENVIRONMENTS[name]
    rng = random.Random(theme["seed"])
    length = GROUND_Z_MAX - GROUND_Z_MIN
    mid_z = (GROUND_Z_MAX + GROUND_Z_MIN) / 2.0
    ground = {"name": "Ground", "position": vec(0, -0.5, mid_z),
              "size": vec(GROUND_HALF_WIDTH * 2, 1, length), "rotation": vec(0, 0, 0), "surface": "Concrete"}
    walls = [
        box("Boundary west", (-GROUND_HALF_WIDTH + 0.5, mid_z), 0, (1, 6, length), 0, theme["wall"]),
        box("Boundary east", (GROUND_HALF_WIDTH - 0.5, mid_z), 0, (1, 6, length), 0, theme["wall"]),
        box("Boundary south", (0, GROUND_Z_MIN + 0.5), 0, (GROUND_HALF_WIDTH * 2, 6, 1), 0, theme["wall"]),
        box("Boundary north", (0, GROUND_Z_MAX - 0.5), 0, (GROUND_HALF_WIDTH * 2, 6, 1), 0, theme["wall"]),
    ]
    taken = [rect_of(w) for w in walls]
    # Low walls lining the corridor with gaps, so the play space reads as a street or a yard.
    z = GROUND_Z_MIN + 20
    k = 0
    while z < GROUND_Z_MAX - 30:
        run = rng.uniform(12, 24)
        for side in (-1, 1):
            w = box("Yard wall %d" % (k + 1), (side * (ENV_FREE_HALF_WIDTH + 0.5), z + run / 2), 0,
                    (0.6, rng.uniform(1.2, 2.2), run), 0, theme["wall"])
            walls.append(w)
            taken.append(rect_of(w))
            k += 1
        z += run + rng.uniform(4, 9)

    surface, label = theme["building"]
    buildings = []
    for i in range(28):
        size = (rng.uniform(8, 16), rng.uniform(5, 18), rng.uniform(8, 18))
        b = place_outside(rng, taken, size, "%s %d" % (label, i + 1), surface, ENV_FREE_HALF_WIDTH + 3,
                          GROUND_HALF_WIDTH - 2, GROUND_Z_MIN + 10, GROUND_Z_MAX - 10)
        if b:
            buildings.append(b)
    crates = []
    for i in range(30):
        s = rng.uniform(1.0, 1.6)
        b = place_outside(rng, taken, (s, s * rng.uniform(0.7, 1.0), s), "Crate %d" % (i + 1), theme["crate"],
                          ENV_FREE_HALF_WIDTH + 1.5, ENV_FREE_HALF_WIDTH + 12,
                          GROUND_Z_MIN + 10, GROUND_Z_MAX - 10)
        if b:
            crates.append(b)
    props = []
    for i in range(24):
        kind = theme["props"][i % len(theme["props"])]
        size = (rng.uniform(0.6, 2.5), rng.uniform(0.8, 6.0), rng.uniform(0.6, 2.5))
        prop_name = "%s %d" % (kind, i // len(theme["props"]) + 1)
        prop_surface = "Metal" if i % 2 else "Concrete"
        b = place_outside(rng, taken, size, prop_name, prop_surface, ENV_FREE_HALF_WIDTH + 1.5,
                          GROUND_HALF_WIDTH - 2, GROUND_Z_MIN + 10, GROUND_Z_MAX - 10)
        if b:
            props.append(b)

    sun = theme["sun"]
    lights = [{"type": "Directional", "rotation": vec(*sun["rotation"], places=1), "color": sun["color"],
               "intensity": sun["intensity"], "shadows": "Soft"}]
    for i in range(theme["points"]):
        side = -1 if i % 2 == 0 else 1
        z = GROUND_Z_MIN + 60 + i * (length - 120) / max(1, theme["points"] - 1)
        lights.append({"type": "Point", "position": vec(side * (ENV_FREE_HALF_WIDTH + 2), 6, z),
                       "color": [1.0, 0.86, 0.66], "intensity": 1.5, "range": 18.0, "shadows": "Hard"})

    return {
        "version": CONTENT_VERSION,
        "name": name,
        "skyColor": theme["sky"],
        "ambientColor": theme["ambient"],
        "ground": ground,
        "walls": walls,
        "crates": crates,
        "buildings": buildings,
        "props": props,
        "lights": lights,
        "breakables": make_breakables(name),
        "traffic": make_traffic(name, walls + crates + buildings + props),
        "materials": make_materials(name),
        "materialSwitchers": make_material_switchers([ground] + walls + crates + buildings + props),
        "realtimeLightHandler": list(range(len(lights))),
    }


# --------------------------------------------------------------------------------------------
# Device-tier adjusters. Every box of an environment is drawn with a material that its
# MaterialSwitcher swaps for a flat one (the same colour without the surface pattern, the
# cheapest shader) on a machine of 4 GB or less; the environment's RealtimeLightHandler holds all
# its lights, whose shadows go on the two weak bands of memory it knows.

BOX_MATERIALS = {"Concrete": ("Concrete", [0.66, 0.63, 0.58]), "Metal": ("Metal", [0.45, 0.5, 0.55])}


def ground_material(name):
    return ("Sand", [0.86, 0.74, 0.53]) if "Desert" in name else ("Concrete", [0.5, 0.5, 0.48])


def make_materials(name):
    looks = dict(BOX_MATERIALS, Ground=ground_material(name))
    materials = []
    for key in ("Ground", "Concrete", "Metal"):
        look, color = looks[key]
        materials.append({"name": key, "look": look, "color": color})
        materials.append({"name": key + " flat", "look": "Plain", "color": color})
    return materials


def make_material_switchers(boxes):
    switchers = []
    for b in boxes:
        key = "Ground" if b["name"] == "Ground" else b["surface"]
        switchers.append({"object": b["name"], "highEndMaterial": key, "lowEndMaterial": key + " flat",
                          "materialIndexToReplace": 0})
    return switchers


# --------------------------------------------------------------------------------------------
# Background traffic: vehicles that drive along the environment beyond the yard walls, well away
# from the corridor, each along a straight lane that no box of the environment comes near. One
# drives the whole length and leaves (it hides at its route's end); one drives in and parks at
# its last waypoint (a stop point).

TRAFFIC_KINDS = {
    "DesertEnvironment": [("Pickup", (2.0, 1.8, 4.8), [0.72, 0.62, 0.45]), ("Supply truck", (2.5, 3.0, 7.5), [0.5, 0.45, 0.32])],
    "ValkyrieEnvironment": [("Fuel truck", (2.5, 3.0, 8.0), [0.55, 0.58, 0.6]), ("Jeep", (1.9, 1.7, 4.2), [0.3, 0.36, 0.26])],
    "FreightEnvironment": [("Forklift", (1.4, 2.2, 3.0), [0.85, 0.66, 0.12]), ("Container truck", (2.6, 3.4, 10.0), [0.6, 0.25, 0.18])],
    "FavelaEnvironment": [("Scooter", (0.8, 1.3, 1.9), [0.7, 0.15, 0.12]), ("Van", (2.0, 2.3, 5.0), [0.85, 0.85, 0.8])],
}
TRAFFIC_LANE_CLEARANCE = 1.0  # metres between a vehicle and any box along its lane
TRAFFIC_MIN_LANE = 60.0       # metres: a shorter clear stretch is not worth a vehicle


def longest_clear_stretch(x, half_width, boxes):
    """The longest (z_from, z_to) along the line x that keeps the clearance from every box."""
    blocked = []
    for b in boxes:
        corners = rect_of(b).corners()
        xs, zs = [c[0] for c in corners], [c[1] for c in corners]
        margin = TRAFFIC_LANE_CLEARANCE + half_width
        if min(xs) - margin < x < max(xs) + margin:
            blocked.append((min(zs) - margin, max(zs) + margin))
    blocked.sort()
    best, z = (0.0, 0.0), GROUND_Z_MIN + 4.0
    for lo, hi in blocked + [(GROUND_Z_MAX - 4.0, GROUND_Z_MAX)]:
        if lo - z > best[1] - best[0]:
            best = (z, lo)
        z = max(z, hi)
    return best


def make_traffic(name, boxes):
    routes = []
    for k, (kind, size, colour) in enumerate(TRAFFIC_KINDS[name]):
        side = 1 if k % 2 == 0 else -1
        half = max(size[0], size[2]) / 2.0  # it turns into its lane: keep room for its length
        best, lane = (0.0, 0.0), None
        x = ENV_FREE_HALF_WIDTH + 1.5 + half
        while x < GROUND_HALF_WIDTH - 1.0 - half:
            stretch = longest_clear_stretch(side * x, half, boxes)
            if stretch[1] - stretch[0] > best[1] - best[0]:
                best, lane = stretch, side * x
            x += 0.5
        if lane is None or best[1] - best[0] < TRAFFIC_MIN_LANE:
            continue
        y = size[1] / 2.0  # the body's centre: its wheels on the ground
        parks = k % 2 == 1
        z_from, z_to = best
        if parks:
            points = [vec(lane, y, z_to), vec(lane, y, (z_from + z_to) / 2.0)]
        else:
            points = [vec(lane, y, z_from), vec(lane, y, (z_from + z_to) / 2.0), vec(lane, y, z_to)]
        routes.append({"name": "%s %d" % (kind, k + 1), "size": vec(*size), "color": colour,
                       "moveSpeed": 5.0 if parks else 7.0, "rotationSpeed": 5.0,
                       "waypoints": points, "parksAtEnd": parks})
    return routes


# --------------------------------------------------------------------------------------------
# Breakable props: small clusters in the strip between the corridor and the yard walls, where no
# route, cover or line of fire between a stop and its enemies can pass (both stay inside the
# corridor). Templates in content/props/props.json; feet on the ground.

BREAKABLE_STRIP = (CORRIDOR_HALF_WIDTH + 1.0, ENV_FREE_HALF_WIDTH - 0.9)  # |x| of a prop's centre
BREAKABLE_KINDS = {
    "DesertEnvironment": ["Vase", "Barrel", "WoodenBox", "GasCan", "OilBarrel", "Vase"],
    "ValkyrieEnvironment": ["Generator", "Barrel", "GasCan", "WoodenBox", "OilBarrel", "Barrel"],
    "FreightEnvironment": ["WoodenBox", "Barrel", "Generator", "WoodenBox", "OilBarrel", "GasCan"],
    "FavelaEnvironment": ["Vase", "GasCan", "WoodenBox", "Generator", "OilBarrel", "Vase"],
}
BREAKABLE_NAMES = {"Barrel": "Barrel", "GasCan": "Gas can", "Generator": "Generator", "Vase": "Vase",
                   "WoodenBox": "Wooden box", "OilBarrel": "Oil barrel"}


# The push each hidden piece of an exploding barrel gets as it appears (impulses in newton
# seconds on pieces of 0.4 kg: about 3 m/s outward and 4 m/s up), on top of the blast's own force.
DEBRIS_FORCE = {"OilBarrel": {"forceDirection": "Random", "forceStrength": 1.2, "upwardModifier": 1.6}}


def make_breakables(name):
    rng = random.Random(ENVIRONMENTS[name]["seed"] * 7 + 3)  # its own stream: the rest stays as it was
    kinds = BREAKABLE_KINDS[name]
    out, counts = [], {}
    z, k = GROUND_Z_MIN + 30, 0
    while z < GROUND_Z_MAX - 40:
        side = 1 if k % 2 == 0 else -1
        for j in range(rng.choice((1, 2, 2, 3))):
            kind = kinds[(k + j) % len(kinds)]
            counts[kind] = counts.get(kind, 0) + 1
            x = side * rng.uniform(*BREAKABLE_STRIP)
            prop = {"kind": kind, "name": "%s %d" % (BREAKABLE_NAMES[kind], counts[kind]),
                "position": vec(x, 0, z + j * 1.6), "yaw": num(rng.uniform(0, 90), 1)}
        if kind in DEBRIS_FORCE:
            prop["debrisForce"] = DEBRIS_FORCE[kind]
        out.append(prop)
        k += 1
        z += rng.uniform(14, 24)
    return out


# --------------------------------------------------------------------------------------------
# Levels.

def environment_of(level):
    """The band of a level index: 0-10, 11-20, 21-30, 31-35."""
    if level <= 10:
        return SCENE_NAMES[0]
    if level <= 20:
        return SCENE_NAMES[1]
    if level <= 30:
        return SCENE_NAMES[2]
    return SCENE_NAMES[3]


def cover_wall(stop, yaw, kind, surface, name):
    """The wall the soldier hides behind; its open end is on the side he leans out to. The aiming
    camera stands about 1.8 m behind the soldier and 0.8 m to the lean side, so a tall wall stops short
    of the stop on the lean side: one reaching past it hides everything ahead from that camera."""
    standing = "Standing" in kind
    width, height, depth = (1.4, 2.4, 0.6) if standing else (2.6, 1.1, 0.5)
    lean = 1 if kind.startswith("Right") else -1
    reach = -0.3 if standing else 0.35  # metres the wall reaches past the stop on the lean side
    centre = add(add(stop, forward(yaw), 0.9), right_of(yaw), -lean * (width / 2.0 - reach))
    return box(name, centre, 0.0, (width, height, depth), yaw, surface), lean


class LevelBuilder:
    def __init__(self, index, attempt, surfaces):
        self.index = index
        self.rng = random.Random(7919 * (index + 1) + 104729 * attempt)
        self.surface_wall, self.surface_crate = surfaces
        self.route = []            # waypoint dicts
        self.cover_walls = []
        self.crates = []
        self.barriers = []         # low crates the route vaults; part of self.crates
        self.solid = []            # Rects of every box placed so far
        self.segments = []         # (a, b) of the route, for crate clearance

    def add_box(self, b, into):
        into.append(b)
        self.solid.append(rect_of(b))
        return self.solid[-1]

    def free(self, r, margin):
        return not any(r.overlaps(o, margin) for o in self.solid)

    def in_corridor(self, p, slack=0.0):
        return abs(p[0]) <= CORRIDOR_HALF_WIDTH - slack

    def waypoint(self, p, stop=False, slide=False, jump=False):
        w = {"position": vec(p[0], 0, p[1])}
        if stop:
            w["isStopPoint"] = True
        if slide:
            w["isSlidePoint"] = True
        if jump:
            w["isJumpOverPoint"] = True
        if self.route:
            prev = self.route[-1]["position"]
            self.segments.append(((prev[0], prev[2]), p))
        self.route.append(w)

    def run_to(self, start, approach, allow_vault):
        """Waypoints from `start` to `approach` (exclusive of start), maybe over a barrier."""
        half_way = ((start[0] + approach[0]) / 2.0, (start[1] + approach[1]) / 2.0)
        mid = add(half_way, (self.rng.uniform(-3, 3), 0))
        mid = (max(-CORRIDOR_HALF_WIDTH + 3, min(CORRIDOR_HALF_WIDTH - 3, mid[0])), mid[1])
        if allow_vault and self.rng.random() < 0.25 + 0.25 * self.index / LEVEL_COUNT:
            yaw = yaw_towards(mid, approach)
            barrier = box("Barrier %d" % (len(self.barriers) + 1), mid, 0.0, (2.2, 0.7, 0.4), yaw,
                          self.surface_crate)
            if self.free(rect_of(barrier), 1.0):
                self.barriers.append(self.add_box(barrier, self.crates))
                self.waypoint(mid, jump=True)
            else:
                self.waypoint(mid)
        else:
            self.waypoint(mid)
        self.waypoint(approach)

    def place_enemy(self, stop, yaw, taken, lean_side):
        """An enemy position 12-28 m beyond the stop, with a crate toward the stop and markers.
        With a lean side (1 right, -1 left) the enemy stands on that side of the soldier's facing,
        where he can see it past his wall; with 0 anywhere in front."""
        for _ in range(200):
            a = yaw + (lean_side * self.rng.uniform(6, 34) if lean_side else self.rng.uniform(-32, 32))
            d = self.rng.uniform(ENEMY_MIN_DISTANCE + 1, ENEMY_MAX_DISTANCE)
            pos = add(stop, forward(a), d)
            if not self.in_corridor(pos, 2.5) or any(dist(pos, t) < 3.5 for t in taken):
                continue
            to_stop = yaw_towards(pos, stop)
            side = right_of(to_stop)
            cover1 = add(pos, side, self.rng.uniform(2.0, 3.5))
            cover2 = add(pos, side, -self.rng.uniform(2.0, 3.5))
            s = self.rng.uniform(1.0, 1.3)
            crate_at = add(cover1, forward(to_stop), s / 2.0 + 0.8)
            crate = box("Crate", crate_at, 0.0, (s * 1.4, s, s), to_stop, self.surface_crate)
            cr = rect_of(crate)
            if not self.free(cr, 0.8) or not self.in_corridor(crate_at, 1.5):
                continue
            if any(segment_clearance(a, c, [cr]) < CRATE_ROUTE_CLEARANCE for a, c in self.segments):
                continue
            patrol = [add(add(pos, side, self.rng.uniform(-5, 5)), forward(to_stop),
                          self.rng.uniform(-4, -1.5)) for _ in range(self.rng.choice((2, 3)))]
            markers = [pos, cover1, cover2] + patrol
            if any(not self.in_corridor(m, 0.8) or not (10.0 <= dist(m, stop) <= 32.0) for m in markers):
                continue
            if any(o.distance_to(m) < 0.6 for o in self.solid + [cr] for m in markers):
                continue
            return pos, to_stop, crate, [cover1, cover2], patrol
        raise LayoutError()


def enemy_flags(rng, level, difficulty):
    def chance(p):
        return rng.random() < p
    variation = rng.randrange(3)
    return {
        "hasVest": chance(0.15 + 0.6 * difficulty),
        "hasMask": chance(0.3),
        "hasHelmet": chance(0.2 + 0.6 * difficulty),
        "canPatrol": chance(0.5),
        "canThrowGrenade": level >= 3 and chance(0.15 + 0.45 * difficulty),
        "CanHideAfterHit": level >= 2 and chance(0.3 + 0.4 * difficulty),
        "canTaunt": chance(0.35),
        "TextureVariation1": variation == 0,
        "TextureVariation2": variation == 1,
        "TextureVariation3": variation == 2,
    }


def stop_count(level):
    return min(6, 2 + (level - 1) // 8)


def defeats_needed(level, stop, stops):
    base = 2 + (level - 1) // 9
    return min(6, base + (1 if stop == stops - 1 and level >= 5 else 0))


def make_stop_plan(b, i):
    """Where stop i stands, which way it faces and how the soldier takes cover there."""
    x = b.rng.uniform(-7, 7)
    z = FIRST_STOP_Z + i * STOP_SPACING + b.rng.uniform(-3, 3)
    yaw = round(b.rng.uniform(-18, 18))
    kind = b.rng.choice(COVER_KINDS)
    wall, lean = cover_wall((x, z), yaw, kind, b.surface_wall, "Cover wall %d" % (i + 1))
    if not b.free(rect_of(wall), 1.0):
        raise LayoutError()
    b.add_box(wall, b.cover_walls)
    return (x, z), yaw, kind, wall, lean


def make_level(index, checkpoint_no):
    """One level; a layout that breaks a geometry rule is thrown away and laid out again with
    the next seed of the level, so the output stays deterministic."""
    for attempt in range(50):
        try:
            return build_level(index, checkpoint_no, attempt)
        except LayoutError:
            continue
    raise RuntimeError("level %d: no layout found" % index)


class LayoutError(Exception):
    pass


def has_launcher_stop(level):
    """Every third fighting level from 4 on offers the rocket launcher at its last stop."""
    return level >= 4 and (level - 4) % 3 == 0


def build_level(index, checkpoint_no, attempt):
    env = environment_of(index)
    surfaces = {"DesertEnvironment": ("Concrete", "Concrete"), "ValkyrieEnvironment": ("Concrete", "Metal"),
                "FreightEnvironment": ("Metal", "Metal"), "FavelaEnvironment": ("Concrete", "Concrete")}[env]
    b = LevelBuilder(index, attempt, surfaces)
    tutorial = index == 0
    stops = 3 if tutorial else stop_count(index)
    difficulty = 0.0 if tutorial else (index - 1) / (LEVEL_COUNT - 2)

    # First the stops and their walls, then the route through them, then the enemies, whose
    # crates must keep clear of the whole route.
    plans = [tutorial_stop_plan(b, i) if tutorial else make_stop_plan(b, i) for i in range(stops)]
    position = (0.0, 0.0)
    b.waypoint(position)
    for i, (stop, yaw, kind, wall, lean) in enumerate(plans):
        b.run_to(position, add(stop, forward(yaw), -3.0), allow_vault=not tutorial and i > 0)
        slide = "Sitting" in kind and not tutorial and b.rng.random() < 0.3
        b.waypoint(stop, stop=True, slide=slide)
        # Leave round the open end of the wall, then past its front.
        out = add(stop, right_of(yaw), lean * 1.5)
        position = add(out, forward(yaw), 2.5)
        if i < stops - 1:
            b.waypoint(out)
            b.waypoint(position)

    cover_points = []
    airstrikes = []
    for i, (stop, yaw, kind, wall, lean) in enumerate(plans):
        cp = {
            "currentCoverNo": checkpoint_no + i,
            "position": vec(stop[0], 0, stop[1]),
            "rotation": vec(0, yaw, 0, 1),
            "ShouldRotate": True,
            "YAngle": num(yaw, 1),
            "currentcover": kind,
            "isFirstCheckpoint": i == 0,
        }
        if has_launcher_stop(index) and i == stops - 1:
            # The launcher lies beside the last stop, on the wall's closed side.
            rpg = add(stop, right_of(yaw), -lean * 0.7)
            cp["hasRPG"] = True
            cp["PlacedRPGPosition"] = vec(rpg[0], 0.1, rpg[1])
        if tutorial:
            cp.update(tutorial_targets(b, i, stop))
        else:
            # Behind a tall wall only the lean side can be seen, and so shot at.
            lean_side = lean if "Standing" in kind else 0
            cp.update(generated_enemies(b, index, i, stops, stop, yaw, difficulty, lean_side))
            airstrikes.append(airstrike_point(stop, cp["enemyDetailsToBeAdded"]))
        cover_points.append(cp)

    if not tutorial:
        clear_enemy_markers(b, cover_points)
        add_vehicle_stop(b, index, plans, cover_points)
        add_final_cutscene_stop(b, index, plans[-1], cover_points, checkpoint_no + stops)
    check_level(b)
    level = {
        "version": CONTENT_VERSION,
        "LevelReward": 100 + 20 * index,
        "isTutorialLevel": tutorial,
        "hasBothGuns": not tutorial,
        "ShouldDecreaseDamageToPlayer": index <= 3,
        "hasStartingCutscene": has_starting_cutscene(index),
        "waypoints": b.route,
        "coverPoints": cover_points,
        "AirstrikePoints": airstrikes,
        "coverWalls": b.cover_walls,
        "crates": b.crates,
    }
    return level, checkpoint_no + len(cover_points)


# The levels whose opening cut scene tells a story line (content/story/dialogue.json has their lines).
STARTING_CUTSCENE_LEVELS = (1, 7, 11, 14, 21, 26)


def has_starting_cutscene(index):
    return index in STARTING_CUTSCENE_LEVELS


def tutorial_stop_plan(b, i):
    kind = ["RightSitting", "LeftSitting", "RightStanding"][i]
    stop = (0.0, FIRST_STOP_Z + i * 30.0)
    wall, lean = cover_wall(stop, 0, kind, b.surface_wall, "Cover wall %d" % (i + 1))
    b.add_box(wall, b.cover_walls)
    return stop, 0, kind, wall, lean


def tutorial_targets(b, i, stop):
    """Dummy targets in the open: two, then a tight group of three for the grenade lesson, then
    three spread out."""
    layouts = [
        [(-2.5, 13.0), (2.5, 15.0)],
        [(-1.0, 14.0), (1.0, 14.5), (0.0, 15.5)],
        [(-5.0, 16.0), (0.5, 19.0), (5.5, 17.0)],
    ]
    targets = []
    for k, (dx, dz) in enumerate(layouts[i]):
        p = add(stop, (dx, dz))
        targets.append({"name": "Dummy target %d-%d" % (i + 1, k + 1), "position": vec(p[0], 0, p[1]),
                        "rotation": vec(0, num(yaw_towards(p, stop), 1), 0, 1)})
    # Two crates at the side of the range, for something to hit besides the targets.
    for side in (-1, 1):
        crate = box("Range crate", add(stop, (side * 8.0, 16.0)), 0.0, (1.2, 1.0, 1.2), 0, b.surface_crate)
        b.add_box(crate, b.crates)
    cp = {"MaxEnemiesToDefeat": len(targets), "Enemies": targets}
    if i == 1:
        cp["isGrenadeActivationCover"] = True
    cp.update(tutorial_launcher(i, stop))
    return cp


def tutorial_launcher(i, stop):
    """The last range stop hands the soldier the rocket launcher (its third line of guidance)."""
    if i != 2:
        return {}
    return {"hasRPG": True, "PlacedRPGPosition": vec(stop[0] - 0.8, 0.1, stop[1])}


def generated_enemies(b, level, i, stops, stop, yaw, difficulty, lean_side):
    needed = defeats_needed(level, i, stops)
    extra = b.rng.choice((0, 1)) if difficulty < 0.5 else b.rng.choice((1, 1, 2))
    count = needed + extra
    taken = []
    enemies = []
    for j in range(count):
        pos, facing, crate, covers, patrol = b.place_enemy(stop, yaw, taken, lean_side)
        taken.append(pos)
        crate["name"] = "Crate %d-%d" % (i + 1, j + 1)
        b.add_box(crate, b.crates)
        enemy = {"Name": "Stop %d enemy %d" % (i + 1, j + 1)}
        enemy.update(enemy_flags(b.rng, level, difficulty))
        enemy["EnemyPositionMain"] = {"position": vec(pos[0], 0, pos[1]), "rotation": vec(0, facing, 0, 1)}
        enemy["coverPoints"] = [vec(c[0], 0, c[1]) for c in covers]
        enemy["patrolPoints"] = [vec(p[0], 0, p[1]) for p in patrol]
        enemies.append(enemy)
    return {"MaxEnemiesToDefeat": needed, "maxActiveEnemies": 2, "enemyDetailsToBeAdded": enemies}


MARKER_CLEARANCE = 1.0  # metres from any box's footprint: the enemies' mesh keeps 0.5 m from walls


def clear_marker(b, p):
    """`p` when it keeps clear of every box, else the nearest point on rings around it that does."""
    def clear(q):
        return b.in_corridor(q, 0.8) and all(o.distance_to(q) >= MARKER_CLEARANCE for o in b.solid)
    if clear(p):
        return p
    for step in range(1, 31):
        for k in range(24):
            q = add(p, forward(k * 15.0), step * 0.1)
            if clear(q):
                return q
    raise LayoutError()


def clear_enemy_markers(b, cover_points):
    """Moves every enemy marker that a box placed later came too close to (the enemies' crates are
    placed one after the other, so a later crate may sit next to an earlier enemy's marker)."""
    def moved(v):
        q = clear_marker(b, (v[0], v[2]))
        return vec(q[0], v[1], q[1])
    for cp in cover_points:
        for e in cp.get("enemyDetailsToBeAdded", []):
            e["EnemyPositionMain"]["position"] = moved(e["EnemyPositionMain"]["position"])
            e["coverPoints"] = [moved(v) for v in e["coverPoints"]]
            e["patrolPoints"] = [moved(v) for v in e["patrolPoints"]]


# --------------------------------------------------------------------------------------------
# Vehicle stops: in a few levels of the later bands one stop is held by an enemy vehicle with a
# mounted gun instead of soldiers. The stop offers the launcher, the only weapon that destroys
# the gun, and is cleared by destroying it.

VEHICLE_LEVELS = (16, 22, 28, 33)
VEHICLE_STOP = 1              # the second stop of the level
VEHICLE_CLEARANCE = 3.0       # metres from the vehicle's centre to any box's footprint
VEHICLE_DRIVE_IN = 18.0       # metres it drives toward the soldier before it stops


def add_vehicle_stop(b, index, plans, cover_points):
    if index not in VEHICLE_LEVELS:
        return
    i = VEHICLE_STOP
    stop, yaw, kind, wall, lean = plans[i]
    cp = cover_points[i]
    # The soldiers and their crates go: a crate between the soldier and the vehicle would stop
    # his rocket short of it.
    crates = {"Crate %d-%d" % (i + 1, j + 1) for j in range(len(cp["enemyDetailsToBeAdded"]))}
    b.crates[:] = [c for c in b.crates if c["name"] not in crates]
    solid = [rect_of(c) for c in b.cover_walls + b.crates]
    rng = random.Random(15485863 + index)
    # Behind a tall wall only the lean side can be seen, and so shot at.
    side = lean if "Standing" in kind else 0
    for _ in range(200):
        a = yaw + (side * rng.uniform(8, 25) if side else rng.uniform(-20, 20))
        d = rng.uniform(18.0, 24.0)
        pos = add(stop, forward(a), d)
        start = add(pos, forward(a), VEHICLE_DRIVE_IN)
        if (b.in_corridor(pos, 3.0) and b.in_corridor(start, 3.0)
                and all(r.distance_to(pos) >= VEHICLE_CLEARANCE for r in solid)):
            break
    else:
        raise LayoutError()
    facing = yaw_towards(start, pos)
    rpg = add(stop, right_of(yaw), -lean * 0.7)
    del cp["enemyDetailsToBeAdded"]
    del cp["maxActiveEnemies"]
    cp["hasAIVehicle"] = True
    cp["hasRPG"] = True
    cp["PlacedRPGPosition"] = vec(rpg[0], 0.1, rpg[1])
    cp["MaxEnemiesToDefeat"] = 1
    cp["Enemies"] = [{"name": "Vehicle %d" % (i + 1), "position": vec(pos[0], 0, pos[1]),
                      "rotation": vec(0, num(facing, 1), 0, 1), "route": [vec(start[0], 0, start[1])]}]


def check_level(b):
    """The route keeps clear of every box but the barriers it vaults, and of the corridor's edge."""
    others = [r for r in b.solid if all(r is not x for x in b.barriers)]
    for a, c in b.segments:
        if segment_clearance(a, c, others) < ROUTE_CLEARANCE:
            raise LayoutError()
    for w in b.route:
        if not b.in_corridor((w["position"][0], w["position"][2])):
            raise LayoutError()


AIRSTRIKE_MARKER_HEIGHT = 3.0  # metres over the ground: the planes fly AIRSTRIKE_FLIGHT_HEIGHT above it
AIRSTRIKE_FLIGHT_HEIGHT = 15.0
AIRSTRIKE_DROP_DISTANCE = 22.0  # metres: every plane passes within about 17 m of the marker


def airstrike_point(stop, enemies):
    """The airstrike's target marker of one stop: over the middle of the stop's enemies, facing the
    soldier, so that the planes come in from beyond the enemies, cross over them and the soldier
    and leave behind him."""
    xs = [e["EnemyPositionMain"]["position"][0] for e in enemies]
    zs = [e["EnemyPositionMain"]["position"][2] for e in enemies]
    centre = (sum(xs) / len(xs), sum(zs) / len(zs))
    return {"position": vec(centre[0], AIRSTRIKE_MARKER_HEIGHT, centre[1]),
            "rotation": vec(0, num(yaw_towards(centre, stop), 1), 0, 1)}


def make_airstrike():
    """The airstrike's planes and missiles: slow enough at 20 m/s for their three missiles each to
    fall among the enemies, low enough to pass within the drop distance of the marker."""
    return {
        "version": CONTENT_VERSION,
        "planeCount": 3,
        "planeSpacing": 15,
        "planeSpeed": 20,
        "spawnDistanceBehindPlayer": 50,
        "flightHeight": AIRSTRIKE_FLIGHT_HEIGHT,
        "exitDistance": 60,
        "plane": {"startDroppingDistance": AIRSTRIKE_DROP_DISTANCE, "_missileDropInterval": 0.8,
                  "forHowLongDropmissile": 2, "missileSpawnOffset": [0, -1, 0], "bodySize": [1.6, 1.2, 9],
                  "wingSpan": 11},
        "missile": {"explosionRadius": 5, "explosionForce": 500, "dropRadius": 5, "launchForce": 10,
                    "downForce": 10, "ArcEffectLift": 0.5, "radius": 0.2, "mass": 1, "damageLayers": [0, 10]},
    }


# --------------------------------------------------------------------------------------------
# Final cut scenes and the loot box's rewards.

# Level index -> the kind of final cut scene the level ends in. The levels that type an ending
# line end in the kinds 2 to 7; a chest opening ends a few others.
FINAL_CUTSCENES = {
    3: "OpenChestBox", 6: "TowerBlast", 10: "TakePapers", 13: "BuildingBlast", 17: "OpenChestBox",
    20: "FreePresident", 25: "FreeHostages", 30: "DestroyTrainCargo", 34: "OpenChestBox",
}
# Global level numbers whose final action asks for a rewarded ad first (never a chest level: its
# refusal button is reached only through an ending line).
LEVELS_TO_SHOW_VIDEO_REWARD_ON_CUTSCENE = [13, 25, 30]
# Level index -> the weapon its loot box gives: (weaponType, WeaponIndex, name). At global
# level 6 the rifle leads to the menu's arsenal lesson, which equips rifle 2. Every weapon the
# arsenal leaves to progression (tools/gen_weapons.py) is given here, at the level it names.
CUTSCENE_WEAPONS = {
    3: ("Shotgun", 1, "Thunder Pump"), 6: ("Rifle", 2, "Vector"), 10: ("Rifle", 4, "Viper SMG"),
    13: ("Shotgun", 2, "Twin Barrel"), 17: ("Rifle", 3, "Falcon AR"), 20: ("Shotgun", 3, "Riot Guard"),
    25: ("Rifle", 5, "Warden AK"), 30: ("Shotgun", 4, "Bulldog"), 34: ("Rifle", 7, "Nightfall"),
}
FINAL_STOP_SIDES = (4.0, 5.5, 3.0, 7.0)  # metres beside the last fighting stop, tried in turn
FINAL_STOP_BACKS = (-2.0, -4.0, 0.0)     # metres along its facing (negative: back from the enemies)


def add_final_cutscene_stop(b, index, last_plan, cover_points, checkpoint_no):
    """The level's final cut-scene stop, beside the last fighting stop and away from its enemies:
    the soldier leaves round the open end of his wall and walks a few metres to it. Places are
    tried in a fixed order until the walk keeps clear of every box."""
    kind = FINAL_CUTSCENES.get(index)
    if kind is None:
        return
    stop, yaw, _, _, lean = last_plan
    out = add(stop, right_of(yaw), lean * 1.5)
    others = [r for r in b.solid if all(r is not x for x in b.barriers)]
    for side in FINAL_STOP_SIDES:
        for back in FINAL_STOP_BACKS:
            final = add(add(stop, right_of(yaw), lean * side), forward(yaw), back)
            if not b.in_corridor(final, 1.0):
                continue
            if any(segment_clearance(a, c, others) < ROUTE_CLEARANCE for a, c in ((stop, out), (out, final))):
                continue
            b.waypoint(out)
            b.waypoint(final, stop=True)
            cover_points.append({
                "currentCoverNo": checkpoint_no,
                "position": vec(final[0], 0, final[1]),
                "rotation": vec(0, yaw, 0, 1),
                "ShouldRotate": True,
                "YAngle": num(yaw, 1),
                "currentcover": "hasLastCutscene",
                "lastCutSceneType": kind,
            })
            return
    raise LayoutError()


def reward_item(kind, icon, amount=None, **weapon):
    item = {"type": kind, "icon": icon}
    if amount is not None:
        item["amount"] = amount
    item.update(weapon)
    return item


def make_level_rewards():
    """The loot box's items of every level index, in display order: cash growing with the level,
    grenades, a medkit every fourth level, and on the cut-scene levels gold and a weapon."""
    entries = [{"level": 0, "rewards": [reward_item("Cash", "RewardIconCash", 500),
                                        reward_item("Grenade", "RewardIconGrenade", 2)]}]
    for level in range(1, LEVEL_COUNT):
        items = [reward_item("Cash", "RewardIconCash", 150 + 25 * level),
                 reward_item("Grenade", "RewardIconGrenade", 2 if level % 3 == 0 else 1)]
        if level % 4 == 0:
            items.append(reward_item("Medkit", "RewardIconMedkit", 1))
        if level in FINAL_CUTSCENES:
            items.append(reward_item("Gold", "RewardIconGold", 5 + level // 5))
        if level in CUTSCENE_WEAPONS:
            weapon_type, weapon_index, name = CUTSCENE_WEAPONS[level]
            item = {"name": name, "type": "Weapon", "icon": "%sIcon%d" % (weapon_type, weapon_index),
                    "weaponType": weapon_type, "WeaponIndex": weapon_index}
            items.append(item)
        entries.append({"level": level, "rewards": items})
    return {"version": CONTENT_VERSION, "levelRewards": entries}


def make_gameplay():
    return {
        "version": CONTENT_VERSION,
        "SceneNames": SCENE_NAMES,
        "MenuSceneName": MENU_SCENE_NAME,
        "levelsToReturnToMenu": LEVELS_TO_RETURN_TO_MENU,
        "levelsToShowVideoRewardOnCutscene": LEVELS_TO_SHOW_VIDEO_REWARD_ON_CUTSCENE,
        # The last level of each mission band plays its final kill in the action camera.
        "levelsToShowActionCamera": [6, 10, 13, 20, 25, 30, 35],
        "DummyTarget": dummy_target_template(),
    }


def dummy_target_template():
    """The tutorial's practice target: six rifle hits, or three with the rounds' knocks, fell it; a
    grenade's blast takes a third of it. Three knocks, the last one kept out of the pick."""
    return {
        "Health": 60,
        "MaxHealth": 60,
        "DamageToGetFromBullet": 10,
        "DamageToGetFromGrenade": 20,
        "HitSounds": ["target_hit1", "target_hit2", "target_hit3"],
        "size": vec(0.8, 1.8, 0.15),
        "color": [0.85, 0.55, 0.25, 1],
        "popUpSeconds": 0.4,
    }


def generate():
    files = {"gameplay.json": make_gameplay()}
    files["airstrike.json"] = make_airstrike()
    for name in SCENE_NAMES:
        files["environments/%s.json" % name] = make_environment(name)
    checkpoint_no = 1
    for index in range(LEVEL_COUNT):
        level, checkpoint_no = make_level(index, checkpoint_no)
        files["levels/level_%02d.json" % index] = level
    files["rewards/level_rewards.json"] = make_level_rewards()
    return {path: dump(value) + "\n" for path, value in files.items()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content"), help="content folder to write")
    parser.add_argument("--check", action="store_true",
                        help="only report files that differ from the generator")
    args = parser.parse_args()

    files = generate()
    stale = []
    for path, text in sorted(files.items()):
        full = os.path.join(args.out, path)
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if args.check:
        for path in stale:
            print("differs from the generator: %s" % path)
        return 1 if stale else 0
    print("%d files, %d written" % (len(files), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
