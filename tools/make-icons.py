#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Draws the page's app icons, a switch turned off on a blue square, as the
# PNG files in web/ (kept, as they are small): python3 tools/make-icons.py
import os
import struct
import zlib

BLUE = (0x1F, 0x4E, 0x99)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xB8, 0xC6, 0xE0)


def pixel(x, y, size):
    u, v = x / size, y / size
    # The switch's track: a rounded bar across the middle.
    if 0.18 <= u <= 0.82 and 0.36 <= v <= 0.64:
        left = ((u - 0.32) ** 2 + (v - 0.5) ** 2) ** 0.5
        if left <= 0.11:
            return WHITE  # the knob, at the off end
        if 0.32 <= u <= 0.68 or ((u - 0.32) ** 2 + (v - 0.5) ** 2) ** 0.5 <= 0.14 \
                or ((u - 0.68) ** 2 + (v - 0.5) ** 2) ** 0.5 <= 0.14:
            return GREY
    return BLUE


def png(size):
    rows = b''.join(b'\0' + bytes(c for x in range(size) for c in pixel(x, y, size))
                    for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


web = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web')
for size in (192, 512):
    with open(os.path.join(web, f'icon-{size}.png'), 'wb') as out:
        out.write(png(size))
