#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Makes the DLDI test files that the patch tests and the patch benchmark
# use, written here from the header's layout (no real driver, no program's
# file): an image with the default stub, a driver, or a bare signature;
# and, taken out of Debian's desmume-cli by their header, the two real
# drivers it carries, as r4tf.dldi and mpcf.dldi in the current folder.
# Usage: make_dldi.py stub FILE OFFSET ROOM-LOG2 [SIZE]
#        make_dldi.py driver FILE FLAGS [NAME]
#        make_dldi.py signature FILE OFFSET E|D|-
#        make_dldi.py real DESMUME-CLI
import struct, sys
kind, path = sys.argv[1], sys.argv[2]
def header(name, io, sections, size, flags, space, start):
    h = bytearray(0x80)
    h[0:12] = b'\xED\xA5\x8D\xBF Chishm\x00'
    h[0x0C:0x10] = bytes([1, size, flags, space])
    h[0x10:0x10 + len(name)] = name.encode()
    struct.pack_into('<8I', h, 0x40, *sections)
    h[0x60:0x64] = io.encode()
    struct.pack_into('<6I', h, 0x68, *[start + 4 * i for i in range(6)])
    return h
if kind == 'stub':
    at, room = int(sys.argv[3], 0), int(sys.argv[4])
    size = int(sys.argv[5], 0) if len(sys.argv) > 5 else at + (1 << room) + 0x1000
    image = bytearray((i * 7 + 3) & 0xFF for i in range(size))
    start, end = 0x02004000, 0x02004100
    image[at:at + 0x80] = header('Default (No interface)', 'DLDI',
                                 [start, end] + [end] * 6, room, 0, room, start + 0x80)
    open(path, 'wb').write(image)
elif kind == 'driver':
    flags, name = int(sys.argv[3], 0), sys.argv[4] if len(sys.argv) > 4 else 'Test driver'
    b = 0xBF800000
    d = bytearray(0x400)
    d[0:0x80] = header(name, 'TEST', [b, b + 0x400, b + 0x200, b + 0x240, b + 0x240,
                                      b + 0x280, b + 0x400, b + 0x500], 11, flags, 11, b + 0x80)
    for p in range(0x80, 0x400, 4):
        struct.pack_into('<I', d, p, b + p if p % 8 == 0 else 0x12340000 + p)
    open(path, 'wb').write(d)
elif kind == 'real':
    data = open(path, 'rb').read()
    start = b'\xED\xA5\x8D\xBF Chishm\x00\x01'
    at = data.find(start)
    while at >= 0:
        ds, de = struct.unpack_from('<2I', data, at + 0x40)
        io = data[at + 0x60:at + 0x64]
        if ds == 0xBF800000 and 0x80 <= de - ds <= 0x10000 and io in (b'R4TF', b'MPCF'):
            open(io.decode().lower() + '.dldi', 'wb').write(data[at:at + de - ds])
        at = data.find(start, at + 1)
else:
    at, form = int(sys.argv[3], 0), sys.argv[4]
    image = bytearray(0x10000)
    if form != '-':
        image[at:at + 11] = b'\xED\xA5\x8D\xBF Chishm' if form == 'E' else b'KWEL Chishm'
    open(path, 'wb').write(image)
