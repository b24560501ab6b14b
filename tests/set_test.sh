#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of sigflip-set, the built program run as a script runs
# it: the table of images it shares with the page's set buttons
# (set_table.txt), the images it cannot do, its command line and report,
# faults injected into its writes, and runs at once on one image.
# Usage: set_test.sh PATH-TO-SIGFLIP-SET PATH-TO-SIGFLIP-INFO PATH-TO-SIGFLIP
# SIGFLIP_RUNNER, when set, is the command that runs them (wine, qemu).
SET=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
INFO=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
SIGFLIP=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
TABLE=$(cd "$(dirname "$0")" && pwd)/set_table.txt
source "$(dirname "$0")/test_lib.sh"

set_() { capture "$SET" "$@"; }

# build FILE SIZE SIGNATURES...: SIZE zero bytes with each signature (E256,
# D512) planted, then cut to SIZE; "-" plants none.
build() {
  local file=$1 size=$2 s form
  shift 2
  head -c "$size" /dev/zero >"$file"
  for s in "$@"; do
    [[ $s == - ]] && continue
    form=$ENABLED
    [[ ${s:0:1} == D ]] && form=$DISABLED
    printf "$form" | dd of="$file" bs=1 seek="${s:1}" conv=notrunc status=none
  done
  truncate -s "$size" "$file"
}
# json_of NAME LINE: the object that goes with a line of the table.
json_of() {
  local state changed=false offsets='' rest h
  case $2 in
    neither) state=neither ;;
    already*) read -r _ state _ <<<"$2" ;;
    *)
      changed=true
      read -r state rest <<<"$2"
      for h in $rest; do offsets+=$((h)),; done
      offsets=${offsets%,}
      ;;
  esac
  printf '{"path":"%s","state":"%s","changed":%s,"offsets":[%s],"error":null}' \
    "$1" "$state" "$changed" "$offsets"
}
# info_of LINE: what sigflip-info says of the image before a run that
# printed LINE: its state and offset.
info_of() {
  local state first
  case $1 in
    neither) echo neither ;;
    already*) read -r _ state first _ <<<"$1"; echo "$state $first" ;;
    disabled*) read -r _ first _ <<<"$1"; echo "enabled $first" ;;
    enabled*) read -r _ first _ <<<"$1"; echo "disabled $first" ;;
  esac
}
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }

# The table: each image, each way, as lines and as JSON; the bytes after,
# and a second run that finds it already so. All images in one run too.
all_disable='' all_enable='' names=()
while IFS='|' read -r name size before dline dafter eline eafter; do
  [[ $name == \#* || -z $name ]] && continue
  name=$(trim "$name").nds
  size=$(trim "$size")
  names+=("$name")
  for action in disable enable; do
    if [[ $action == disable ]]; then line=$(trim "$dline"); after=$(trim "$dafter")
    else line=$(trim "$eline"); after=$(trim "$eafter"); fi
    want_status=0
    [[ $line == neither ]] && want_status=3
    build "$name" "$size" $before
    build want.nds "$size" $after
    capture "$INFO" "$name"
    check "$name: sigflip-info before $action" "$name: $(info_of "$line")" \
      "$(cut -d' ' -f1-$(($(wc -w <<<"$name") + 2)) out.txt | sed 's/ not$//; s/ stub$//; s/ |$//')"
    set_ "$action" "$name"
    check "$name, $action: run" "$want_status|$name: $line|" "$status|$(cat out.txt)|$(cat err.txt)"
    check "$name, $action: bytes" "$(hex want.nds)" "$(hex "$name")"
    # Run again, it finds the image as sigflip-info shows it now.
    capture "$INFO" want.nds
    read -r _ now at _ <out.txt
    again="already $now $at"
    [[ $now == neither ]] && again=neither
    set_ "$action" "$name"
    check "$name, $action again: nothing to do" "$want_status|$name: $again|$(hex want.nds)" \
      "$status|$(cat out.txt)|$(hex "$name")"
    build "$name" "$size" $before
    set_ --json "$action" "$name"
    check "$name, $action: json" "$want_status|$(json_of "$name" "$line")" "$status|$(cat out.txt)"
    if [[ $action == disable ]]; then all_disable+="$name: $line"$'\n'; else all_enable+="$name: $line"$'\n'; fi
  done
  build "$name" "$size" $before
  cp "$name" "$name.orig"
done <"$TABLE"
set_ disable "${names[@]}"
check "every image at once: lines in order, status 3 (some hold neither)" "3|${all_disable%$'\n'}" "$status|$(cat out.txt)"
for name in "${names[@]}"; do cp "$name.orig" "$name"; done
set_ enable "${names[@]}"
check "every image at once, enable" "3|${all_enable%$'\n'}" "$status|$(cat out.txt)"

# What cannot be done is said on the image's line, the next image is still
# done, and the status is 1 even when an image holds neither form.
build one.nds 4096 E256
build plain.nds 100 -
set_ disable missing.nds one.nds plain.nds
check "errors: lines and status" "1|missing.nds: error: No such file or directory
one.nds: disabled 0x100
plain.nds: neither|" "$status|$(cat out.txt)|$(cat err.txt)"
set_ --json enable missing.nds
check "errors: json" '1|{"path":"missing.nds","state":"error","changed":false,"offsets":[],"error":"No such file or directory"}' \
  "$status|$(cat out.txt)"
if [[ "$RUNNER" != wine* ]]; then
  # A FIFO is refused without being opened: its writer stays blocked.
  mkfifo fifo.nds
  (printf x >fifo.nds) 2>/dev/null &
  writer=$!
  set_ disable fifo.nds
  check "fifo: refused" "1|fifo.nds: error: not a regular file" "$status|$(cat out.txt)"
  sleep 0.3
  check "fifo: writer still blocked" yes "$(kill -0 $writer 2>/dev/null && echo yes || echo no)"
  kill $writer 2>/dev/null
  wait $writer 2>/dev/null
fi

# A card switched to read-only: an image already in the asked state says so
# (it is never opened for writing); one that is not cannot be written, and
# says why. As root, only a read-only mount holds a write back.
mkdir ro
build ro/already.nds 4096 D100
build ro/enabled.nds 4096 E100
cp ro/enabled.nds ro.orig
ro_reason=''
if [[ $(id -u) != 0 ]]; then
  chmod a-w ro/*.nds ro
  ro_set() { set_ "$@"; }
  ro_reason='Permission denied'
elif [[ "$RUNNER" != wine* ]] && unshare -m true 2>/dev/null; then
  # shellcheck disable=SC2016
  ro_set() {
    unshare -m sh -c 'mount --bind ro ro && mount -o remount,bind,ro ro && exec "$@"' sh \
      $RUNNER "$SET" "$@" >out.raw 2>err.raw
    status=$?
    tr -d '\r' <out.raw >out.txt
    tr -d '\r' <err.raw >err.txt
  }
  ro_reason='Read-only file system'
elif [[ "$RUNNER" != wine* ]] && chattr +i ro/already.nds ro/enabled.nds 2>/dev/null; then
  # Without mounts of its own, an immutable file is read-only to root too.
  ro_set() { set_ "$@"; }
  ro_reason='Operation not permitted'
else
  printf 'SKIP read-only cards: no read-only mount (unshare -m) or immutable file (chattr) here\n'
fi
if [[ -n $ro_reason ]]; then
  ro_set disable ro/already.nds ro/enabled.nds
  check "read-only: already, and not" "1|ro/already.nds: already disabled 0x64
ro/enabled.nds: error: $ro_reason|" "$status|$(cat out.txt)|$(cat err.txt)"
  check "read-only: bytes unchanged" "$(hex ro.orig)" "$(hex ro/enabled.nds)"
  ro_set enable ro/enabled.nds
  check "read-only: already enabled" "0|ro/enabled.nds: already enabled 0x64" "$status|$(cat out.txt)"
  chattr -i ro/already.nds ro/enabled.nds 2>/dev/null
  chmod -R u+w ro
fi

# The command line: options anywhere before "--", as sigflip-info takes them.
usage='usage: sigflip-set disable|enable [--json] [--dry-run] IMAGE|FOLDER...'
for args in '' 'disable' '--json enable' 'toggle one.nds' 'one.nds disable'; do
  set_ $args
  check "usage: '$args'" "2||$usage" "$status|$(cat out.txt)|$(cat err.txt)"
done
# An unknown option is named before the usage line.
for args in '--jso disable one.nds|--jso' '-j disable one.nds|-j' 'disable one.nds --xml --help|--xml'; do
  set_ ${args%|*}
  check "unknown option: '${args%|*}'" "2||sigflip-set: unknown option '${args#*|}'
$usage" "$status|$(cat out.txt)|$(cat err.txt)"
done
for args in --help -h 'disable one.nds --help'; do
  set_ $args
  check "help: '$args'" "0|$usage|" "$status|$(head -n1 out.txt)|$(cat err.txt)"
done
check "help: says what the statuses are" yes "$(grep -q '3 an image holds$' out.txt && echo yes)"
set_ --version
check "version" "0|sigflip-set ${SIGFLIP_VERSION:-}|" "$status|$(cat out.txt)|$(cat err.txt)"
build one.nds 4096 E256
set_ disable one.nds --json
check "an option after the images" '0|{"path":"one.nds","state":"disabled","changed":true,"offsets":[256],"error":null}' \
  "$status|$(cat out.txt)"
build ./--json 4096 D8
set_ enable -- --json
check "-- ends the options" "0|--json: enabled 0x8" "$status|$(cat out.txt)"

# Names as sigflip-info shows them: a newline keeps to one line, JSON keeps
# every byte. Windows names cannot hold these bytes.
if [[ "$RUNNER" != wine* ]]; then
  newline=$'two\nlines.nds'
  build "$newline" 4096 E256
  capture "$INFO" "$newline"
  info_name=$(cut -d: -f1 out.txt)
  set_ disable "$newline"
  check "odd name: as sigflip-info shows it" "0|$info_name: disabled 0x100" "$status|$(cat out.txt)"
  build "$newline" 4096 E256
  set_ --json disable "$newline"
  check "odd name: json" '{"path":"two\nlines.nds","state":"disabled","changed":true,"offsets":[256],"error":null}' "$(cat out.txt)"
  # C1 and bidirectional characters: as sigflip-info shows them, on a
  # terminal and off it.
  c1=$(printf 'one\302\205two.nds')
  bidi=$(printf 'x\342\200\256y.nds')
  build "$c1" 4096 D256
  build "$bidi" 4096 D256
  capture "$INFO" "$c1" "$bidi"
  want=$(sed 's/ | .*//; s/ stub$//; s/ not a DLDI header$//; s/: disabled/: already disabled/' out.txt)
  set_ disable "$c1" "$bidi"
  check "C1 and bidi names: as sigflip-info shows them" "0|$want" "$status|$(cat out.txt)"
  if need python3; then
    on_tty $RUNNER "$SET" disable "$c1" "$bidi" >tty.raw
    check "C1 and bidi names: on a terminal" "0|one?two.nds: already disabled 0x100
x?y.nds: already disabled 0x100
2 ROMs: 2 already" "$?|$(tr -d '\r' <tty.raw)"
  fi
  # U+2028 and U+2029: '?' on a terminal, escaped in JSON.
  sep=$(printf 'p\342\200\250q\342\200\251.nds')
  build "$sep" 4096 D256
  set_ --json disable "$sep"
  check "line separators: json" '0|{"path":"p\u2028q\u2029.nds","state":"disabled","changed":false,"offsets":[],"error":null}' \
    "$status|$(cat out.txt)"
  if need python3; then
    on_tty $RUNNER "$SET" disable "$sep" >tty.raw
    check "line separators: on a terminal" "0|p?q?.nds: already disabled 0x100" "$?|$(tr -d '\r' <tty.raw)"
  fi
fi
# An empty name still names something on its line.
set_ enable '' one.nds
check "an empty name" "1|'': error: No such file or directory
one.nds: enabled 0x100" "$status|$(cat out.txt)"

# The report: a reader that has gone ends the run quietly once the image
# being edited is finished, before the next one is touched (the status
# says not every image was done); a report that cannot be written at all
# is status 1, and says so.
build first.nds 70000 65534 && build first.nds 70000 E65534
build second.nds 4096 E256
cp second.nds second.orig
exec 3> >(exit 0)
wait $! 2>/dev/null || sleep 0.5
$RUNNER "$SET" disable first.nds second.nds >&3 2>err.raw
status=$?
exec 3>&-
build want.nds 70000 D65534
check "broken pipe: quiet, status 1, first image done, second untouched" \
  "1||$(hex want.nds)|$(hex second.orig)" "$status|$(tr -d '\r' <err.raw)|$(hex first.nds)|$(hex second.nds)"
if [[ -w /dev/full ]]; then
  build one.nds 4096 E256
  $RUNNER "$SET" disable one.nds >/dev/full 2>err.raw
  check "full output: status and message" "1|sigflip-set: cannot write the report: No space left on device" \
    "$?|$(tr -d '\r' <err.raw)"
fi
build one.nds 4096 E256
cp one.nds one.orig
$RUNNER "$SET" disable one.nds >&- 2>err.raw
status=$?
check "closed output: status and message" "1|sigflip-set: cannot write the report: Bad file descriptor" \
  "$status|$(tr -d '\r' <err.raw)"
# Wine gives a program started with its output closed a handle that only
# fails once written to, so there the first image is done before that.
if [[ "$RUNNER" != wine* ]]; then
  check "closed output: no image touched" "$(hex one.orig)" "$(hex one.nds)"
fi

# A disable and an enable at once on one image, many times: they take
# turns. Each line is true of what its run did, and the image ends in the
# state of the run that took the lock last. The signature sits at the end
# of a larger image so that the searches overlap.
size=$((8 * 1024 * 1024))
build race.nds $size E$((size - 11))
state=enabled
bad=0
for round in $(seq 1 ${SIGFLIP_RACE_ROUNDS:-12}); do
  $RUNNER "$SET" disable race.nds >race1.out 2>&1 &
  first=$!
  $RUNNER "$SET" enable race.nds >race2.out 2>&1
  s2=$?
  wait $first
  s1=$?
  d=$(tr -d '\r' <race1.out | cut -d' ' -f2-3)
  e=$(tr -d '\r' <race2.out | cut -d' ' -f2-3)
  # Disable first, then enable; or enable first, then disable.
  if [[ $state == enabled ]]; then
    first_d="disabled 0x7ffff5|enabled 0x7ffff5|enabled"
    first_e="disabled 0x7ffff5|already enabled|disabled"
  else
    first_d="already disabled|enabled 0x7ffff5|enabled"
    first_e="disabled 0x7ffff5|enabled 0x7ffff5|disabled"
  fi
  capture "$INFO" race.nds
  now=$(cut -d' ' -f2 out.txt)
  got="$d|$e|$now"
  if [[ "$s1$s2" != 00 || ( "$got" != "$first_d" && "$got" != "$first_e" ) ]]; then
    bad=$((bad + 1))
    printf 'round %d from %s: %s (statuses %s %s)\n' "$round" "$state" "$got" "$s1" "$s2"
  fi
  state=$now
done
check "disable and enable at once: rounds whose lines or end state were not one order" 0 "$bad"

# A lock that another program holds is waited for; on a terminal, after a
# second, each program says which image it waits for. Off a terminal it
# waits without a word (the races above).
if [[ -z "$RUNNER" ]] && need flock && need python3; then
  for program in set info sigflip; do
    build held.nds 4096 E256
    flock held.nds sleep 2.5 &
    holder=$!
    sleep 0.3
    case $program in
      set) command=("$SET" disable held.nds) want="sigflip-set: waiting for another program to release held.nds
held.nds: disabled 0x100" ;;
      info) command=("$INFO" held.nds) want="sigflip-info: waiting for another program to release held.nds
held.nds: enabled 0x100" ;;
      sigflip) command=("$SIGFLIP" held.nds) want="=== DLDI sleepmark by Tarnwell ===
Waiting for another program to release input file: held.nds
Disabling DLDI in held.nds ....done." ;;
    esac
    on_tty "${command[@]}" >tty.raw
    status=$?
    wait $holder
    check "$program waits for a held lock, and says so on a terminal" "0|$want" \
      "$status|$(tr -d '\r' <tty.raw | sed 's/ | .*//; s/ not a DLDI header$//')"
  done
fi

# A new file renamed over the image's name while the run waits for the
# lock (writing a copy, then putting it in place) is the one edited: the
# run never reports a change that the file at the name does not carry, and
# the file it first opened is left as it was.
if [[ -z "$RUNNER" && -r /proc/locks ]] && need python3; then
  BANNER='=== DLDI sleepmark by Tarnwell ==='
  for program in set sigflip info; do
    build game.nds 4096 E256
    build new.nds 4096 E512
    ln -f game.nds old.nds
    case $program in
      set) command=("$SET" disable game.nds) want='0|game.nds: disabled 0x200' ;;
      sigflip) command=("$SIGFLIP" game.nds) want="0|$BANNER
Disabling DLDI in game.nds ....done." ;;
      info) command=("$INFO" game.nds) want='0|game.nds: enabled 0x200' ;;
    esac
    build want.nds 4096 D512
    [[ $program == info ]] && build want.nds 4096 E512
    status=$(replaced_while_locked game.nds new.nds "${command[@]}")
    check "$program: a file put at the name during the lock wait is the one read and edited" \
      "$want||same|$(build old.want 4096 E256; hex old.want)" \
      "$status|$(sed 's/ | .*//; s/ not a DLDI header$//' out.txt)|$(cat err.txt)|$(cmp -s want.nds game.nds && echo same)|$(hex old.nds)"
  done
  rm -f game.nds old.nds old.want want.nds
fi

# A signal that comes while a line waits for a full pipe, the edit being on
# the disk, ends the run at once with its usual status; the line is never
# written, the image is whole, and the next image is not touched.
if [[ -z "$RUNNER" ]] && need python3; then
  BANNER='=== DLDI sleepmark by Tarnwell ==='
  build next.orig 4096 E256
  for sig in INT TERM HUP; do
    build game.nds 4096 E256
    cp next.orig next.nds
    build want.nds 4096 D256
    got=$(output_waits 0 $sig game.nds want.nds "$SET" disable game.nds next.nds)
    check "sigflip-set, SIG$sig while its line waits: status, what got out, the image, the next" \
      "$((128 + $(kill -l $sig)))|||same|same" \
      "$got|$(cat err.txt)|$(cmp -s want.nds game.nds && echo same)|$(cmp -s next.orig next.nds && echo same)"
    build game.nds 4096 E256
    # Room for the banner and the line's start, which come before the edit.
    start="$BANNER
Disabling DLDI in game.nds "
    got=$(output_waits ${#start} $sig game.nds want.nds "$SIGFLIP" game.nds)
    check "sigflip, SIG$sig while its dots wait: status, what got out, the image" \
      "$((128 + $(kill -l $sig)))|$start||same" \
      "$got|$(cat err.txt)|$(cmp -s want.nds game.nds && echo same)"
  done
  rm -f game.nds next.nds next.orig want.nds
fi

# Natively, as the system calls show it: the lock before the search and
# until after the sync; the same file opened again for writing only when it
# must change; the check right before each write; the line last.
if [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  calls() { sed -n '/^flock/,$p' "$1" | sed -E 's/  +/ /g'; }
  build traced.nds 5000 E100 E4000
  strace -qq -e trace=openat,pread64,pwrite64,fsync,flock,close,write -o trace.txt \
    "$SET" disable traced.nds >/dev/null 2>&1
  check "system calls in order" 'flock(3, LOCK_EX) = 0
openat(AT_FDCWD, "/proc/self/fd/3", O_RDWR|O_NOCTTY|O_CLOEXEC) = 4
pread64(4, "\355\245\215\277 Chishm", 11, 100) = 11
pwrite64(4, "KWEL", 4, 100) = 4
fsync(4) = 0
pread64(4, "\355\245\215\277 Chishm", 11, 4000) = 11
pwrite64(4, "KWEL", 4, 4000) = 4
fsync(4) = 0
close(4) = 0
close(3) = 0
write(1, "traced.nds: disabled 0x64 0xfa0\n", 32) = 32' "$(calls trace.txt)"
  # Images already so, or holding neither, are never opened for writing.
  build already.nds 4096 D100
  strace -qq -f -e trace=open,openat,openat2,creat -o trace.txt "$SET" disable already.nds plain.nds >/dev/null
  check "already, neither: nothing opened for writing" "" \
    "$(grep -E 'O_RDWR|O_WRONLY|O_CREAT|O_TRUNC|creat\(' trace.txt)"
  # Where flock is missing, the record lock still makes sigflip-set wait for
  # a sigflip run that holds it: the first one's write is held back until
  # the second is surely waiting.
  build norace.nds 5000 E100
  cp norace.nds norace.orig
  strace -qq -o /dev/null -e inject=flock:error=ENOLCK -e inject=pwrite64:delay_enter=400000 \
    "$SIGFLIP" norace.nds >race1.out 2>&1 &
  first=$!
  sleep 0.15
  strace -qq -o /dev/null -e inject=flock:error=ENOLCK "$SET" enable norace.nds >race2.out 2>&1
  s2=$?
  wait $first
  check "no flock: sigflip-set waits for sigflip" "0 0|norace.nds: enabled 0x64|$(hex norace.orig)" \
    "$? $s2|$(cat race2.out)|$(hex norace.nds)"
  # Without flock (or where, as on NFS, an exclusive one needs a descriptor
  # open for writing), a run that will write takes the exclusive record lock
  # before its first write and reads the image again under it: a second
  # disable that starts while the first one writes waits, and finds it done.
  build want.nds 300000 D512 D262656
  for no_flock in flock:error=ENOLCK flock:error=EBADF; do
    build nested.nds 300000 E512 E262656
    strace -qq -o /dev/null -e inject=$no_flock -e inject=pwrite64:delay_enter=400000:when=1 \
      "$SET" disable nested.nds >race1.out 2>&1 &
    first=$!
    sleep 0.15
    strace -qq -o /dev/null -e inject=$no_flock "$SET" disable nested.nds >race2.out 2>&1
    s2=$?
    wait $first
    s1=$?
    check "$no_flock: two disables take turns" "0 0|nested.nds: disabled 0x200 0x40200|nested.nds: already disabled 0x200|same" \
      "$s1 $s2|$(cat race1.out)|$(cat race2.out)|$(cmp -s want.nds nested.nds && echo same)"
  done
  # An image already so is still never opened for writing there.
  build one.nds 4096 E256
  strace -qq -f -e trace=openat,flock -e inject=flock:error=EBADF -o trace.txt "$SET" disable already.nds one.nds >out.txt 2>err.txt
  check "no exclusive flock to a reader: lines, one opened for writing" "0|already.nds: already disabled 0x64
one.nds: disabled 0x100||1" "$?|$(cat out.txt)|$(cat err.txt)|$(grep -c O_RDWR trace.txt)"

  # A signal between the edits of one image waits until the image is
  # finished, then ends the run with its usual status before the image's
  # line; the next image is not touched.
  build after.nds 4096 E256
  cp after.nds after.orig
  for sig in INT TERM HUP; do
    build nested.nds 300000 E512 E262656
    (strace -qq -o /dev/null -e inject=fsync:signal=SIG$sig:when=1 "$SET" disable nested.nds after.nds >out.txt 2>err.txt; exit $?) 2>/dev/null
    status=$?
    check "SIG$sig between two edits" "$((128 + $(kill -l $sig)))|||same|$(hex after.orig)" \
      "$status|$(cat out.txt)|$(cat err.txt)|$(cmp -s want.nds nested.nds && echo same)|$(hex after.nds)"
  done

  # Every write after the first fails, so the first cannot be put back: the
  # line and the JSON say what the image holds now.
  build nested.nds 300000 E512 E262656
  build want.nds 300000 D512 E262656
  strace -qq -o /dev/null -e inject=pwrite64:error=ENOSPC:when=2+ "$SET" disable nested.nds >out.txt 2>err.txt
  check "first edit not put back: line" "1|nested.nds: error: No space left on device; putting back what was written failed too; it is not as it was: now enabled 0x40200, with 0x200 written|same" \
    "$?|$(cat out.txt)|$(cmp -s want.nds nested.nds && echo same)"
  build nested.nds 300000 E512 E262656
  strace -qq -o /dev/null -e inject=pwrite64:error=ENOSPC:when=2+ "$SET" --json disable nested.nds >out.txt 2>err.txt
  check "first edit not put back: json" '1|{"path":"nested.nds","state":"enabled","changed":true,"offsets":[512],"error":"No space left on device; putting back what was written failed too"}' \
    "$?|$(cat out.txt)"

  # A write or a sync that fails on the second of two signatures: the first
  # is put back, and the line says why. A file-size limit at 4 KiB cuts the
  # second write short for real; the write of the rest tells why.
  for fault in pwrite64:error=ENOSPC:when=2 size-limit fsync:error=EIO:when=2; do
    build injected.nds 5000 E100 E4094
    cp injected.nds injected.orig
    if [[ $fault == size-limit ]]; then
      (ulimit -f 4 && exec "$SET" disable injected.nds next.nds) >out.txt 2>err.txt
    else
      strace -qq -o /dev/null -e inject=$fault "$SET" disable injected.nds next.nds >out.txt 2>err.txt
    fi
    status=$?
    want='No space left on device'
    [[ $fault == size-limit ]] && want='File too large'
    [[ $fault == fsync* ]] && want='Input/output error'
    check "injected $fault: run" "1|injected.nds: error: $want
next.nds: error: No such file or directory|" "$status|$(cat out.txt)|$(cat err.txt)"
    check "injected $fault: bytes as they were" "$(hex injected.orig)" "$(hex injected.nds)"
  done
fi

finish
