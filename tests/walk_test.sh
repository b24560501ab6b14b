#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of folders named to sigflip-info, sigflip-set and
# sigflip-patch (a card's tree with every kind of file, a link back to a
# parent, a folder that cannot be read, a tree deeper than the descriptors a
# run may open), of --dry-run, and of the progress and closing count on a
# terminal.
# Usage: walk_test.sh PATH-TO-SIGFLIP-INFO PATH-TO-SIGFLIP-SET
#        PATH-TO-SIGFLIP-PATCH
# SIGFLIP_RUNNER, when set, is the command that runs them (wine, qemu).
INFO=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
SET=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
PATCH=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
MAKE_DLDI=$(cd "$(dirname "$0")" && pwd)/make_dldi.py
source "$(dirname "$0")/test_lib.sh"
need python3 || { finish; exit; }

make() { python3 "$MAKE_DLDI" "$@"; }
lines() { tr -d '\r' <out.txt; }
same() { cmp -s "$1" "$2" && echo same || echo differs; }
# Whether the system calls can be watched and faults injected here.
native_strace() { [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; }
# traced COMMAND...: a run under strace, where LeakSanitizer cannot work
# and says so on standard error.
traced() { ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$@"; }

# A card: images at every depth, names in both cases, what is no image
# (saves, a README), a link back to a parent, a link to an image, a folder
# named like an image, an empty folder. Byte order puts
# "Zed" before "a-b", "a-b.nds" before "a.nds" and that before "a/".
make_card() {
  rm -rf sd
  mkdir -p sd/a sd/apps sd/games/homebrew sd/games/retail sd/games/folder.nds \
    sd/saves sd/empty
  make signature sd/Zed.nds 0x1000 E
  make signature sd/a-b.nds 0x1000 E
  make signature sd/a.nds 0x1000 D
  make signature sd/a/x.NDS 0x1000 E
  make signature sd/a0.nds 0x1000 -
  make signature sd/apps/tool.Srl 0x1000 D
  make stub sd/games/homebrew/Moon.nds 0x1000 14
  make stub sd/games/homebrew/Star.DSI 0x1000 14
  make signature sd/games/retail/game.dsi 0x1000 -
  make signature sd/games/folder.nds/inner.srl 0x1000 -
  printf 'read me\n' >sd/README
  printf 'save\n' >sd/saves/Moon.sav
  cp sd/a0.nds sd/saves/notes.txt
  ln -s .. sd/games/loop
  ln -s ../Zed.nds sd/games/link.nds
}
make_card
make driver r4.dldi 0x0F R4

info_card='sd/Zed.nds: enabled 0x1000 not a DLDI header | not-NDS
sd/a-b.nds: enabled 0x1000 not a DLDI header | not-NDS
sd/a.nds: disabled 0x1000 not a DLDI header | not-NDS
sd/a/x.NDS: enabled 0x1000 not a DLDI header | not-NDS
sd/a0.nds: neither | not-NDS
sd/apps/tool.Srl: disabled 0x1000 not a DLDI header | not-NDS
sd/games/folder.nds/inner.srl: neither | not-NDS
sd/games/homebrew/Moon.nds: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/games/homebrew/Star.DSI: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/games/link.nds: enabled 0x1000 not a DLDI header | not-NDS
sd/games/retail/game.dsi: neither | not-NDS'
capture "$INFO" sd
check "info: a card, in byte order, links to folders not followed" "0|$info_card|" "$status|$(lines)|$(cat err.txt)"
# A file named is taken whatever its name; a folder named with its
# separator keeps it; folders and files mix in the order given.
capture "$INFO" sd/README sd/games/homebrew/ sd/a0.nds
check "info: a file named is taken, a folder walked in its place" "0|sd/README: neither | not-NDS
sd/games/homebrew/Moon.nds: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/games/homebrew/Star.DSI: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/a0.nds: neither | not-NDS|" "$status|$(lines)|$(cat err.txt)"
capture "$INFO" --json sd/games/homebrew
json_walked=$(lines | head -n1)
capture "$INFO" --json sd/games/homebrew/Moon.nds
check "info: json of a walked image is that of the image named" "$(lines)" "$json_walked"
capture "$INFO" sd/empty
check "info: an empty folder has no lines" "0||" "$status|$(lines)|$(cat err.txt)"
# A link to nothing named as an image is taken, and fails as the image
# would (Wine lists no such link).
if [[ "$RUNNER" != wine* ]]; then
  mkdir dangling
  ln -s nowhere.nds dangling/gone.nds
  capture "$INFO" dangling
  check "info: a link to nothing" "1|dangling/gone.nds: error: No such file or directory" "$status|$(lines)"
  rm -r dangling
fi

# A dry run says what the run would do, with its status, and changes
# nothing; the run then does just that.
card_sums() { find sd -type f | sort | xargs cksum; }
sums=$(card_sums)
capture "$SET" -n disable sd
set_dry="$status|$(lines)"
check "set: dry run" "3|sd/Zed.nds: would disable 0x1000
sd/a-b.nds: would disable 0x1000
sd/a.nds: already disabled 0x1000
sd/a/x.NDS: would disable 0x1000
sd/a0.nds: neither
sd/apps/tool.Srl: already disabled 0x1000
sd/games/folder.nds/inner.srl: neither
sd/games/homebrew/Moon.nds: would disable 0x1000
sd/games/homebrew/Star.DSI: would disable 0x1000
sd/games/link.nds: already disabled 0x1000
sd/games/retail/game.dsi: neither" "$set_dry"
capture "$SET" --dry-run --json disable sd
set_dry_json="$status|$(lines)"
check "set: a dry run changes nothing" "$sums" "$(card_sums)"
capture "$SET" --json disable sd/games/homebrew sd/Zed.nds
capture "$SET" -n enable sd/games/homebrew
check "set: a dry run after the run" "0|sd/games/homebrew/Moon.nds: would enable 0x1000
sd/games/homebrew/Star.DSI: would enable 0x1000" "$status|$(lines)"
make_card
capture "$SET" --json disable sd
check "set: json of a dry run is the run's" "$set_dry_json" "$status|$(lines)"
make_card
capture "$SET" disable sd
check "set: the run does what the dry run said" "${set_dry//would disable/disabled}" "$status|$(lines)"
capture "$SET" -n disable sd/a
check "set: a dry run of what is done" "0|sd/a/x.NDS: already disabled 0x1000" "$status|$(lines)"

make_card
patch_dry='1|sd/Zed.nds: error: the signature at 0x1000 does not begin a DLDI header of version 1
sd/a-b.nds: error: the signature at 0x1000 does not begin a DLDI header of version 1
sd/a.nds: error: the DLDI signature at 0x1000 is disabled: enable it first
sd/a/x.NDS: error: the signature at 0x1000 does not begin a DLDI header of version 1
sd/a0.nds: neither
sd/apps/tool.Srl: error: the DLDI signature at 0x1000 is disabled: enable it first
sd/games/folder.nds/inner.srl: neither
sd/games/homebrew/Moon.nds: would patch "R4" at 0x1000
sd/games/homebrew/Star.DSI: would patch "R4" at 0x1000
sd/games/link.nds: error: the signature at 0x1000 does not begin a DLDI header of version 1
sd/games/retail/game.dsi: neither'
capture "$PATCH" --dry-run r4.dldi sd
check "patch: dry run" "$patch_dry" "$status|$(lines)"
check "patch: a dry run changes nothing" "$sums" "$(card_sums)"
capture "$PATCH" -n --json r4.dldi sd/games
patch_dry_json="$status|$(lines)"
capture "$PATCH" --json r4.dldi sd/games
check "patch: json of a dry run is the run's" "$patch_dry_json" "$status|$(lines)"
make_card
capture "$PATCH" r4.dldi sd
check "patch: the run does what the dry run said" "${patch_dry//would patch/patched}" "$status|$(lines)"
capture "$PATCH" -n r4.dldi sd/games/homebrew
check "patch: a dry run of what is done" '0|sd/games/homebrew/Moon.nds: already "R4"
sd/games/homebrew/Star.DSI: already "R4"' "$status|$(lines)"
# One image reached twice, by a link and by its name: the run patches it
# once and finds it done the second time, and the dry run says so too.
rm -rf twice
mkdir twice
make stub twice/a.nds 0x1000 14
ln -s a.nds twice/b.nds
for json in "" --json; do
  capture "$PATCH" -n $json r4.dldi twice twice/a.nds
  dry="$status|$(lines)"
  capture "$PATCH" $json r4.dldi twice twice/a.nds
  check "patch: a dry run of one image reached twice${json:+, json}" \
    "${dry//would patch/patched}" "$status|$(lines)"
  make stub twice/a.nds 0x1000 14
done
# A copy and a driver taken out are files: a dry run creates neither, and
# refuses one that is there as the run would.
capture "$PATCH" -n --extract sd/games/homebrew/Moon.nds out.dldi
check "patch: dry run of --extract" '0|sd/games/homebrew/Moon.nds: would extract "R4" at 0x1000|absent' \
  "$status|$(lines)|$([[ -e out.dldi ]] && echo there || echo absent)"
capture "$PATCH" -n --extract sd/games/homebrew/Moon.nds r4.dldi
check "patch: dry run of --extract over a file" '1|sd/games/homebrew/Moon.nds: error: the driver file: File exists' \
  "$status|$(lines)"
make_card
capture "$PATCH" -n --output copy.nds r4.dldi sd/games/homebrew/Moon.nds
check "patch: dry run of --output" '0|copy.nds: would patch "R4" at 0x1000|absent' \
  "$status|$(lines)|$([[ -e copy.nds ]] && echo there || echo absent)"
# A copy of an image that carries the driver already is still a copy made,
# and the dry run says so as the run does; a missing image is named itself.
capture "$PATCH" r4.dldi sd/games/homebrew/Moon.nds
capture "$PATCH" -n --output copy.nds r4.dldi sd/games/homebrew/Moon.nds
dry="$status|$(lines)"
capture "$PATCH" --output copy.nds r4.dldi sd/games/homebrew/Moon.nds
check "patch: dry run of a copy of a patched image, then the run" \
  '0|copy.nds: would copy "R4" at 0x1000 (the image already carries it)|0|copy.nds: copied "R4" at 0x1000 (the image already carried it)' \
  "$dry|$status|$(lines)"
rm -f copy.nds
capture "$PATCH" -n --output copy.nds r4.dldi sd/nosuch.nds
check "patch: dry run of --output of a missing image" '1|sd/nosuch.nds: error: No such file or directory' "$status|$(lines)"
capture "$PATCH" -n --output r4.dldi r4.dldi sd/games/homebrew/Moon.nds
check "patch: dry run of --output over a file" '1|r4.dldi: error: File exists' "$status|$(lines)"
# A folder is one file to --output, as to sigflip.
capture "$PATCH" --output copy.nds r4.dldi sd/games/homebrew
check "patch: --output of a folder" '1|sd/games/homebrew: error: not a regular file|absent' \
  "$status|$(lines)|$([[ -e copy.nds ]] && echo there || echo absent)"

# Nothing is opened for writing, and no exclusive lock is taken, in a dry
# run; the run itself opens what it changes.
if native_strace; then
  make_card
  traced strace -qq -f -e trace=open,openat,openat2,creat,flock -o trace.txt "$SET" -n disable sd >/dev/null
  check "set: a dry run opens nothing for writing" "" "$(grep -E 'O_WRONLY|O_RDWR|creat\(|LOCK_EX' trace.txt)"
  traced strace -qq -f -e trace=open,openat,openat2,creat,flock -o trace.txt "$PATCH" -n r4.dldi sd >/dev/null
  check "patch: a dry run opens nothing for writing" "" "$(grep -E 'O_WRONLY|O_RDWR|creat\(|LOCK_EX' trace.txt)"
  traced strace -qq -f -e trace=open,openat,openat2,creat -o trace.txt "$PATCH" -n --output copy.nds r4.dldi sd/games/homebrew/Moon.nds >/dev/null
  check "patch: a dry run of --output creates nothing" "" "$(grep -E 'O_WRONLY|O_RDWR|O_CREAT' trace.txt)"
  traced strace -qq -f -e trace=open,openat,openat2 -o trace.txt "$SET" disable sd >/dev/null
  check "set: the run opens what it changes" 5 "$(grep -c 'O_RDWR' trace.txt)"
fi

# A folder that another program makes a link while the walk reads the one
# above it (its listing held back), or a folder above it that becomes a
# link to another tree: the walk follows neither, and no image outside the
# tree is changed.
if native_strace; then
  for case in "tw|tw/a|1|tw/a: error: the folder changed while it was read" \
    "tw/a|tw/a|3|tw/a/b: error: the folder changed while it was read"; do
    IFS='|' read -r opened swapped when line <<<"$case"
    rm -rf tw tw.old outside trace.txt
    mkdir -p tw/a/b outside/b
    make signature tw/a/b/in.nds 0x1000 E
    make signature outside/b/in.nds 0x1000 E
    make signature outside/in.nds 0x1000 E
    cp outside/b/in.nds outside.orig
    traced strace -qq -o trace.txt -e trace=openat,getdents64 \
      -e inject=getdents64:delay_exit=2000000:when="$when" "$SET" disable tw >out.txt 2>err.txt &
    pid=$!
    until grep -q "openat(.*\"$opened\"" trace.txt 2>/dev/null; do sleep 0.01; done
    mkdir tw.old
    mv "$swapped" tw.old/
    ln -s "$PWD/outside" "$swapped"
    wait "$pid"
    status=$?
    check "walk: $swapped made a link during the walk (listing $when)" "1|$line|same same" \
      "$status|$(lines)|$(same outside/b/in.nds outside.orig) $(same outside/in.nds outside.orig)"
  done
  rm -rf tw tw.old outside outside.orig
fi

# A folder that cannot be read is a line of its own where its images would
# be; the walk goes on, and the status is the worst met. Injected where
# permissions do not hold (root).
make_card
mkdir -p sd/locked
make signature sd/locked/hidden.nds 0x1000 E
locked_run() {
  if [[ $(id -u) != 0 ]]; then
    chmod 000 sd/locked
    capture "$@"
    chmod 755 sd/locked
  else
    traced strace -qq -o /dev/null -e trace=openat -e inject=openat:error=EACCES -P sd/locked "$@" \
      >out.txt 2>err.txt
    status=$?
  fi
}
if [[ $(id -u) != 0 ]] || native_strace; then
  locked_run "$INFO" sd/games/homebrew sd/locked sd/a
  check "info: an unreadable folder" "1|sd/games/homebrew/Moon.nds: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/games/homebrew/Star.DSI: enabled 0x1000 stub, room 16384 bytes | not-NDS
sd/locked: error: Permission denied
sd/a/x.NDS: enabled 0x1000 not a DLDI header | not-NDS" "$status|$(lines)"
  locked_run "$INFO" --json sd/locked
  check "info: an unreadable folder in json" '1|{"path":"sd/locked","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"room":null,"driver_span":null,"error":"Permission denied","nds":null,"title":null,"header_title":null,"game_code":null,"maker_code":null,"unit":null,"header_crc_ok":null,"banner":null,"banner_problem":null}' \
    "$status|$(lines)"
  locked_run "$SET" disable sd/a sd/locked sd/apps
  check "set: an unreadable folder" "1|sd/a/x.NDS: disabled 0x1000
sd/locked: error: Permission denied
sd/apps/tool.Srl: already disabled 0x1000" "$status|$(lines)"
  locked_run "$SET" --json enable sd/locked
  check "set: an unreadable folder in json" '1|{"path":"sd/locked","state":"error","changed":false,"offsets":[],"error":"Permission denied"}' \
    "$status|$(lines)"
  locked_run "$PATCH" -n r4.dldi sd/locked sd/games/homebrew
  check "patch: an unreadable folder" '1|sd/locked: error: Permission denied
sd/games/homebrew/Moon.nds: would patch "R4" at 0x1000
sd/games/homebrew/Star.DSI: would patch "R4" at 0x1000' "$status|$(lines)"
  locked_run "$PATCH" --json r4.dldi sd/locked
  check "patch: an unreadable folder in json" '1|{"path":"sd/locked","state":"error","driver":null,"was":null,"offset":null,"error":"Permission denied"}' \
    "$status|$(lines)"
fi

# However deep the tree, a run holds a few descriptors: one folder at a
# time is open.
if [[ -z "$RUNNER" ]]; then
  deep=deep
  for i in $(seq 1 40); do deep+=/d$i; done
  mkdir -p "$deep"
  make signature "$deep/bottom.nds" 0x1000 E
  make signature deep/top.nds 0x1000 E
  (ulimit -n 12 && "$INFO" deep >out.txt 2>err.txt)
  check "info: a deep tree within 12 descriptors" "0|$deep/bottom.nds: enabled 0x1000 not a DLDI header | not-NDS
deep/top.nds: enabled 0x1000 not a DLDI header | not-NDS|" "$?|$(lines)|$(cat err.txt)"
fi

# On a terminal, more than one image: a closing count on standard error;
# never on standard output, never with standard error elsewhere, never with
# --json, never for one image. Wine's console puts escapes of its own
# around each line.
if [[ "$RUNNER" != wine* ]]; then
  make_card
  on_tty $RUNNER "$INFO" sd >tty.raw
  check "count: info on a terminal" "0|$info_card
11 ROMs: 6 enabled, 2 disabled, 3 without DLDI" "$?|$(tr -d '\r' <tty.raw)"
  on_tty $RUNNER "$PATCH" -n r4.dldi sd >tty.raw
  check "count: patch dry run" "1|${patch_dry#*|}
11 ROMs: 2 would be patched, 3 without DLDI, 6 errors" "$?|$(tr -d '\r' <tty.raw)"
  set_run=${set_dry//would disable/disabled}
  on_tty $RUNNER "$SET" disable sd sd/a.nds >tty.raw
  check "count: set" "${set_run}
sd/a.nds: already disabled 0x1000
12 ROMs: 5 disabled, 4 already, 3 without DLDI" "$?|$(tr -d '\r' <tty.raw)"
  on_tty $RUNNER "$SET" enable sd/a.nds sd/a0.nds >tty.raw
  check "count: set enable" "3|sd/a.nds: enabled 0x1000
sd/a0.nds: neither
2 ROMs: 1 enabled, 1 without DLDI" "$?|$(tr -d '\r' <tty.raw)"
  make_card
  mkdir -p sd/locked
  if [[ $(id -u) != 0 ]] || native_strace; then
    if [[ $(id -u) != 0 ]]; then
      chmod 000 sd/locked
      on_tty $RUNNER "$INFO" "$PWD/sd/locked" sd/a.nds sd/a0.nds >tty.raw
      chmod 755 sd/locked
    else
      # strace matches the path as the call names it, and says nothing of
      # one named in full.
      traced on_tty strace -qq -o /dev/null -e trace=openat -e inject=openat:error=EACCES -P "$PWD/sd/locked" \
        "$INFO" "$PWD/sd/locked" sd/a.nds sd/a0.nds >tty.raw
    fi
    check "count: an unreadable folder" "1|$PWD/sd/locked: error: Permission denied
sd/a.nds: disabled 0x1000 not a DLDI header | not-NDS
sd/a0.nds: neither | not-NDS
2 ROMs: 1 disabled, 1 without DLDI; 1 folder could not be read" "$?|$(tr -d '\r' <tty.raw)"
  fi
  on_tty $RUNNER "$INFO" sd/a.nds sd/locked >tty.raw
  check "count: not for one image" "0|sd/a.nds: disabled 0x1000 not a DLDI header | not-NDS" "$?|$(tr -d '\r' <tty.raw)"
  on_tty $RUNNER "$INFO" --json sd/a.nds sd/a0.nds >tty.raw
  check "count: not with --json" "0|0" "$?|$(tr -d '\r' <tty.raw | grep -c ROMs)"
  on_tty bash -c '"$@" >out.txt' - $RUNNER "$INFO" sd/a.nds sd/a0.nds >tty.raw
  check "count: on standard error only" "0|2 ROMs: 1 disabled, 1 without DLDI|0" \
    "$?|$(tr -d '\r' <tty.raw)|$(grep -c ROMs out.txt)"
  on_tty bash -c '"$@" 2>err.txt' - $RUNNER "$INFO" sd/a.nds sd/a0.nds >tty.raw
  check "count: not off a terminal" "0||0" "$?|$(cat err.txt)|$(tr -d '\r' <tty.raw | grep -c ROMs)"

  # A long run shows on that terminal which image it is on and how far,
  # after half a second and at most four times a second. Each read is made
  # slow here; what the run prints on standard output stays the same.
  if native_strace; then
    start=$(date +%s%N)
    traced on_tty bash -c '"$@" >out.txt' - strace -qq -o /dev/null -e inject=read:delay_enter=120000 \
      "$SET" -n disable sd >tty.raw
    elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    tr '\r' '\n' <tty.raw | sed 's/ *$//' | grep -v '^$' >progress.txt
    draws=$(grep -c '^sigflip-set: ' progress.txt)
    check "progress: drawn, and at most four times a second" yes \
      "$([[ $draws -ge 2 && $draws -le $((elapsed_ms / 250 + 1)) ]] && echo yes || echo "$draws in $elapsed_ms ms")"
    check "progress: which image, of how many, how far" "" \
      "$(grep '^sigflip-set: ' progress.txt | grep -Ev '^sigflip-set: ([1-9]|1[01])/11 ([0-9]+% )?sd/[^ ]+$')"
    check "progress: then the count alone" "11 ROMs: 5 would be disabled, 3 already, 3 without DLDI" \
      "$(tail -n1 progress.txt)"
    check "progress: standard output as without it" "${set_dry#*|}" "$(lines)"
    # The line is taken back before each line on the same terminal.
    traced on_tty strace -qq -o /dev/null -e inject=read:delay_enter=120000 "$INFO" sd >tty.raw
    check "progress: taken back before each line" "$info_card
11 ROMs: 6 enabled, 2 disabled, 3 without DLDI" \
      "$(python3 -c '
import re, sys
text = sys.stdin.read()
# What a terminal shows: each carriage return goes back to the line start,
# where later text overwrites; trailing blanks are not seen.
out = []
for line in text.split("\n"):
    shown = ""
    for part in line.split("\r"):
        shown = part + shown[len(part):]
    out.append(shown.rstrip())
print("\n".join(o for o in out if o))' <tty.raw)"
    # A name in a wide script is cut to what fits 79 columns, as it shows,
    # so that the line never wraps and "\r" takes it back whole.
    rm -rf wide
    mkdir wide
    name=$(python3 -c 'print("\u30b2\u30fc\u30e0" * 20, end="")')
    # No signature: it is read to its end, slowly.
    truncate -s 4M "wide/$name.nds"
    make signature wide/x.nds 0x1000 E
    # And on a terminal narrower than 80 columns, the line is narrower than
    # it.
    for columns in "" 40; do
      TTY_COLUMNS=$columns traced on_tty strace -qq -o /dev/null -e inject=read:delay_enter=120000 \
        "$INFO" wide >tty.raw
      check "progress: a wide name fits the line${columns:+ of $columns columns}" yes "$(python3 -c '
import sys, unicodedata
text = sys.stdin.buffer.read().decode()
parts = [p for line in text.split("\n") for p in line.split("\r") if p.startswith("sigflip-info: ")]
width = lambda p: sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in p)
print("yes" if parts and all(width(p) < int(sys.argv[1]) for p in parts) else [width(p) for p in parts])' \
        "${columns:-80}" <tty.raw)"
    done
    rm -rf wide
  fi
fi

finish
