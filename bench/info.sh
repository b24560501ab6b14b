#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times sigflip-info over 1,000 images of 1 MiB (random bytes, a third of
# them with a stub header at 128 KiB) against a shell loop of sigflip over
# copies (each toggled, then toggled back) and a plain grep -c loop, as
# bench/README.md describes. Run by hand: bench/info.sh [RUNS]
DEFAULT_RUNS=10
. "$(dirname "$0")/hyperfine_lib.sh"
mkdir images copies
head -c 1M /dev/urandom >base.img
for i in $(seq 1 1000); do
  cp base.img "images/$i.nds"
  if ((i % 3 == 0)); then
    { printf '\xED\xA5\x8D\xBF Chishm\0\001\016\017\017'; printf 'Default (No interface)'; } |
      dd of="images/$i.nds" bs=1 seek=131072 conv=notrunc status=none
    printf 'DLDI' | dd of="images/$i.nds" bs=1 seek=$((131072 + 96)) conv=notrunc status=none
  fi
done
cp images/* copies/
cat images/* copies/* >/dev/null  # page cache
export PATH=$build:$PATH
hyperfine --warmup 2 --runs "$runs" --export-markdown info.md \
  -n 'sigflip-info over 1,000 images' 'sigflip-info images/*.nds >/dev/null' \
  -n 'sigflip twice on each copy' 'for f in copies/*.nds; do sigflip "$f"; sigflip "$f"; done >/dev/null 2>&1' \
  -n 'grep -c on each image' 'for f in images/*.nds; do grep -c -a -F Chishm "$f"; done >/dev/null'
cat info.md
