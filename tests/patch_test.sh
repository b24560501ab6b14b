#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of sigflip-patch, the built program run as a script runs
# it: images and a driver made here, and the two real drivers that Debian's
# desmume-cli carries, taken out of it at run time; what is refused, the
# command line, --output and --extract, and faults injected into the writes.
# Usage: patch_test.sh PATH-TO-SIGFLIP-PATCH PATH-TO-SIGFLIP-INFO
# SIGFLIP_RUNNER, when set, is the command that runs them (wine, qemu);
# SIGFLIP_DESMUME_CLI where desmume-cli is, if not in /usr/games.
PATCH=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
INFO=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
MAKE_DLDI=$(cd "$(dirname "$0")" && pwd)/make_dldi.py
source "$(dirname "$0")/test_lib.sh"

patch_() { capture "$PATCH" "$@"; }
same() { cmp -s "$1" "$2" && echo same || echo differs; }
need python3 || { finish; exit; }

# make stub FILE OFFSET ROOM-LOG2 [SIZE]: an image with the default stub at
# OFFSET reserving 2^ROOM bytes. make driver FILE FLAGS [NAME]: a driver of
# 0x400 bytes linked at 0xBF800000 in a 2 KiB space, 0x100 bytes of BSS.
# make signature FILE OFFSET FORM: just a signature (E, D, or - for none)
# in 64 KiB.
make() { python3 "$MAKE_DLDI" "$@"; }

make driver test.dldi 0x0F
make driver other.dldi 0x03 'Other driver'
make stub stub.nds 0x1000 14
cp stub.nds stub.orig

# sigflip-info on a driver file says so, with the bytes it needs; one whose
# magic number was turned off, or a stub at the start, still reads as an
# image does. The JSON is an image's, with its offset 0 and no DS header.
cp test.dldi off.dldi
printf 'KWEL' | dd of=off.dldi conv=notrunc status=none
make stub stub0.nds 0 14 0x5000
capture "$INFO" test.dldi off.dldi stub0.nds
check "sigflip-info: a driver file" '0|test.dldi: driver "Test driver" (TEST), 1280 bytes | DLDI driver file
off.dldi: disabled 0x0 driver "Test driver" (TEST), 1280 of 2048 bytes | not-NDS
stub0.nds: enabled 0x0 stub, room 16384 bytes | not-NDS|' "$status|$(cat out.txt)|$(cat err.txt)"
capture "$INFO" --json test.dldi
check "sigflip-info: a driver file in JSON" '{"path":"test.dldi","state":"enabled","offset":0,"driver":"Test driver","io_type":"TEST","stub":false,"room":2048,"driver_span":1280,"error":null,"nds":false,' \
  "$(grep -o '^.*"nds":false,' out.txt)"

# Patched, then already so (not opened for writing), as lines and JSON; the
# driver is what sigflip-info now reads there.
patch_ test.dldi stub.nds
check "patch: line" '0|stub.nds: patched "Test driver" at 0x1000|' "$status|$(cat out.txt)|$(cat err.txt)"
capture "$INFO" stub.nds
check "patch: sigflip-info reads the driver, its span and the room" 'stub.nds: enabled 0x1000 driver "Test driver" (TEST), 1280 of 16384 bytes' \
  "$(sed 's/ | .*//' out.txt)"
capture "$INFO" --json stub.orig
check "the stub's room in JSON" '"stub":true,"room":16384,"driver_span":null' \
  "$(grep -o '"stub":[a-z]*,"room":[0-9a-z]*,"driver_span":[0-9a-z]*' out.txt)"
cp stub.nds patched.nds
patch_ --json test.dldi stub.nds
check "already: json" '0|{"path":"stub.nds","state":"already","driver":"Test driver","was":"Test driver","offset":4096,"error":null}' \
  "$status|$(cat out.txt)"
# One driver replaces another, and back: the line names the one replaced.
patch_ other.dldi stub.nds
check "replace" '0|stub.nds: patched "Other driver" at 0x1000 (was "Test driver")' "$status|$(cat out.txt)"
patch_ --json test.dldi stub.nds
check "replace back: json" '0|{"path":"stub.nds","state":"patched","driver":"Test driver","was":"Other driver","offset":4096,"error":null}' \
  "$status|$(cat out.txt)"

# What is refused is told on the image's line, untouched, and the next
# image is still done; the status is 1 even when an image holds neither.
make signature disabled.nds 0x2000 D
make signature plain.nds 0x2000 -
make stub small.nds 0x1000 9
make stub odd.nds 0x1002 14
cp stub.orig fresh.nds
for f in disabled plain small odd; do cp "$f.nds" "$f.orig"; done
patch_ test.dldi disabled.nds plain.nds small.nds odd.nds missing.nds fresh.nds
check "refusals: lines, status" "1|disabled.nds: error: the DLDI signature at 0x2000 is disabled: enable it first
plain.nds: neither
small.nds: error: the driver needs 1280 bytes and the image's DLDI area has room for 512
odd.nds: error: the DLDI header at 0x1002 is not at a multiple of 4, where loaders look
missing.nds: error: No such file or directory
fresh.nds: patched \"Test driver\" at 0x1000|" "$status|$(cat out.txt)|$(cat err.txt)"
check "refusals: bytes untouched" "same same same same" \
  "$(for f in disabled plain small odd; do same "$f.nds" "$f.orig"; done | tr '\n' ' ' | sed 's/ $//')"
check "refusals: the next one done" same "$(same fresh.nds patched.nds)"
patch_ test.dldi plain.nds
check "neither alone: status 3" "3|plain.nds: neither" "$status|$(cat out.txt)"

# A driver that is not one is refused before any image is opened.
cp stub.orig untouched.nds
for driver in stub.orig missing.dldi; do
  why='not a DLDI driver: it does not begin with a DLDI header'
  [[ $driver == missing.dldi ]] && why='No such file or directory'
  patch_ "$driver" untouched.nds
  check "not a driver: $driver" "2||sigflip-patch: $driver: $why|same" \
    "$status|$(cat out.txt)|$(cat err.txt)|$(same untouched.nds stub.orig)"
done

# A driver that sigflip-info would not read back as itself, or that would
# make a second DLDI area, or whose BSS takes it past any real driver, is
# refused the same way: status 2, no image opened.
make driver noname.dldi 0x0F ''
make driver cafe.dldi 0x0F 'Café'
python3 - <<'EOF'
import struct
d = bytes(open('test.dldi', 'rb').read())
def variant(path, *changes):
    v = bytearray(d)
    for at, value in changes:
        v[at:at + len(value)] = value
    open(path, 'wb').write(v)
variant('iotype.dldi', (0x60, b'AB\0\0'))
variant('inside.dldi', (0x200, b'\xED\xA5\x8D\xBF Chishm\0\x01\x0B\x0F\x14'))
variant('insideoff.dldi', (0x3F5, b'KWEL Chishm'))
# 2.5 GiB of BSS in a space of 2^32 bytes.
variant('huge.dldi', (0x0D, b'\x20'), (0x5C, struct.pack('<I', 0x5F800000)))
# A glue word that the move to the stub's 0x02004000 makes the magic number,
# before " Chishm": no signature in the file, one once patched in.
variant('moved.dldi', (0x0D, b'\x20'), (0x0E, b'\x02'), (0x4C, struct.pack('<I', 0xBF800204)),
        (0x200, struct.pack('<I', 0x7D0D65ED) + b' Chishm'))
EOF
for case in "noname.dldi|its name is empty" "cafe.dldi|its name is not printable ASCII" \
  "iotype.dldi|its I/O type is not four printable ASCII characters" \
  "inside.dldi|it holds a second DLDI signature, at 0x200" \
  "insideoff.dldi|it holds a second DLDI signature, at 0x3f5" \
  "huge.dldi|it spans over 16 MiB with its BSS, larger than any driver"; do
  driver=${case%%|*}
  patch_ "$driver" untouched.nds
  check "not a driver: $driver" "2||sigflip-patch: $driver: not a DLDI driver: ${case#*|}|same" \
    "$status|$(cat out.txt)|$(cat err.txt)|$(same untouched.nds stub.orig)"
done
# sigflip-info calls a file a driver file only when sigflip-patch takes it;
# one whose header reads but that it refuses is said with the same reason.
capture "$INFO" inside.dldi insideoff.dldi huge.dldi
check "sigflip-info: a driver file that sigflip-patch refuses" '0|inside.dldi: driver "Test driver" (TEST) | not a DLDI driver: it holds a second DLDI signature, at 0x200
insideoff.dldi: driver "Test driver" (TEST) | not a DLDI driver: it holds a second DLDI signature, at 0x3f5
huge.dldi: driver "Test driver" (TEST) | not a DLDI driver: it spans over 16 MiB with its BSS, larger than any driver|' \
  "$status|$(cat out.txt)|$(cat err.txt)"

patch_ moved.dldi untouched.nds
check "a signature made by the move: refused, untouched" \
  "1|untouched.nds: error: the patched area would hold a second DLDI signature, at 0x1200||same" \
  "$status|$(cat out.txt)|$(cat err.txt)|$(same untouched.nds stub.orig)"

# The command line.
usage='usage: sigflip-patch [--json] [--dry-run] DRIVER IMAGE|FOLDER...
       sigflip-patch [--json] [--dry-run] --output FILE DRIVER IMAGE
       sigflip-patch [--json] [--dry-run] --extract IMAGE DRIVER'
for args in '' 'test.dldi' '--extract stub.nds' '--extract a b c' '--output x.nds test.dldi a b' \
  '--extract --output x a b'; do
  patch_ $args
  check "usage: '$args'" "2||$usage" "$status|$(cat out.txt)|$(cat err.txt)"
done
patch_ --dry test.dldi stub.nds
check "unknown option" "2||sigflip-patch: unknown option '--dry'
$usage" "$status|$(cat out.txt)|$(cat err.txt)"
patch_ test.dldi stub.nds --output
check "--output without its file" "2||sigflip-patch: option '--output' needs a value
$usage" "$status|$(cat out.txt)|$(cat err.txt)"
# An option with a value given twice: which was meant cannot be told.
for args in '--output a.nds --output b.nds' '--output=a.nds --output=b.nds' '--output a.nds --output=a.nds'; do
  patch_ $args test.dldi stub.nds
  check "repeated: '$args'" "2||sigflip-patch: option '--output' may be given only once
$usage|no" "$status|$(cat out.txt)|$(cat err.txt)|$([[ -e a.nds || -e b.nds ]] && echo yes || echo no)"
done
patch_ --help
check "help" "0|usage: sigflip-patch [--json] [--dry-run] DRIVER IMAGE|FOLDER...|" "$status|$(head -n1 out.txt)|$(cat err.txt)"
patch_ --version
check "version" "0|sigflip-patch ${SIGFLIP_VERSION:-}|" "$status|$(cat out.txt)|$(cat err.txt)"

# --output: a new file with the patched image; the image is only read, and
# a file already there is never written over.
cp stub.orig source.nds
patch_ --output copy.nds test.dldi source.nds
check "--output: line, copy, source" "0|copy.nds: patched \"Test driver\" at 0x1000|same|same" \
  "$status|$(cat out.txt)|$(same copy.nds patched.nds)|$(same source.nds stub.orig)"
printf 'mine' >kept.nds
patch_ --output kept.nds test.dldi source.nds
check "--output: an existing file is kept" "1|kept.nds: error: File exists|mine" \
  "$status|$(cat out.txt)|$(cat kept.nds)"
# Each line names the file it is about: a reason about IMAGE names IMAGE,
# and a copy that was written says so, also when IMAGE already carried the
# driver ("already" would say nothing was written). No failure leaves a
# file under either name.
for case in "nosuch.nds|1|nosuch.nds: error: No such file or directory" \
  "disabled.nds|1|disabled.nds: error: the DLDI signature at 0x2000 is disabled: enable it first" \
  "small.nds|1|small.nds: error: the driver needs 1280 bytes and the image's DLDI area has room for 512" \
  "plain.nds|3|plain.nds: neither" \
  "patched.nds|0|copy2.nds: copied \"Test driver\" at 0x1000 (the image already carried it)"; do
  image=${case%%|*}
  patch_ --output copy2.nds test.dldi "$image"
  copy=absent
  [[ -e copy2.nds ]] && copy=$(same copy2.nds patched.nds)
  check "--output of $image: line, copy" "${case#*|}|$([[ $image == patched.nds ]] && echo same || echo absent)" \
    "$status|$(cat out.txt)|$copy"
  rm -f copy2.nds
done
patch_ --json --output copy2.nds test.dldi patched.nds
check "--output of an image that already carries the driver: json" \
  '0|{"path":"copy2.nds","state":"copied","driver":"Test driver","was":"Test driver","offset":4096,"error":null}' \
  "$status|$(cat out.txt)"
rm -f copy2.nds
patch_ --json --output copy2.nds test.dldi nosuch.nds
check "--output of a missing image: json" \
  '1|{"path":"nosuch.nds","state":"error","driver":null,"was":null,"offset":null,"error":"No such file or directory"}' \
  "$status|$(cat out.txt)"
# The copy keeps the image's permission bits and its holes: a sparse image
# gives a sparse copy (Windows has neither to keep).
if [[ $RUNNER != *wine* ]]; then
  cp stub.orig private.nds
  chmod 600 private.nds
  truncate -s 64M private.nds
  patch_ --output private-copy.nds test.dldi private.nds
  check "--output: line, permissions, size" "0|private-copy.nds: patched \"Test driver\" at 0x1000|600|67108864" \
    "$status|$(cat out.txt)|$(stat -c %a private-copy.nds)|$(stat -c %s private-copy.nds)"
  if (($(stat -c %b private.nds) * 512 < 1024 * 1024)); then
    check "--output: a sparse image's copy is sparse" yes \
      "$( (($(stat -c %b private-copy.nds) <= $(stat -c %b private.nds))) && echo yes)"
  fi
  check "--output of a sparse image: the bytes" same \
    "$(cmp -s <(head -c 24576 private-copy.nds) patched.nds && cmp -s <(tail -c +24577 private-copy.nds) <(tail -c +24577 private.nds) && echo same)"
  rm -f private.nds private-copy.nds
fi

# --extract: the driver back as it was linked (with the image's room), a
# new file; a stub has none to give.
patch_ --extract patched.nds out.dldi
python3 -c 'import sys; d = bytearray(open("test.dldi", "rb").read()); d[0x0F] = 14; open("want.dldi", "wb").write(d)'
check "--extract: line, bytes" '0|patched.nds: extracted "Test driver" at 0x1000|same' \
  "$status|$(cat out.txt)|$(same out.dldi want.dldi)"
cp stub.orig again.nds
patch_ out.dldi again.nds
check "--extract: patching the extracted driver gives the same bytes" "0|same" "$status|$(same again.nds patched.nds)"
patch_ --extract patched.nds out.dldi
check "--extract: an existing file is kept" "1|patched.nds: error: the driver file: File exists|same" \
  "$status|$(cat out.txt)|$(same out.dldi want.dldi)"
patch_ --json --extract stub.orig none.dldi
check "--extract: the stub" '1|{"path":"stub.orig","state":"error","driver":null,"was":null,"offset":4096,"error":"its DLDI area carries no driver (the default stub)"}|no' \
  "$status|$(cat out.txt)|$([[ -e none.dldi ]] && echo yes || echo no)"

# The real drivers that Debian's desmume-cli carries, taken out of it by
# their header: each patched in, one replacing the other, and taken out
# again.
desmume=${SIGFLIP_DESMUME_CLI:-/usr/games/desmume-cli}
if [[ -f $desmume ]] || need "$desmume"; then
  make real "$desmume"
  check "real drivers found" "yes yes" "$([[ -f r4tf.dldi ]] && echo yes) $([[ -f mpcf.dldi ]] && echo yes)"
  capture "$INFO" r4tf.dldi mpcf.dldi
  check "sigflip-info: the real driver files" '0|r4tf.dldi: driver "R4(DS) - Revolution for DS" (R4TF), 2304 bytes | DLDI driver file
mpcf.dldi: driver "GBA Movie Player (Compact Flash)" (MPCF), 1904 bytes | DLDI driver file' "$status|$(cat out.txt)"
  cp stub.orig real.nds
  patch_ r4tf.dldi real.nds
  line="$status|$(cat out.txt)"
  cp real.nds r4.nds
  capture "$INFO" real.nds
  check "R4: patched, read back" '0|real.nds: patched "R4(DS) - Revolution for DS" at 0x1000|real.nds: enabled 0x1000 driver "R4(DS) - Revolution for DS" (R4TF), 2304 of 16384 bytes' \
    "$line|$(sed 's/ | .*//' out.txt)"
  patch_ mpcf.dldi real.nds
  check "MPCF over R4" '0|real.nds: patched "GBA Movie Player (Compact Flash)" at 0x1000 (was "R4(DS) - Revolution for DS")' \
    "$status|$(cat out.txt)"
  patch_ r4tf.dldi real.nds
  check "R4 over MPCF: the bytes of R4 alone" '0|real.nds: patched "R4(DS) - Revolution for DS" at 0x1000 (was "GBA Movie Player (Compact Flash)")|same' \
    "$status|$(cat out.txt)|$(same real.nds r4.nds)"
  for io in r4tf mpcf; do
    cp stub.orig "$io.nds"
    patch_ "$io.dldi" "$io.nds" >/dev/null
    patch_ --extract "$io.nds" "$io-out.dldi"
    python3 -c 'import sys; d = bytearray(open(sys.argv[1], "rb").read()); d[0x0F] = 14; open(sys.argv[2], "wb").write(d)' \
      "$io.dldi" "$io-want.dldi"
    cp stub.orig "$io-again.nds"
    patch_ "$io-out.dldi" "$io-again.nds"
    check "$io: extracted as it was linked, and patched in again the same" "same same" \
      "$(same "$io-out.dldi" "$io-want.dldi") $(same "$io-again.nds" "$io.nds")"
  done
fi

# Natively, as the system calls show it: an image that carries the driver
# already, or holds neither, is never opened for writing, nor is any image
# when the driver is not one; a write or a sync that fails puts the image
# back and the next image is done; a signal during the write waits for the
# image's line.
if [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  strace -qq -f -e trace=open,openat,openat2,creat -o trace.txt "$PATCH" test.dldi patched.nds plain.nds >/dev/null
  check "already, neither: nothing opened for writing" "" \
    "$(grep -E 'O_RDWR|O_WRONLY|O_CREAT|O_TRUNC|creat\(' trace.txt)"
  strace -qq -f -e trace=open,openat,openat2 -o trace.txt "$PATCH" stub.orig untouched.nds >/dev/null 2>&1
  check "not a driver: no image opened" "" "$(grep untouched.nds trace.txt)"
  for fault in pwrite64:error=ENOSPC:when=2 fsync:error=EIO:when=2; do
    for n in 1 2 3; do cp stub.orig "many$n.nds"; done
    strace -qq -o /dev/null -e inject=$fault "$PATCH" test.dldi many1.nds many2.nds many3.nds >out.txt 2>err.txt
    status=$?
    want='No space left on device'
    [[ $fault == fsync* ]] && want='Input/output error'
    check "injected $fault: lines" "1|many1.nds: patched \"Test driver\" at 0x1000
many2.nds: error: $want
many3.nds: patched \"Test driver\" at 0x1000|" "$status|$(cat out.txt)|$(cat err.txt)"
    check "injected $fault: the second as it was, the others patched" "same same same" \
      "$(same many1.nds patched.nds) $(same many2.nds stub.orig) $(same many3.nds patched.nds)"
  done
  # A file-size limit cuts a write short for real; the write of the rest
  # then says why, in place (put back) and for a copy (removed).
  cp stub.orig limited.nds
  (ulimit -f 5 && exec "$PATCH" test.dldi limited.nds) >out.txt 2>err.txt
  check "a write cut short by a size limit, in place: line, bytes" \
    "1|limited.nds: error: File too large|same" "$?|$(cat out.txt)|$(same limited.nds stub.orig)"
  before=$(ls -A)
  (ulimit -f 5 && exec "$PATCH" --output limited-copy.nds test.dldi limited.nds) >out.txt 2>err.txt
  check "a write cut short by a size limit, a copy: line, files" \
    "1|limited-copy.nds: error: File too large|$before" "$?|$(cat out.txt)|$(ls -A)"
  rm -f limited.nds

  # A copy or an extracted driver is whole or absent, whatever call fails:
  # each call that makes, writes, syncs, names or removes it fails in turn,
  # at each of its occurrences, and the run either reports it written (and
  # it is whole) or fails, leaving no file under its name nor a temporary
  # one beside it (a failure before the driver is read, even one of the
  # loader's, fails the same way).
  python3 "$MAKE_DLDI" stub big.nds 0x1000 14 $((3 * 1024 * 1024))
  cp big.nds big.orig
  "$PATCH" test.dldi big.orig >/dev/null
  "$PATCH" --extract patched.nds driver.want >/dev/null
  mkdir made
  broken=''
  for job in output extract; do
    if [[ $job == output ]]; then
      run=("$PATCH" --output made/new test.dldi big.nds) want=big.orig
    else
      run=("$PATCH" --extract patched.nds made/new) want=driver.want
    fi
    for call in openat fcntl ftruncate fchmod pwrite64 fsync close renameat2 link unlink; do
      count=$(strace -qq -e trace=$call -o trace.txt "${run[@]}" >/dev/null 2>&1; grep -c "^$call(" trace.txt)
      rm -f made/new
      for ((n = 1; n <= count; ++n)); do
        strace -qq -o /dev/null -e inject=$call:error=EIO:when=$n "${run[@]}" >out.txt 2>err.txt
        status=$?
        files=$(ls -A made | tr '\n' ' ')
        if ! { [[ $status == 0 && $files == 'new ' ]] && cmp -s made/new $want; } &&
          ! [[ $status != 0 && -z $files ]]; then
          broken+="$job $call#$n: $status [$files] $(cat out.txt);"
        fi
        rm -rf made/* made/.[!.]*
      done
    done
  done
  check "copies and drivers under each failing call: whole or absent" "" "$broken"
  # A signal that ends the run during the copy or its sync removes what was
  # written; one during the rename waits for it, and the copy is whole.
  for case in pwrite64:when=2:INT fsync:TERM renameat2:HUP; do
    sig=${case##*:}
    (strace -qq -o /dev/null -e inject=${case%:*}:signal=SIG$sig "$PATCH" --output made/new test.dldi big.nds \
      >out.txt 2>err.txt; exit $?) 2>/dev/null
    status=$?
    want=''
    [[ $case == renameat2* ]] && want=new
    check "SIG$sig at ${case%:*} of a copy: status, files" "$((128 + $(kill -l $sig)))|$want|$want" \
      "$status|$(ls -A made)|$([[ -e made/new ]] && cmp -s made/new big.orig && echo new)"
    rm -rf made/* made/.[!.]*
    (strace -qq -o /dev/null -e inject=${case%%:*}:signal=SIG$sig "$PATCH" --extract patched.nds made/new \
      >out.txt 2>err.txt; exit $?) 2>/dev/null
    status=$?
    check "SIG$sig at ${case%%:*} of an extracted driver: status, files" "$((128 + $(kill -l $sig)))|$want|$want" \
      "$status|$(ls -A made)|$([[ -e made/new ]] && cmp -s made/new driver.want && echo new)"
    rm -rf made/* made/.[!.]*
  done
  # The name is given without replacing a file that appeared there meanwhile
  # (the rename finding one, as the kernel tells it); where the system has no
  # such rename, a second link serves, with the same refusal.
  for case in "renameat2:error=EEXIST|1|made/new: error: File exists|" \
    "renameat2:error=ENOSYS|0|made/new: patched \"Test driver\" at 0x1000|new" \
    "renameat2:error=EINVAL -e inject=link:error=EEXIST|1|made/new: error: File exists|"; do
    IFS='|' read -r faults want_status want_line want_files <<<"$case"
    strace -qq -o /dev/null -e inject=$faults "$PATCH" --output made/new test.dldi big.nds >out.txt 2>err.txt
    check "--output, $faults: status, line, files" "$want_status|$want_line|$want_files|$want_files" \
      "$?|$(cat out.txt)|$(ls -A made)|$([[ -e made/new ]] && cmp -s made/new big.orig && echo new)"
    rm -rf made/* made/.[!.]*
  done
  # A temporary file that cannot be removed is named in the line.
  strace -qq -o /dev/null -e inject=pwrite64:error=ENOSPC:when=1 -e inject=unlink,unlinkat:error=EIO \
    "$PATCH" --output made/new test.dldi big.nds >out.txt 2>err.txt
  check "a copy that cannot be removed: line, files" \
    "1|made/new: error: No space left on device; the unfinished file .sigflip-PID-0.tmp beside it could not be removed: Input/output error|.sigflip-PID-0.tmp" \
    "$?|$(sed -E 's/-[0-9]+-0\.tmp/-PID-0.tmp/' out.txt)|$(ls -A made | sed -E 's/-[0-9]+-0\.tmp/-PID-0.tmp/')"
  rm -rf made big.nds big.orig driver.want

  cp stub.orig held.nds
  cp stub.orig next.nds
  (strace -qq -o /dev/null -e inject=pwrite64:signal=SIGTERM "$PATCH" test.dldi held.nds next.nds >out.txt 2>err.txt; exit $?) 2>/dev/null
  check "SIGTERM during the write: the image finished, status 143 before its line, the next untouched" \
    "143||same|same" \
    "$?|$(cat out.txt)|$(same held.nds patched.nds)|$(same next.nds stub.orig)"
fi

# A run whose line waits for a full pipe ends at once when signalled, the
# image being patched; and one that waits for the lock while a new file is
# renamed over the image's name patches the new one (whose line has no
# "was"), never the old.
if [[ -z "$RUNNER" ]]; then
  for sig in INT TERM HUP; do
    cp stub.orig game.nds
    got=$(output_waits 0 $sig game.nds patched.nds "$PATCH" test.dldi game.nds)
    check "SIG$sig while the line waits: status, what got out, the image" \
      "$((128 + $(kill -l $sig)))|||same" "$got|$(cat err.txt)|$(same game.nds patched.nds)"
    cp stub.orig game.nds
    got=$(output_waits 0 $sig copy3.nds patched.nds "$PATCH" --output copy3.nds test.dldi game.nds)
    check "SIG$sig while a copy's line waits: status, what got out, the copy" \
      "$((128 + $(kill -l $sig)))|||same" "$got|$(cat err.txt)|$(same copy3.nds patched.nds)"
    rm -f copy3.nds
  done
  if [[ -r /proc/locks ]]; then
    for job in in-place output; do
      cp stub.orig game.nds
      "$PATCH" other.dldi game.nds >/dev/null
      cp game.nds other.nds
      ln -f game.nds old.nds
      cp stub.orig new.nds
      if [[ $job == in-place ]]; then
        status=$(replaced_while_locked game.nds new.nds "$PATCH" test.dldi game.nds)
        result=game.nds
      else
        status=$(replaced_while_locked game.nds new.nds "$PATCH" --output copy3.nds test.dldi game.nds)
        result=copy3.nds
      fi
      check "$job: a file put at the name during the lock wait is the one read" \
        "0|$result: patched \"Test driver\" at 0x1000||same|same" \
        "$status|$(cat out.txt)|$(cat err.txt)|$(same $result patched.nds)|$(same old.nds other.nds)"
      rm -f copy3.nds
    done
  fi
fi

finish
