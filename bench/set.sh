#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times sigflip-set over 1,000 images of 1 MiB of random bytes, half of them
# to change (an enabled signature at 128 KiB; the other half hold a disabled
# one there), against the shell loop it replaces: sigflip-info on each image
# and sigflip on each that it reports enabled. Each run starts from the same
# images, put back untimed: the four bytes of each changed image written
# back and everything synced, so that a run's syncs write its own four bytes
# and not the rest of the file. As bench/README.md describes.
# Run by hand: bench/set.sh [RUNS]
DEFAULT_RUNS=10
. "$(dirname "$0")/hyperfine_lib.sh"
mkdir images
head -c 1M /dev/urandom >base.img
for i in $(seq 1 1000); do
  cp base.img "images/$i.nds"
  form='KWEL Chishm'
  ((i % 2 == 0)) && form='\xED\xA5\x8D\xBF Chishm'
  printf "$form" | dd of="images/$i.nds" bs=1 seek=131072 conv=notrunc status=none
done
seq 2 2 1000 | sed 's|.*|images/&.nds|' >changed.txt
sync
cat images/* >/dev/null  # page cache
export PATH=$build:$PATH
# The loop reads every image twice (once to learn its state, once to
# toggle), and can race another run between the two.
restore='xargs sigflip-set enable <changed.txt >/dev/null; sync'
hyperfine --warmup 1 --runs "$runs" --prepare "$restore" --export-markdown set.md \
  -n 'sigflip-set disable over 1,000 images' 'sigflip-set disable images/*.nds >/dev/null' \
  -n 'sigflip-info + sigflip loop' \
  'for f in images/*.nds; do if sigflip-info "$f" | grep -q ": enabled "; then sigflip "$f"; fi; done >/dev/null 2>&1'
# What one run does from the start: half the images changed.
bash -c "$restore"
sigflip-set disable images/*.nds | grep -c ': disabled ' | sed 's/^/images changed by one sigflip-set run: /'
cat set.md
