#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests: the built sigflip run as a separate process, as a user or
# a script runs it. Usage: cli_test.sh PATH-TO-SIGFLIP
# SIGFLIP_RUNNER, when set, is the command that runs it (wine for the .exe).
SIGFLIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source "$(dirname "$0")/test_lib.sh"

BANNER='=== DLDI sleepmark by Tarnwell ==='

sigflip() { capture "$SIGFLIP" "$@"; }

check_run() {  # check_run NAME STATUS STDOUT STDERR (printf formats, no path)
  check "$1: status" "$2" "$status"
  check "$1: stdout" "$(printf "$3")" "$(cat out.txt; echo x)"
  check "$1: stderr" "$(printf "$4")" "$(cat err.txt; echo x)"
}

# image FILE SIZE OFFSET [FORM]: SIZE zero bytes with a signature at OFFSET.
image() {
  head -c "$2" /dev/zero >"$1"
  printf "${4:-$ENABLED}" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none
}
# The image as it must be after one toggle of the signature at OFFSET.
toggled_hex() {  # toggled_hex FILE OFFSET
  local h
  h=$(hex "$1")
  printf '%s%s%s' "${h:0:$(($2 * 2))}" 4b57454c "${h:$(($2 * 2 + 8))}"
}


# Wrong argument counts; -1 is 255 to a POSIX shell.
sigflip
check_run "no argument" 255 "$BANNER\nUSAGE   :  sigflip ROMFILE\n\nx" "x"
sigflip a.nds b.nds
check_run "two arguments" 255 "$BANNER\nUSAGE   :  sigflip ROMFILE\n\nx" "x"

# A missing file is reported under its name and never created.
sigflip 'no such %s %n.nds'
check_run "missing file" 1 "$BANNER\nx" \
  "ERROR: Failed to open input file: no such %%s %%n.nds\nx"
check "missing file: not created" "absent" "$([[ -e 'no such %s %n.nds' ]] && echo present || echo absent)"

# A directory is not an image.
mkdir folder.nds
sigflip folder.nds
check_run "directory" 1 "$BANNER\nx" "ERROR: Failed to open input file: folder.nds\nx"

# Round trip through a path with spaces and percent signs.
name='My ROM 100% %s.nds'
{ head -c 512 /dev/zero; printf "$ENABLED"; head -c 512 /dev/zero; } >"$name"
cp "$name" original.nds
sigflip "$name"
check "disable: status" 0 "$status"
check "disable: stdout" "$BANNER
Disabling DLDI in $name ....done." "$(cat out.txt)"
check "disable: stderr" "" "$(cat err.txt)"
check "disable: bytes" "$(hex original.nds | sed 's/eda58dbf/4b57454c/')" "$(hex "$name")"
sigflip "$name"
check "enable: status" 0 "$status"
check "enable: stdout" "$BANNER
Enabling DLDI in $name ....done." "$(cat out.txt)"
check "enable: bytes" "$(hex original.nds)" "$(hex "$name")"

# Names outside any ANSI code page open, toggle and print as UTF-8.
for name in '日本語 ROM.nds' 'café.nds'; do
  { head -c 300 /dev/urandom | tr -d '\355K'; printf "$DISABLED"; head -c 7 /dev/zero; } >"$name"
  cp "$name" unicode.orig
  sigflip "$name"
  check "$name: enable" "0|$BANNER
Enabling DLDI in $name ....done.|" "$status|$(cat out.txt)|$(cat err.txt)"
  check "$name: bytes" "$(hex unicode.orig | sed 's/4b57454c/eda58dbf/')" "$(hex "$name")"
done

# No signature: reported, status 2, image untouched.
{ head -c 100 /dev/zero; printf '\xED\xA5\x8D\xBF Chish'; head -c 100 /dev/zero; } >plain.nds
cp plain.nds plain.orig
sigflip plain.nds
check_run "no signature" 2 "$BANNER\nx" "ERROR: You shouldn't see this. :) \nx"
check "no signature: bytes" "$(hex plain.orig)" "$(hex plain.nds)"
: >empty.nds
sigflip empty.nds
check_run "empty file" 2 "$BANNER\nx" "ERROR: You shouldn't see this. :) \nx"

if [[ "$RUNNER" != wine* ]]; then
  # A FIFO is refused without being opened: a peer blocked on it, writer or
  # reader, stays blocked.
  mkfifo pipe.nds
  for peer in writer reader; do
    if [[ $peer == writer ]]; then
      (printf x >pipe.nds) 2>/dev/null &
    else
      (cat pipe.nds >/dev/null) &
    fi
    pid=$!
    sigflip pipe.nds
    check_run "fifo, blocked $peer" 1 "$BANNER\nx" "ERROR: Failed to open input file: pipe.nds\nx"
    sleep 0.3
    check "fifo: $peer still blocked" yes "$(kill -0 $pid 2>/dev/null && echo yes || echo no)"
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
  done

  # A file-size limit at or inside the four bytes: an error, not a kill, and
  # whatever landed is put back.
  if need prlimit; then
    for limit in 8190 8192 8193; do
      image limited.nds 12000 8190
      cp limited.nds limited.orig
      prlimit --fsize=$limit $RUNNER "$SIGFLIP" limited.nds >out.raw 2>err.raw
      status=$?
      tr -d '\r' <out.raw >out.txt
      tr -d '\r' <err.raw >err.txt
      check_run "file-size limit $limit" 1 "$BANNER\nDisabling DLDI in limited.nds \nx" \
        "ERROR: Failed to write input file: limited.nds\nx"
      check "file-size limit $limit: bytes" "$(hex limited.orig)" "$(hex limited.nds)"
    done
  fi
fi

# Closed standard streams: the image never takes their place, and a run
# without a place to print still toggles exactly, twice back to the start.
# The signature straddles a page boundary, where a buffered write splits.
for closed in '>&-' '2>&-' '<&-' '>&- 2>&-' '<&- >&- 2>&-'; do
  # Wine itself cannot start a program with both stdin and stdout closed.
  [[ "$RUNNER" == wine* && "$closed" == '<&- >&-'* ]] && continue
  image closed.nds 16384 4094
  cp closed.nds closed.orig
  want=$(toggled_hex closed.nds 4094)
  eval "\$RUNNER \"\$SIGFLIP\" closed.nds >out.raw $closed" 2>err.raw
  status=$?
  check "closed $closed: status" 0 "$status"
  check "closed $closed: bytes" "$want" "$(hex closed.nds)"
  eval "\$RUNNER \"\$SIGFLIP\" closed.nds >out.raw $closed" 2>err.raw
  check "closed $closed: second run" "0|$(hex closed.orig)" "$?|$(hex closed.nds)"
done

# Standard output is a pipe whose reader has gone: no SIGPIPE ends the run,
# the status tells what happened to the image, and nothing is half-written.
image broken.nds 70000 65534
want=$(toggled_hex broken.nds 65534)
exec 3> >(exit 0)
wait $! 2>/dev/null || sleep 0.5
$RUNNER "$SIGFLIP" broken.nds >&3 2>err.raw
status=$?
exec 3>&-
check "broken pipe: status" 0 "$status"
check "broken pipe: stderr" "" "$(tr -d '\r' <err.raw)"
check "broken pipe: bytes" "$want" "$(hex broken.nds)"

# Two runs at once end as two runs one after the other: one disables, the
# other enables, and the image is back as it was. The signature sits at the
# end of a larger image so that the searches overlap.
image race.nds $((8 * 1024 * 1024)) $((8 * 1024 * 1024 - 11))
race_orig=$(cksum <race.nds)
lost=0
for round in $(seq 1 ${SIGFLIP_RACE_ROUNDS:-12}); do
  $RUNNER "$SIGFLIP" race.nds >race1.out 2>&1 &
  first=$!
  $RUNNER "$SIGFLIP" race.nds >race2.out 2>&1
  s2=$?
  wait $first
  s1=$?
  actions=$(cat race1.out race2.out | tr -d '\r' | grep -o 'abling DLDI' | wc -l)
  [[ "$s1$s2" == 00 && $actions == 2 && "$(cksum <race.nds)" == "$race_orig" ]] || lost=$((lost + 1))
done
check "concurrent runs: rounds that lost a toggle" 0 "$lost"

# The order the guarantees rest on, as the system calls show it: the lock
# before any read, the check right before one four-byte write, the sync
# before the dots (a paused terminal may hold them, not the image), and
# "done." last. Then failures injected into those calls.
if [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; then
  # LeakSanitizer cannot run under a tracer.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  # The image's descriptor number is the system's business; call it FD.
  calls() { sed -n '/^flock/,$p' "$1" | sed -E 's/  +/ /g; s/\(([3-9]|[1-9][0-9]+)([,)])/(FD\2/'; }
  image traced.nds 5000 4094
  strace -qq -e trace=pread64,pwrite64,fsync,flock,close,write -o trace.txt \
    "$SIGFLIP" traced.nds >/dev/null 2>&1
  check "system calls in order" 'flock(FD, LOCK_EX) = 0
write(1, "Disabling DLDI in traced.nds ", 29) = 29
pread64(FD, "\355\245\215\277 Chishm", 11, 4094) = 11
pwrite64(FD, "KWEL", 4, 4094) = 4
fsync(FD) = 0
write(1, ".", 1) = 1
write(1, ".", 1) = 1
write(1, ".", 1) = 1
write(1, ".", 1) = 1
close(FD) = 0
write(1, "done.\n", 6) = 6' "$(calls trace.txt)"
  # One read of the image looks for both forms.
  head -c $((3 * 1024 * 1024 + 5)) /dev/zero >unread.nds
  strace -qq -e trace=read,flock -o trace.txt "$SIGFLIP" unread.nds >/dev/null 2>&1
  check "neither form: bytes read" $((3 * 1024 * 1024 + 5)) \
    "$(calls trace.txt | awk -F' = ' '/^read\(FD,/ {n += $NF} END {print n + 0}')"
  # A file-size limit at 4 KiB cuts the write short for real (two of its
  # four bytes land): the write of the rest then fails, and both are put
  # back.
  for fault in pwrite64:error=ENOSPC size-limit fsync:error=EIO; do
    image injected.nds 5000 4094
    cp injected.nds injected.orig
    if [[ $fault == size-limit ]]; then
      (ulimit -f 4 && exec "$SIGFLIP" injected.nds) >out.txt 2>err.txt
    else
      strace -qq -o /dev/null -e inject=$fault "$SIGFLIP" injected.nds >out.txt 2>err.txt
    fi
    status=$?
    check "injected $fault: run" \
      "1|$BANNER
Disabling DLDI in injected.nds 
x|ERROR: Failed to write input file: injected.nds" \
      "$status|$(cat out.txt; echo x)|$(cat err.txt)"
    check "injected $fault: bytes" "$(hex injected.orig)" "$(hex injected.nds)"
  done
  # A lock that fails, at once or interrupted on every try, is told as the
  # lock's failure, before anything is read.
  for fault in flock:error=EIO flock:error=EINTR; do
    image injected.nds 5000 4094
    cp injected.nds injected.orig
    strace -qq -o trace.txt -e trace=flock,read -P "$PWD/injected.nds" -e inject=$fault \
      "$SIGFLIP" injected.nds >out.txt 2>err.txt
    status=$?
    check "injected $fault: run" \
      "1|$BANNER|ERROR: Failed to lock input file: injected.nds|0|$(hex injected.orig)" \
      "$status|$(cat out.txt)|$(cat err.txt)|$(grep -c '^read' trace.txt)|$(hex injected.nds)"
  done
  # A close that fails after a good sync takes nothing back: the toggle is
  # on the disk, so the run is a success, both ways.
  for fault in close:error=EIO close:error=EINTR close:error=ENOSPC; do
    image injected.nds 5000 4094
    cp injected.nds injected.orig
    for action in Disabling Enabling; do
      strace -qq -o trace.txt -P "$PWD/injected.nds" -e trace=close -e inject=$fault \
        "$SIGFLIP" injected.nds >out.txt 2>err.txt
      check "injected $fault, $action: run" "0|$action DLDI in injected.nds ....done.||1" \
        "$?|$(tail -n1 out.txt)|$(cat err.txt)|$(grep '^close' trace.txt | tail -n1 | grep -c INJECTED)"
    done
    check "injected $fault: bytes after two runs" "$(hex injected.orig)" "$(hex injected.nds)"
  done

  # Where flock is missing, a record lock still makes two runs take turns:
  # the first one's write is held back until the second is surely waiting.
  image norace.nds 5000 4094
  cp norace.nds norace.orig
  strace -qq -o /dev/null -e inject=flock:error=ENOLCK -e inject=pwrite64:delay_enter=400000 \
    "$SIGFLIP" norace.nds >race1.out 2>&1 &
  first=$!
  sleep 0.15
  strace -qq -o /dev/null -e inject=flock:error=ENOLCK "$SIGFLIP" norace.nds >race2.out 2>&1
  s2=$?
  wait $first
  check "no flock, overlapping runs" "0 0 Disabling Enabling|$(hex norace.orig)" \
    "$? $s2 $(cat race1.out race2.out | grep -o '[A-Z][a-z]*abling' | tr '\n' ' ' | sed 's/ $//')|$(hex norace.nds)"

  # A signal that comes between the write and its sync waits for the sync,
  # and then ends the run as it would have, before the dots.
  image held.nds 5000 4094
  (strace -qq -o /dev/null -e inject=pwrite64:signal=SIGINT "$SIGFLIP" held.nds >out.txt 2>err.txt; exit $?) 2>/dev/null
  check "SIGINT during the write: synced, then status 130" "130|$BANNER
Disabling DLDI in held.nds ||KWEL" "$?|$(cat out.txt)|$(cat err.txt)|$(dd if=held.nds bs=1 skip=4094 count=4 status=none)"

  # A FIFO put in the image's place while the first call on its name is held
  # is never opened: its writer stays blocked, and the status tells the
  # truth about the real image, which was moved aside.
  image swapped.nds 5000 100
  cp swapped.nds swapped.orig
  want=$(toggled_hex swapped.nds 100)
  strace -qq -o /dev/null -P swapped.nds -e inject=%file:delay_exit=600000 \
    "$SIGFLIP" swapped.nds >out.txt 2>err.txt &
  run=$!
  sleep 0.2
  mv swapped.nds real.nds
  mkfifo swapped.nds
  (printf x >swapped.nds) 2>/dev/null &
  writer=$!
  wait $run
  status=$?
  sleep 0.3
  check "fifo swapped in: writer still blocked" yes "$(kill -0 $writer 2>/dev/null && echo yes || echo no)"
  kill $writer 2>/dev/null
  wait $writer 2>/dev/null
  if [[ $status == 0 ]]; then
    check "fifo swapped in: the real image toggled" "$want" "$(hex real.nds)"
  else
    check "fifo swapped in: the real image unchanged" "$(hex swapped.orig)" "$(hex real.nds)"
  fi
  rm -f swapped.nds real.nds

  # Without /proc (some containers and chroots) the image is opened a second
  # time by its name: a FIFO there from the start is still refused unopened,
  # as the O_PATH look shows what it is, and one swapped in at that moment
  # is refused once opened, with the status telling the truth.
  # (A sanitizer's runtime needs /proc itself: such a build, which cannot
  # even print its usage line cleanly there, skips these.)
  no_proc() { unshare -m sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "$@"; }
  if [[ $(id -u) == 0 ]] && need unshare && unshare -m true 2>/dev/null &&
     { no_proc "$SIGFLIP" >/dev/null 2>probe.txt; [[ $? == 255 && ! -s probe.txt ]]; }; then
    image noproc.nds 5000 100
    want=$(toggled_hex noproc.nds 100)
    no_proc "$SIGFLIP" noproc.nds >out.txt 2>err.txt
    check "no /proc: toggled" "0|$BANNER
Disabling DLDI in noproc.nds ....done.||$want" "$?|$(cat out.txt)|$(cat err.txt)|$(hex noproc.nds)"
    mkfifo noproc.fifo
    (printf x >noproc.fifo) 2>/dev/null &
    writer=$!
    no_proc "$SIGFLIP" noproc.fifo >out.txt 2>err.txt
    status=$?
    sleep 0.3
    check "no /proc: fifo refused, writer still blocked" "1|ERROR: Failed to open input file: noproc.fifo|yes" \
      "$status|$(cat err.txt)|$(kill -0 $writer 2>/dev/null && echo yes || echo no)"
    kill $writer 2>/dev/null
    wait $writer 2>/dev/null
    image swapped.nds 5000 100
    cp swapped.nds swapped.orig
    no_proc strace -qq -o /dev/null -P swapped.nds -e inject=%file:delay_exit=600000 \
      "$SIGFLIP" swapped.nds >out.txt 2>err.txt &
    run=$!
    sleep 0.2
    mv swapped.nds real.nds
    mkfifo swapped.nds
    wait $run
    status=$?
    check "no /proc, fifo swapped in: refused, real image unchanged" \
      "1|ERROR: Failed to open input file: swapped.nds|$(hex swapped.orig)" \
      "$status|$(grep -v '^strace:' err.txt)|$(hex real.nds)"
    rm -f swapped.nds real.nds noproc.fifo
  fi
fi

# A name's control bytes never reach a terminal as they are (each shows as
# '?', as ls shows them), and reach a pipe exactly, for scripts.
if [[ "$RUNNER" != wine* ]] && need python3; then
  name=$(printf 'evil\033[2K\rdone.\033]0;title\007\302\233x\377.nds')
  image "$name" 300 20
  on_tty $RUNNER "$SIGFLIP" "$name" >tty.raw
  check "terminal: control bytes shown as ?" "0|$BANNER
Disabling DLDI in evil?[2K?done.?]0;title??x?.nds ....done." "$?|$(tr -d '\r' <tty.raw)"
  on_tty $RUNNER "$SIGFLIP" "missing $name" >tty.raw
  check "terminal: error line" "1|$BANNER
ERROR: Failed to open input file: missing evil?[2K?done.?]0;title??x?.nds" "$?|$(tr -d '\r' <tty.raw)"
  sigflip "$name"
  check "pipe: the name's bytes exactly" "$(printf '%s\nEnabling DLDI in %s ....done.\n' "$BANNER" "$name" | od -An -tx1)" \
    "$(od -An -tx1 <out.raw)"
  rm -f "$name"
  # Bidirectional format characters would reorder the line once laid out:
  # U+202E makes an error line read as a success. On a terminal each is a
  # '?'; to a pipe the bytes go exactly.
  name=$(printf '\342\200\256.enod.... sdn.emag ni IDLD gnilbasiD\342\201\246\342\200\217\330\234.nds')
  on_tty $RUNNER "$SIGFLIP" "$name" >tty.raw
  check "terminal: bidirectional characters shown as ?" "1|$BANNER
ERROR: Failed to open input file: ?.enod.... sdn.emag ni IDLD gnilbasiD???.nds" "$?|$(tr -d '\r' <tty.raw)"
  sigflip "$name"
  check "pipe: bidirectional characters exactly" "$(printf 'ERROR: Failed to open input file: %s\n' "$name" | od -An -tx1)" \
    "$(od -An -tx1 <err.raw)"
fi

# A sparse image past 4 GiB: the signature is found and toggled at its true
# offset, and the length stays the same.
offset=$((4 * 1024 * 1024 * 1024 + 12345))
if truncate -s $((offset + 4096)) big.nds 2>/dev/null; then
  printf "$ENABLED" | dd of=big.nds bs=1 seek=$offset conv=notrunc status=none
  sigflip big.nds
  check "big: status" 0 "$status"
  check "big: bytes" "4b57454c204368" \
    "$(dd if=big.nds bs=1 skip=$offset count=7 status=none | od -An -tx1 | tr -d ' \n')"
  check "big: length" $((offset + 4096)) "$(stat -c %s big.nds)"
  rm -f big.nds
fi

finish
