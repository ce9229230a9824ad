#!/usr/bin/env python3
"""Writes the hostile pictures the decoder tests feed the game: each is a picture a
settings page could name that crashed, froze or bloated the old decoder.

  dht_656_codes.jpg        a Huffman table declaring 656 codes where a table holds 256
  undefined_table.jpg      a scan whose Huffman table was never defined
  many_scans.jpg           2048 x 2048 progressive, 209,704 empty scans, just under 2 MiB
  many_scans_small.jpg     the same with 10,000 scans (100 KB)
  inflates_1x1.png         declares 1 x 1; its image data inflates to 1.96 GB
  inflates_1x1_split.png   the same in image data chunks of 32 KB
  inflates_1x1_small.png   the same inflating to 64 MiB
  declares_100000.png      declares 100,000 x 100,000
  progressive_ok.jpg       a sound 64 x 32 progressive JPEG in 12 scans (refused only
                           when the scan limit is set below that)

Standard library only. Usage: make_hostile_pictures.py OUT_DIR [--seeds]
With --seeds only the small ones are written (the fuzz target's seeds).
"""
import os
import struct
import sys
import zlib

# ---- PNG ----


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, idat, colour=6, piece=None):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    piece = piece or max(len(idat), 1)
    data = b"".join(chunk(b"IDAT", idat[i:i + piece]) for i in range(0, len(idat), piece))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + data + chunk(b"IEND", b"")


def zeros_deflated(total):
    """A zlib stream of `total` zero bytes, made from one flushed block repeated, so that
    gigabytes cost a moment: after a full flush equal input gives equal output."""
    block = 16 << 20
    assert total % block == 0
    z = zlib.compressobj(9)
    head = z.compress(bytes(block)) + z.flush(zlib.Z_FULL_FLUSH)
    again = z.compress(bytes(block)) + z.flush(zlib.Z_FULL_FLUSH)
    repeat = z.compress(bytes(block)) + z.flush(zlib.Z_FULL_FLUSH)
    assert again == repeat
    tail = z.flush(zlib.Z_FINISH)
    adler = 1
    zero = bytes(block)
    for _ in range(total // block):
        adler = zlib.adler32(zero, adler)
    # The stream's own trailer is for the bytes fed above; ours is for `total` of them.
    body = head + again * (total // block - 1)
    return body + tail[:-4] + struct.pack(">I", adler)


# ---- JPEG ----


def segment(marker, data):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data


SOI, EOI = b"\xff\xd8", b"\xff\xd9"
DQT = segment(0xDB, b"\x00" + bytes([1] * 64))


def sof(marker, width, height, components=1):
    data = struct.pack(">BHHB", 8, height, width, components)
    for c in range(components):
        data += bytes([c + 1, 0x11, 0])
    return segment(marker, data)


def dht(table_class_id, counts, symbols):
    return segment(0xC4, bytes([table_class_id]) + bytes(counts) + bytes(symbols))


# A DC table with one code of one bit for category 0 (every DC difference zero), and an
# AC table with one code of one bit for end-of-block (0x00).
DC_TABLE = dht(0x00, [1] + [0] * 15, [0])
AC_TABLE = dht(0x10, [1] + [0] * 15, [0])


def sos(components, ss, se, ah_al, tables=0x00):
    data = bytes([len(components)])
    for c in components:
        data += bytes([c, tables])
    return segment(0xDA, data + bytes([ss, se, ah_al]))


def dht_656_codes():
    counts = [41] * 16  # 656 codes
    table = dht(0x00, counts, [i % 12 for i in range(656)])
    return SOI + DQT + sof(0xC0, 8, 8) + table + AC_TABLE + sos([1], 0, 63, 0) + b"\x00" * 16 + EOI


def undefined_table():
    # Extended sequential: tables 0 to 3 may be named; table 3 is never defined.
    return SOI + DQT + sof(0xC1, 16, 16) + DC_TABLE + AC_TABLE + sos([1], 0, 63, 0, 0x33) + b"\x00" * 8 + EOI


def many_scans(width, height, scans):
    head = SOI + DQT + sof(0xC2, width, height) + DC_TABLE
    empty = sos([1], 0, 0, 0)  # a DC scan with no entropy data at all
    return head + empty * scans + EOI


def progressive_ok():
    # Each 8 x 8 block's DC difference codes as one 0 bit; every AC band is one EOB (0 bit).
    blocks = (64 // 8) * (32 // 8)
    bits = b"\x00" * ((blocks + 7) // 8)
    out = SOI + DQT + sof(0xC2, 64, 32) + DC_TABLE + AC_TABLE + sos([1], 0, 0, 0) + bits
    for band in range(1, 12):
        ss = (band - 1) * 63 // 11 + 1
        se = band * 63 // 11
        out += sos([1], ss, se, 0) + bits
    return out + EOI


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    seeds_only = "--seeds" in sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    pictures = {
        "dht_656_codes.jpg": dht_656_codes,
        "undefined_table.jpg": undefined_table,
        "many_scans_small.jpg": lambda: many_scans(256, 256, 10000),
        "inflates_1x1_small.png": lambda: png(1, 1, zeros_deflated(64 << 20)),
        "progressive_ok.jpg": progressive_ok,
    }
    if not seeds_only:
        pictures.update({
            "many_scans.jpg": lambda: many_scans(2048, 2048, 209704),
            "inflates_1x1.png": lambda: png(1, 1, zeros_deflated(1872 << 20)),
            "inflates_1x1_split.png": lambda: png(1, 1, zeros_deflated(1872 << 20), piece=32 << 10),
            "declares_100000.png": lambda: png(100000, 100000, zlib.compress(b"\x00" * 5)),
        })
    for name, make in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(make())


if __name__ == "__main__":
    main()
