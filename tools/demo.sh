#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes two small images in the current folder, each with a DLDI header at
# 0x1000 followed by its room, as an application's build leaves it: demo.nds
# carries the default stub (no driver patched in), demo-driver.nds a made-up
# driver written here (no real card's); each begins with a DS header of its
# own (a title, game code ####, no banner). Then shows what each program does
# with them: sigflip-info reads them, sigflip toggles demo.nds off and on
# again, sigflip-set puts both in one state and back, and sigflip-patch takes
# the driver out of one and puts it into the other.
# Usage: demo.sh SIGFLIP SIGFLIP-INFO SIGFLIP-SET SIGFLIP-PATCH
set -eu
sigflip=$1
info=$2
set=$3
patch=$4

le32() {  # the four bytes of $1, little-endian, as printf escapes
  local hex
  hex=$(printf '%08x' "$1")
  printf '\\x%s\\x%s\\x%s\\x%s' "${hex:6:2}" "${hex:4:2}" "${hex:2:2}" "${hex:0:2}"
}
name48() { printf '%s' "$1"; head -c $((48 - ${#1})) /dev/zero; }

# image FILE NAME IO-TYPE FEATURES SIZE-LOG2 FIX-FLAGS RESULT: the image,
# linked for 0x02000000 with its DLDI area at 0x02001000 (file offset
# 0x1000); every function of the header returns RESULT.
# The DS header's CRC-16 (reflected polynomial 0xA001, from 0xFFFF) over
# the bytes given as hex pairs.
crc16() {
  local crc=$((0xFFFF)) byte bit
  for byte in "$@"; do
    crc=$((crc ^ 16#$byte))
    for bit in 1 2 3 4 5 6 7 8; do
      if ((crc & 1)); then crc=$(((crc >> 1) ^ 0xA001)); else crc=$((crc >> 1)); fi
    done
  done
  echo "$crc"
}
# A DS header of 0x160 bytes, padded to 0x1000: TITLE (12 letters), game
# code ####, maker 00, unit DS, no banner, and its CRC.
ds_header() {
  local crc
  # shellcheck disable=SC2046
  crc=$(crc16 $({ printf '%s####00' "$1"; head -c $((0x15E - 18)) /dev/zero; } | od -An -tx1 -v))
  printf '%s####00' "$1"
  head -c $((0x15E - 18)) /dev/zero
  printf "$(printf '\\x%02x\\x%02x' $((crc & 0xFF)) $((crc >> 8)))"
  head -c $((4096 - 0x160)) /dev/zero
}

image() {
  local base=$((0x02001000)) code=$((0x02001000 + 0x80)) end=$((0x02001000 + 0x100)) f
  {
    ds_header "$8"
    printf '\xED\xA5\x8D\xBF Chishm\0'
    printf '\x01'"$(printf '\\x%02x\\x%02x' "$5" "$6")"'\x0e'  # version, size, fixes, room: 16 KiB
    name48 "$2"
    for f in $base $end $end $end $end $end $end $end; do printf "$(le32 "$f")"; done
    printf '%s' "$3"
    printf "$(le32 "$4")"
    for f in 1 2 3 4 5 6; do printf "$(le32 $code)"; done
    printf "$(le32 $((0xE3A00000 + $7)))$(le32 $((0xE12FFF1E)))"  # mov r0, #RESULT; bx lr
    head -c $((16384 - 0x88 + 4096)) /dev/zero
  } >"$1"
}
image demo.nds "Default (No interface)" DLDI 0 8 0 0 "SIGFLIP DEMO"
# Reads and writes, in slot 1; its addresses fixed as a patcher fixes them.
image demo-driver.nds "Demo card (made by tools/demo.sh)" DEMO $((0x23)) 9 15 1 "SIGFLIP CARD"
# The driver the demo takes out: its own, from its last run.
rm -f demo.dldi

run() {
  local program=$1
  shift
  printf '$ %s %s\n' "$(basename "$program")" "$*"
  "$program" "$@"
}
bytes() { printf '  the 11 bytes at 0x1000 of demo.nds:'; od -An -tx1 -j 4096 -N 11 demo.nds; }

run "$info" demo.nds demo-driver.nds
bytes
run "$sigflip" demo.nds
bytes
run "$sigflip" demo.nds
bytes
run "$set" disable demo.nds demo-driver.nds
run "$info" demo.nds demo-driver.nds
run "$set" enable demo.nds demo-driver.nds
run "$patch" --extract demo-driver.nds demo.dldi
run "$patch" demo.dldi demo.nds
run "$info" demo.nds
