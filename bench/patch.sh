#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times sigflip-patch over 1,000 images of 1 MiB of random bytes, each with a
# default stub (16 KiB of room) at 128 KiB, putting in a driver of 1 KiB
# with 256 bytes of BSS, against sigflip-set disable over the same images
# (which changes each one's signature). Each run starts from the same
# images, put back untimed and synced, so that a run's syncs write its own
# bytes and not the rest of the file. As bench/README.md describes.
# Run by hand: bench/patch.sh [RUNS]
set -euo pipefail
export LC_ALL=C
command -v hyperfine >/dev/null || { echo "bench/patch.sh needs hyperfine" >&2; exit 1; }
command -v python3 >/dev/null || { echo "bench/patch.sh needs python3" >&2; exit 1; }
runs=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir images
# The images, the driver, and a script that puts each image's first 1,280
# bytes of the stub back.
python3 - <<'EOF'
import os, struct
def header(name, io, sections, size, flags, space, start):
    h = bytearray(0x80)
    h[0:12] = b'\xED\xA5\x8D\xBF Chishm\x00'
    h[0x0C:0x10] = bytes([1, size, flags, space])
    h[0x10:0x10 + len(name)] = name.encode()
    struct.pack_into('<8I', h, 0x40, *sections)
    h[0x60:0x64] = io.encode()
    struct.pack_into('<6I', h, 0x68, *[start + 4 * i for i in range(6)])
    return h
base = bytearray(os.urandom(1 << 20))
start, end = 0x02004000, 0x02004100
base[0x20000:0x20080] = header('Default (No interface)', 'DLDI', [start, end] + [end] * 6,
                               14, 0, 14, start + 0x80)
for i in range(1, 1001):
    open('images/%d.nds' % i, 'wb').write(base)
open('stub.bin', 'wb').write(base[0x20000:0x20000 + 0x500])
b = 0xBF800000
d = bytearray(os.urandom(0x400))
d[0:0x80] = header('Bench driver', 'BNCH', [b, b + 0x400, b + 0x200, b + 0x240, b + 0x240,
                                            b + 0x280, b + 0x400, b + 0x500], 11, 0x0F, 11, b + 0x80)
open('bench.dldi', 'wb').write(d)
EOF
cat >restore.py <<'EOF'
import glob
stub = open('stub.bin', 'rb').read()
for name in glob.glob('images/*.nds'):
    with open(name, 'r+b') as f:
        f.seek(0x20000)
        f.write(stub)
EOF
sync
cat images/* >/dev/null  # page cache
export PATH=$build:$PATH
hyperfine --warmup 1 --runs "$runs" --export-markdown patch.md \
  --prepare 'python3 restore.py; sync' \
  --prepare 'sigflip-set enable images/*.nds >/dev/null; sync' \
  -n 'sigflip-patch over 1,000 images' 'sigflip-patch bench.dldi images/*.nds >/dev/null' \
  -n 'sigflip-set disable over 1,000 images' 'sigflip-set disable images/*.nds >/dev/null'
# What one run does from the start: every image patched.
python3 restore.py
sigflip-patch bench.dldi images/*.nds | grep -c ': patched ' | sed 's/^/images patched by one run: /'
cat patch.md
