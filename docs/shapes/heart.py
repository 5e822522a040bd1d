#!/usr/bin/env python3
"""Draws heart.png, the picture mask of the README's heart sheet: a black heart on white,
600 x 600 pixels, from the curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, with a white margin so
that on a 60 x 60 maze the outer ring of cells stays outside. Standard library only."""
import struct
import sys
import zlib

SIZE = 600
MARGIN = 40  # pixels of white on every side, four cells of a 60 x 60 maze


def inside(px, py):
    # The curve spans x in [-1.14, 1.14] and y in [-1, 1.25]; fit that box into the square.
    span = SIZE - 2 * MARGIN
    x = (px + 0.5 - SIZE / 2) / span * 2.4
    y = 1.25 - (py + 0.5 - MARGIN) / span * 2.4
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(path):
    rows = b"".join(
        b"\0" + bytes(0 if inside(px, py) else 255 for px in range(SIZE)) for py in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 0, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "heart.png")
