#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times sigflip-patch over 1,000 images of 1 MiB, each with a default stub
# (16 KiB of room) at 128 KiB, putting in a driver of 1 KiB with 256 bytes
# of BSS, against sigflip-set disable over the same images
# (which changes each one's signature). Each run starts from the same
# images, put back untimed and synced, so that a run's syncs write its own
# bytes and not the rest of the file. As bench/README.md describes.
# Run by hand: bench/patch.sh [RUNS]
command -v python3 >/dev/null || { echo "bench/patch.sh needs python3" >&2; exit 1; }
DEFAULT_RUNS=10
. "$(dirname "$0")/hyperfine_lib.sh"
mkdir images
# The images (the stub's bytes around it a fixed pattern), the driver (1 KiB,
# 256 bytes of BSS, every fix flag), as the patch tests make them, and a
# script that puts each image's first 1,280 bytes of the stub back.
python3 "$root/tests/make_dldi.py" stub base.img 0x20000 14 0x100000
python3 "$root/tests/make_dldi.py" driver bench.dldi 0x0F 'Bench driver'
for i in $(seq 1 1000); do cp base.img "images/$i.nds"; done
dd if=base.img of=stub.bin bs=1 skip=$((0x20000)) count=$((0x500)) status=none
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
