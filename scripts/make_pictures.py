#!/usr/bin/env python3
"""Writes the pictures the UI shows (content/pictures/*.png): the main menu's backdrop, a
sky over green hills with a sun. Plain Python (zlib), no image library. Run it after
editing and commit the file."""
import math
import os
import struct
import zlib


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b = pixel(x / (width - 1), y / (height - 1))
            rows += bytes(max(0, min(255, int(c * 255 + 0.5))) for c in (r, g, b))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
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
        total = [0.0, 0.0, 0.0]
        for i in (-1, 0, 1):
            for j in (-1, 0, 1):
                c = pixel(u + i / (3 * width), v + j / (3 * height))
                total = [total[k] + c[k] / 9 for k in range(3)]
        return total
    return averaged


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "content", "pictures")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "menu_backdrop.png"), 480, 270, smooth(menu_backdrop, 480, 270))


if __name__ == "__main__":
    main()
