#!/usr/bin/env python3
"""Writes the pictures the UI shows (content/pictures/*.png): the main menu's backdrop, a
sky over green hills with a sun, and the coin drawn beside every coin total. Plain Python
(zlib), no image library. Run it after editing and commit the files."""
import math
import os
import struct
import zlib


def png(path, width, height, pixel, alpha=False):
    """pixel(u, v) gives (r, g, b), or (r, g, b, a) when alpha is set."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(max(0, min(255, int(c * 255 + 0.5))) for c in pixel(x / (width - 1), y / (height - 1)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]


def menu_backdrop(u, v):
    """u from the left, v from the top, both 0..1."""
    sky = mix([0.38, 0.64, 0.96], [0.82, 0.93, 1.0], min(1.0, v / 0.75))
    # The sun, up on the right, with a soft glow.
    d = math.hypot((u - 0.82) * 16 / 9, v - 0.2)
    if d < 0.07:
        sky = [1.0, 0.95, 0.7]
    elif d < 0.2:
        sky = mix([1.0, 0.95, 0.75], sky, (d - 0.07) / 0.13)
    far = 0.74 + 0.05 * math.sin(u * 7.0 + 1.0) + 0.02 * math.sin(u * 19.0)
    near = 0.84 + 0.04 * math.sin(u * 4.0 + 2.5) + 0.015 * math.sin(u * 23.0)
    if v > near:
        return mix([0.36, 0.7, 0.3], [0.28, 0.56, 0.24], (v - near) / (1 - near + 1e-6))
    if v > far:
        return mix([0.55, 0.8, 0.5], [0.45, 0.72, 0.42], (v - far) / (near - far + 1e-6))
    return sky


def smooth(pixel, width, height):
    """The picture averaged over 3 x 3 points per pixel, so edges do not stair-step."""
    def averaged(u, v):
        total = None
        for i in (-1, 0, 1):
            for j in (-1, 0, 1):
                c = pixel(u + i / (3 * width), v + j / (3 * height))
                total = [(total[k] if total else 0.0) + c[k] / 9 for k in range(len(c))]
        return total
    return averaged


def coin(u, v):
    """A gold coin seen face on: a dark rim, a raised inner ring, a light from the upper left."""
    d = math.hypot(u - 0.5, v - 0.5) * 2  # 0 at the centre, 1 at the edge
    edge = 1 / 64  # about a pixel of the 64 x 64 picture, for smooth edges
    a = max(0.0, min(1.0, (0.96 - d) / edge))
    light = 1.0 + 0.35 * ((0.5 - u) + (0.5 - v))
    if d > 0.84:
        base = [0.62, 0.4, 0.05]
    elif 0.6 < d < 0.7:
        base = [0.75, 0.52, 0.08]
    else:
        base = [0.98, 0.78, 0.2]
    # A shine across the upper left of the face.
    if d < 0.6 and abs((u - 0.5) + (v - 0.5) + 0.25) < 0.07:
        base = mix(base, [1.0, 0.97, 0.8], 0.7)
    return [min(1.0, c * light) for c in base] + [a]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "content", "pictures")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "menu_backdrop.png"), 480, 270, smooth(menu_backdrop, 480, 270))
    png(os.path.join(folder, "coin.png"), 64, 64, smooth(coin, 64, 64), alpha=True)


if __name__ == "__main__":
    main()
