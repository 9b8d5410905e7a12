#!/usr/bin/env python3
"""Draws Gunvale's desktop icon, dist/gunvale.png: a crosshair over a dusk-green disc, 256 x 256,
written with the standard library only (zlib and a hand-made PNG). The output is deterministic;
`--check` reports when the committed icon differs from what this draws."""

import math
import pathlib
import struct
import sys
import zlib

SIZE = 256


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    if r > 124:
        return (0, 0, 0, 0)
    ring = abs(r - 78) < 7
    arm = (abs(dx) < 6 or abs(dy) < 6) and 30 < r < 116
    dot = r < 11
    if ring or arm or dot:
        return (236, 92, 52, 255)       # the crosshair: signal orange
    shade = int(34 + 26 * (1 - r / 124))
    return (shade, shade + 38, shade + 10, 255)  # the disc: olive, lighter at the centre


def png():
    rows = b"".join(b"\0" + bytes(c for x in range(SIZE) for c in pixel(x, y)) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def main():
    path = pathlib.Path("dist/gunvale.png")
    data = png()
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_bytes() != data:
            print(f"{path}: differs from what tools/gen_icon.py draws", file=sys.stderr)
            return 1
        return 0
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
