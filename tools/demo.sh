#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a small image with a DLDI header and toggles it off and on again.
# Usage: demo.sh PATH-TO-SIGFLIP
set -eu
sigflip=$1
image=demo.nds
{
  head -c 256 /dev/zero
  printf '\xED\xA5\x8D\xBF Chishm\0'
  head -c 244 /dev/zero
} >"$image"
show() { printf '  bytes at 0x100: '; od -An -tx1 -j 256 -N 11 "$image"; }
show
"$sigflip" "$image"
show
"$sigflip" "$image"
show
