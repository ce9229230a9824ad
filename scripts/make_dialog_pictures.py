#!/usr/bin/env python3
"""Writes the bundled dialog pictures, content/pages/img/*.png, which the bundled
settings pages name, so the image dialog shows a real picture with no network.

Standard library only: each picture is drawn in flat colours (sky, hills, platforms, a
runner and a banner bar) and written as an 8-bit RGB PNG, 2:1 like the dialog.
Run from anywhere: python3 scripts/make_dialog_pictures.py
"""
import os
import struct
import zlib

WIDTH, HEIGHT = 320, 160
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "pages", "img")

# name: (sky, hills, platform, accent)
PICTURES = {
    "lompat2": ((90, 170, 235), (70, 160, 90), (150, 95, 60), (250, 200, 40)),
    "update": ((60, 60, 90), (90, 90, 120), (120, 120, 140), (230, 80, 70)),
    "fixed": ((250, 180, 110), (200, 120, 80), (110, 70, 50), (255, 240, 120)),
    "baksostall": ((245, 210, 150), (200, 90, 60), (120, 60, 40), (255, 250, 230)),
    "lompatrunner": ((120, 200, 250), (60, 150, 70), (140, 90, 55), (240, 60, 60)),
    "parkourcity": ((170, 180, 200), (100, 105, 120), (70, 70, 80), (255, 170, 0)),
    "skyjump": ((150, 220, 255), (230, 240, 250), (100, 160, 220), (255, 120, 180)),
    "ninjalompat": ((40, 30, 70), (70, 50, 100), (30, 30, 40), (220, 40, 40)),
    "meatballrush": ((255, 225, 170), (190, 110, 60), (140, 80, 40), (250, 250, 250)),
    "lompatkart": ((110, 190, 240), (90, 170, 80), (80, 80, 85), (250, 220, 0)),
    "towerhop": ((200, 160, 230), (150, 110, 190), (110, 80, 60), (255, 230, 90)),
    "riverjump": ((130, 210, 230), (40, 120, 200), (120, 90, 50), (250, 130, 40)),
    "nightrun": ((15, 20, 50), (30, 40, 80), (60, 60, 90), (250, 240, 150)),
}


def draw(sky, hills, platform, accent):
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            c = sky
            # rolling hills
            hill = 110 + 14 * ((x // 40) % 2) - abs((x % 80) - 40) // 3
            if y > hill:
                c = hills
            # three platforms at rising heights
            for px, py in ((30, 120), (130, 95), (230, 70)):
                if px <= x < px + 70 and py <= y < py + 10:
                    c = platform
            # the runner: a block body with a round head on the middle platform
            if 158 <= x < 170 and 72 <= y < 95:
                c = accent
            if (x - 164) ** 2 + (y - 64) ** 2 < 49:
                c = accent
            # a banner bar along the top
            if y < 18 and 20 <= x < WIDTH - 20:
                c = accent if (x // 12) % 2 else platform
            row += bytes(c)
        rows.append(bytes(row))
    return rows


def png(rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, colours in PICTURES.items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png(draw(*colours)))


if __name__ == "__main__":
    main()
