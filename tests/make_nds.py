#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Makes a test image with a DS header and a banner, as homebrew build tools
# lay them out, for the tests of sigflip-info and of the page.
# Usage: make_nds.py OUT LAYOUT, LAYOUT a JSON object, every member optional:
#   title, game, maker (the header's ASCII fields; "HOMEBREW", "####", "00")
#   unit (0, 2 or 3), header_crc (false: a wrong one), banner_size (0x208)
#   banner_offset (default 0x4000 with a banner, 0 without)
#   banner: null, or {version (1, 2, 3, 0x103), titles: {ja, en, fr, de, it,
#     es, zh, ko: text, lines split by "\n"}, bad: [parts whose CRC is made
#     wrong: base, zh, ko, animated], length (bytes of it written), sequence:
#     [animated tokens], icon: {bitmap, palette}: hex of the static icon's
#     512 and 32 bytes in place of the pattern below, for the page's picture}
#   size (the file's; default the banner's end), plants: [[offset, hex]]
# The static icon is the pattern the tests check: the colour of pixel (x, y)
# of bitmap `seed` is (5x + 3y + seed + xy // 7) % 16 of PALETTE shifted by
# the palette's number; the static icon is seed 0, palette 0, and animated
# bitmap k is seed k + 1, palette k its shift.
import json
import struct
import sys

PALETTE = [0x7FFF, 0x001F, 0x03E0, 0x7C00, 0x7FFF, 0x0000, 0x0010, 0x0200,
           0x4000, 0x0001, 0x0020, 0x0400, 0x294A, 0x56B5, 0x03FF, 0x7C1F]
LANGUAGES = ['ja', 'en', 'fr', 'de', 'it', 'es', 'zh', 'ko']
LENGTHS = {1: 0x840, 2: 0x940, 3: 0xA40, 0x103: 0x23C0}
PARTS = {'base': (0x02, 0x20, 0x840), 'zh': (0x04, 0x20, 0x940),
         'ko': (0x06, 0x20, 0xA40), 'animated': (0x08, 0x1240, 0x23C0)}


def crc16(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def index(x, y, seed):
    return (x * 5 + y * 3 + seed + (x * y) // 7) % 16


def bitmap(seed):
    out = bytearray(0x200)
    for y in range(32):
        for x in range(0, 32, 2):
            tile = (y // 8) * 4 + x // 8
            out[tile * 32 + (y % 8) * 4 + (x % 8) // 2] = \
                index(x, y, seed) | index(x + 1, y, seed) << 4
    return out


def palette(shift):
    return b''.join(struct.pack('<H', PALETTE[(i + shift) % 16]) for i in range(16))


def banner(layout):
    version = layout.get('version', 1)
    b = bytearray(LENGTHS.get(version, 0xA40))
    struct.pack_into('<H', b, 0, version)
    icon = layout.get('icon')
    b[0x20:0x220] = bytes.fromhex(icon['bitmap']) if icon else bitmap(0)
    b[0x220:0x240] = bytes.fromhex(icon['palette']) if icon else palette(0)
    for slot, language in enumerate(LANGUAGES):
        text = layout.get('titles', {}).get(language, '')
        units = text.encode('utf-16-le')[:256]
        if 0x240 + 0x100 * slot + 0x100 <= len(b):
            b[0x240 + 0x100 * slot:0x240 + 0x100 * slot + len(units)] = units
    if version == 0x103:
        for k in range(8):
            b[0x1240 + 0x200 * k:0x1440 + 0x200 * k] = bitmap(k + 1)
            b[0x2240 + 0x20 * k:0x2260 + 0x20 * k] = palette(k)
        for i, token in enumerate(layout.get('sequence', [])[:64]):
            struct.pack_into('<H', b, 0x2340 + 2 * i, token)
    for name, (at, start, end) in PARTS.items():
        if end <= len(b) and (name != 'animated' or version == 0x103):
            crc = crc16(b[start:end])
            if name in layout.get('bad', []):
                crc ^= 0x5555
            struct.pack_into('<H', b, at, crc)
    return bytes(b[:layout.get('length', len(b))])


def main():
    out, layout = sys.argv[1], json.loads(sys.argv[2])
    header = bytearray(0x4000)
    for at, text, n in ((0, layout.get('title', 'HOMEBREW'), 12),
                        (0x0C, layout.get('game', '####'), 4),
                        (0x10, layout.get('maker', '00'), 2)):
        header[at:at + n] = text.encode('ascii')[:n].ljust(n, b'\0')
    header[0x12] = layout.get('unit', 0)
    data = banner(layout['banner']) if layout.get('banner') else b''
    offset = layout.get('banner_offset', 0x4000 if data else 0)
    struct.pack_into('<I', header, 0x68, offset)
    struct.pack_into('<I', header, 0x208, layout.get('banner_size', 0))
    crc = crc16(header[:0x15E])
    struct.pack_into('<H', header, 0x15E, crc if layout.get('header_crc', True) else crc ^ 0x5555)
    # A banner is written only where it fits after the header: one said to
    # be inside the header or past the end is only pointed to.
    fits = data and offset >= len(header)
    size = layout.get('size', offset + len(data) if fits else len(header))
    image = bytearray(header[:size]) + b'\0' * max(0, size - len(header))
    if fits and offset < size:
        image[offset:offset + len(data)] = data[:size - offset]
    for at, hex_bytes in layout.get('plants', []):
        raw = bytes.fromhex(hex_bytes)
        image[at:at + len(raw)] = raw
    with open(out, 'wb') as f:
        f.write(image)


main()
