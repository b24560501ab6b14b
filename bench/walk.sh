#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times sigflip-info and sigflip-set --dry-run walking a card of 2,000
# images of 1 MiB in 200 subfolders (card/gNNN/NN.nds, random bytes, every
# third with a stub header at 128 KiB, beside a save and a text file in each
# folder that the walk passes over) against the same programs given the
# same 2,000 paths, in one hyperfine run without a shell (-N), so that
# expanding a glob costs neither side; sigflip-set's status is 3 (images
# without a signature), which -i lets stand. As bench/README.md describes.
# Run by hand: bench/walk.sh [RUNS]
DEFAULT_RUNS=20
. "$(dirname "$0")/hyperfine_lib.sh"
head -c 1M /dev/urandom >base.img
for g in $(seq -w 0 199); do
  mkdir -p "card/g$g"
  for i in $(seq -w 0 9); do
    f=card/g$g/$i.nds
    cp base.img "$f"
    if (((10#$g * 10 + 10#$i) % 3 == 0)); then
      { printf '\xED\xA5\x8D\xBF Chishm\0\001\016\017\017'; printf 'Default (No interface)'; } |
        dd of="$f" bs=1 seek=131072 conv=notrunc status=none
    fi
  done
  printf 'save' >"card/g$g/0.sav"
  printf 'notes' >"card/g$g/README.txt"
done
# The paths in the walk's own order, named one by one.
named=$(cd card && printf 'card/%s ' g*/*.nds)
cat card/*/*.nds >/dev/null  # page cache
"$build/sigflip-info" card >walked.txt
# shellcheck disable=SC2086
"$build/sigflip-info" $named >named.txt
cmp walked.txt named.txt
echo "images: $(wc -l <walked.txt), the same lines walked and named"
hyperfine -N -i --warmup 3 --runs "$runs" --export-markdown walk.md --output=null \
  -n 'sigflip-info card' "$build/sigflip-info card" \
  -n 'sigflip-info, 2,000 paths' "$build/sigflip-info $named" \
  -n 'sigflip-set --dry-run disable card' "$build/sigflip-set --dry-run disable card" \
  -n 'sigflip-set --dry-run disable, 2,000 paths' "$build/sigflip-set --dry-run disable $named"
cat walk.md
