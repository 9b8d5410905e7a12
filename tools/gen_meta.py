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


# file name under content/menus/ -> the function that builds its document
CATALOGUES = {
    "shop.json": shop,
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
