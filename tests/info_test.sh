#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end tests of sigflip-info, the built program run as a script runs
# it, held to what sigflip itself does to copies of the same images.
# Usage: info_test.sh PATH-TO-SIGFLIP-INFO PATH-TO-SIGFLIP
# SIGFLIP_RUNNER, when set, is the command that runs them (wine, qemu).
INFO=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
TEST_SOURCE=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
SIGFLIP=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source "$(dirname "$0")/test_lib.sh"

# The tables above the DS images' own are compared without the part that
# an image with no DS header adds to its line and its object, and that an
# error gives its object: that part is checked on its own, with the images'
# own header and banner, further down.
NOT_NDS=' | not-NDS'
NOT_NDS_JSON=',"nds":false,"title":null,"header_title":null,"game_code":null,"maker_code":null,"unit":null,"header_crc_ok":null,"banner":null,"banner_problem":null'
UNREAD_JSON=${NOT_NDS_JSON/false/null}
# The room and span of these images' headers (2^15 bytes, sections all 0)
# are checked on their own too, with the images patched by sigflip-patch
# (patch_test.sh).
ROOM=', room 32768 bytes'
SPAN=', 0 of 32768 bytes'
ROOM_JSON=',"room":32768,"driver_span":\(null\|0\)'
NO_ROOM_JSON=',"room":null,"driver_span":null'
today() {
  sed -e "s/$NOT_NDS\$//" -e "s/$NOT_NDS_JSON}\$/}/" -e "s/$UNREAD_JSON}\$/}/" \
    -e "s/ stub$ROOM/ stub/" -e "s/)$SPAN/)/" -e "s/$ROOM_JSON//" -e "s/$NO_ROOM_JSON//"
}
info() { capture "$INFO" "$@"; today <out.txt >today.txt && mv today.txt out.txt; }

put() { dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
# image FILE SIZE OFFSET FORM [NAME TYPE [VERSION]]: SIZE zero bytes, with a
# signature at OFFSET and, given a NAME, the DLDI header after it.
image() {
  head -c "$2" /dev/zero >"$1"
  printf "$4" | put "$1" "$3"
  [[ $# -ge 6 ]] || return 0
  printf "\\$(printf %03o "${7:-1}")\\016\\017\\017" | put "$1" $(($3 + 12))
  printf '%s' "$5" | put "$1" $(($3 + 16))
  printf '%s' "$6" | put "$1" $(($3 + 96))
  printf '\043\000\000\000' | put "$1" $(($3 + 100))
  truncate -s "$2" "$1"  # a header past the end is cut short
}

STUB='Default (No interface)'
image stub.nds 4096 256 "$ENABLED" "$STUB" DLDI
image driver.nds 20000 8192 "$DISABLED" 'R4(DS) - Revolution for DS' R4TF
image both.nds 4096 512 "$ENABLED" 'M3 "Real" \ SD' M3SD
printf "$DISABLED" | put both.nds 100
image plain.nds 3000 0 '\xED\xA5\x8D\xBF Chish'
: >empty.nds
image cut.nds 300 250 "$ENABLED" "$STUB" DLDI
image badversion.nds 4096 256 "$DISABLED" "$STUB" DLDI 2
image bare.nds 4096 1000 "$ENABLED"

# One line each, in the order given; status 0 when every image was read.
names=(stub.nds driver.nds both.nds plain.nds empty.nds cut.nds badversion.nds bare.nds)
sums_before=$(cksum "${names[@]}")
info "${names[@]}"
check "lines: status" 0 "$status"
check "lines" 'stub.nds: enabled 0x100 stub
driver.nds: disabled 0x2000 driver "R4(DS) - Revolution for DS" (R4TF)
both.nds: enabled 0x200 driver "M3 \"Real\" \\ SD" (M3SD)
plain.nds: neither
empty.nds: neither
cut.nds: enabled 0xfa not a DLDI header
badversion.nds: disabled 0x100 not a DLDI header
bare.nds: enabled 0x3e8 not a DLDI header' "$(cat out.txt)"
check "lines: stderr" "" "$(cat err.txt)"

info --json "${names[@]}"
check "json: status" 0 "$status"
check "json" '{"path":"stub.nds","state":"enabled","offset":256,"driver":"Default (No interface)","io_type":"DLDI","stub":true,"error":null}
{"path":"driver.nds","state":"disabled","offset":8192,"driver":"R4(DS) - Revolution for DS","io_type":"R4TF","stub":false,"error":null}
{"path":"both.nds","state":"enabled","offset":512,"driver":"M3 \"Real\" \\ SD","io_type":"M3SD","stub":false,"error":null}
{"path":"plain.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}
{"path":"empty.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}
{"path":"cut.nds","state":"enabled","offset":250,"driver":null,"io_type":null,"stub":false,"error":null}
{"path":"badversion.nds","state":"disabled","offset":256,"driver":null,"io_type":null,"stub":false,"error":null}
{"path":"bare.nds","state":"enabled","offset":1000,"driver":null,"io_type":null,"stub":false,"error":null}' "$(cat out.txt)"
check "no image changed" "$sums_before" "$(cksum "${names[@]}")"

# What sigflip does to a copy: the same state, at the same offset.
for name in "${names[@]}"; do
  cp "$name" copy.nds
  $RUNNER "$SIGFLIP" copy.nds >flip.out 2>/dev/null
  action=$(tr -d '\r' <flip.out | grep -o '^[A-Z][a-z]*abling' || echo neither)
  at=$(cmp -l "$name" copy.nds | awk 'NR == 1 {print $1 - 1}')
  info "$name"
  want="$name: neither"
  [[ $action == Disabling ]] && want="$name: enabled $(printf '0x%x' "$at")"
  [[ $action == Enabling ]] && want="$name: disabled $(printf '0x%x' "$at")"
  check "$name: as sigflip finds it" "$want" "$(cut -c1-${#want} out.txt)"
done

# Images that cannot be read are reported on their line, the others still
# are, and the status is 1.
# (A folder is walked for its images: walk_test.sh.)
errors=(missing.nds missing/in.nds)
want_lines='missing.nds: error: No such file or directory
missing/in.nds: error: No such file or directory'
want_json='{"path":"missing.nds","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"error":"No such file or directory"}
{"path":"missing/in.nds","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"error":"No such file or directory"}'
if [[ "$RUNNER" != wine* ]]; then
  # A FIFO is refused without being opened: its writer stays blocked.
  mkfifo fifo.nds
  (printf x >fifo.nds) 2>/dev/null &
  writer=$!
  errors+=(fifo.nds)
  want_lines+=$'\nfifo.nds: error: not a regular file'
  want_json+=$'\n{"path":"fifo.nds","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"error":"not a regular file"}'
fi
if [[ $(id -u) != 0 ]]; then
  image locked.nds 100 0 "$ENABLED"
  chmod 000 locked.nds
  errors+=(locked.nds)
  want_lines+=$'\nlocked.nds: error: Permission denied'
  want_json+=$'\n{"path":"locked.nds","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"error":"Permission denied"}'
fi
info "${errors[0]}" stub.nds "${errors[@]:1}"
check "errors: status" 1 "$status"
check "errors: lines" "${want_lines%%$'\n'*}
stub.nds: enabled 0x100 stub
${want_lines#*$'\n'}" "$(cat out.txt)"
info --json "${errors[@]}"
check "errors: json" "1|$want_json" "$status|$(cat out.txt)"
if [[ -n ${writer:-} ]]; then
  check "fifo: writer still blocked" yes "$(kill -0 "$writer" 2>/dev/null && echo yes || echo no)"
  kill "$writer" 2>/dev/null
  wait "$writer" 2>/dev/null
fi

# Odd names: a newline keeps to one line (as '?'); JSON keeps every byte,
# invalid UTF-8 as \udcXX. Windows names cannot hold these bytes.
if [[ "$RUNNER" != wine* ]]; then
  newline=$'two\nlines.nds'
  latin1=$(printf 'caf\351.nds')
  cp stub.nds "$newline"
  cp plain.nds "$latin1"
  info "$newline" "$latin1"
  check "odd names: lines" "0|two?lines.nds: enabled 0x100 stub
$(printf 'caf\351.nds'): neither" "$status|$(cat out.txt)"
  info --json "$newline" "$latin1"
  check "odd names: json" '0|{"path":"two\nlines.nds","state":"enabled","offset":256,"driver":"Default (No interface)","io_type":"DLDI","stub":true,"error":null}
{"path":"caf\udce9.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}' "$status|$(cat out.txt)"
  # C1 controls (NEL ends a line for tools that honour it) are '?' in lines
  # and \u00XX in JSON, on a terminal or not; bidirectional format
  # characters are '?' on a terminal, kept in lines elsewhere, and \uXXXX in
  # JSON.
  c1=$(printf 'one\302\205two\302\233.nds')
  bidi=$(printf 'x\342\200\256y\342\201\246.nds')
  cp stub.nds "$c1"
  cp plain.nds "$bidi"
  c1_json='{"path":"one\u0085two\u009b.nds","state":"enabled","offset":256,"driver":"Default (No interface)","io_type":"DLDI","stub":true,"error":null}'
  bidi_json='{"path":"x\u202ey\u2066.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}'
  info "$c1" "$bidi"
  check "C1 and bidi names: lines" "0|one?two?.nds: enabled 0x100 stub
$bidi: neither" "$status|$(cat out.txt)"
  info --json "$c1" "$bidi"
  check "C1 and bidi names: json" "0|$c1_json
$bidi_json" "$status|$(cat out.txt)"
  if need python3; then
    on_tty $RUNNER "$INFO" "$c1" "$bidi" >tty.raw
    # The count closes a run of more than one image on a terminal.
    check "C1 and bidi names: lines on a terminal" "0|one?two?.nds: enabled 0x100 stub
x?y?.nds: neither
2 ROMs: 1 enabled, 1 without DLDI" "$?|$(tr -d '\r' <tty.raw | today)"
    on_tty $RUNNER "$INFO" --json "$c1" "$bidi" >tty.raw
    check "C1 and bidi names: json on a terminal" "0|$c1_json
$bidi_json" "$?|$(tr -d '\r' <tty.raw | today)"
  fi
fi

# What each image says of itself: the title (English, else the first
# there; the header's where no banner part checks out), game code and unit,
# then what is missing or damaged; in JSON every title by language, with its
# line breaks, and each banner part's CRC. Made by the test's own generator.
if need python3; then
  nds() { python3 "$(dirname "$TEST_SOURCE")/make_nds.py" "$@"; }
  nds v1.nds '{"banner":{"version":1,"titles":{"ja":"月光\n作者","en":"Moonlight\nA subtitle\nby someone","fr":"Clair de lune"}}}'
  nds v2.nds '{"title":"CHINESE","banner":{"version":2,"titles":{"en":"Moon","zh":"月光"}}}'
  nds v3.nds '{"title":"KOREAN","game":"ABCJ","maker":"01","banner":{"version":3,"titles":{"ja":"月光 🌙\n二行目","ko":"달빛"}}}'
  nds animated.nds '{"title":"TWLANIM","game":"KMLA","maker":"01","unit":3,"banner_size":9152,"banner":{"version":259,"titles":{"en":"Animated 🎮"},"sequence":[261,18954,65281,0]}}'
  nds enhanced.nds '{"title":"TWLBAD","game":"KABE","maker":"","unit":2,"banner_size":9152,"banner":{"version":259,"titles":{"en":"Still"},"sequence":[261],"bad":["animated"]}}'
  nds nobanner.nds '{}'
  nds pastend.nds '{"size":32768,"banner_offset":1048576,"banner":{"version":1,"titles":{"en":"Gone"}}}'
  nds inheader.nds '{"banner_offset":256,"banner":{"version":1,"titles":{"en":"Inside"}}}'
  nds badheader.nds '{"header_crc":false,"banner":{"version":1,"titles":{"en":"Moon"}}}'
  nds badbanner.nds '{"banner":{"version":1,"titles":{"en":"Hidden"},"bad":["base"]}}'
  nds badkorean.nds '{"banner":{"version":3,"titles":{"en":"Moon","zh":"月","ko":"달"},"bad":["ko"]}}'
  nds cut.nds '{"banner":{"version":3,"titles":{"en":"Moon","ko":"달"},"length":2368}}'
  nds version4.nds '{"banner":{"version":4,"titles":{"en":"Moon"}}}'
  nds odd.nds '{"banner":{"version":1,"titles":{"en":"Say \"hi\" \\ \u001b[2J\u202eemaN\nline two"}}}'
  nds dldi.nds '{"size":40000,"banner":{"version":1,"titles":{"en":"Moonlight"}},"plants":[[32768,"eda58dbf2043686973686d"]]}'
  own=(v1.nds v2.nds v3.nds animated.nds enhanced.nds nobanner.nds pastend.nds inheader.nds badheader.nds
       badbanner.nds badkorean.nds cut.nds version4.nds odd.nds dldi.nds stub.nds)
  capture "$INFO" "${own[@]}"
  check "own header and banner: lines" '0|v1.nds: neither | "Moonlight" #### DS
v2.nds: neither | "Moon" #### DS
v3.nds: neither | "月光 🌙" ABCJ DS
animated.nds: neither | "Animated 🎮" KMLA DSi-only
enhanced.nds: neither | "Still" KABE DSi-enhanced | animated icon CRC bad
nobanner.nds: neither | "HOMEBREW" #### DS | no banner
pastend.nds: neither | "HOMEBREW" #### DS | banner past the end
inheader.nds: neither | "HOMEBREW" #### DS | banner inside the header
badheader.nds: neither | "Moon" #### DS | header CRC bad
badbanner.nds: neither | "HOMEBREW" #### DS | banner CRC bad
badkorean.nds: neither | "Moon" #### DS | Korean title CRC bad
cut.nds: neither | "Moon" #### DS | banner cut short
version4.nds: neither | "HOMEBREW" #### DS | banner version 0x0004 unknown
odd.nds: neither | "Say \"hi\" \\ ?[2J'$'\342\200\256''emaN" #### DS
dldi.nds: enabled 0x8000 not a DLDI header | "Moonlight" #### DS
stub.nds: enabled 0x100 stub, room 32768 bytes | not-NDS' "$status|$(cat out.txt)"
  base='"state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"room":null,"driver_span":null,"error":null,"nds":true'
  homebrew='"header_title":"HOMEBREW","game_code":"####","maker_code":"00","unit":"DS","header_crc_ok":true'
  v1='"banner":{"version":1,"crc_ok":{"base":true}}'
  capture "$INFO" --json "${own[@]}"
  check "own header and banner: json" '0|{"path":"v1.nds",'"$base"',"title":{"ja":"月光\n作者","en":"Moonlight\nA subtitle\nby someone","fr":"Clair de lune"},'"$homebrew,$v1"',"banner_problem":null}
{"path":"v2.nds",'"$base"',"title":{"en":"Moon","zh":"月光"},"header_title":"CHINESE","game_code":"####","maker_code":"00","unit":"DS","header_crc_ok":true,"banner":{"version":2,"crc_ok":{"base":true,"zh":true}},"banner_problem":null}
{"path":"v3.nds",'"$base"',"title":{"ja":"月光 🌙\n二行目","ko":"달빛"},"header_title":"KOREAN","game_code":"ABCJ","maker_code":"01","unit":"DS","header_crc_ok":true,"banner":{"version":3,"crc_ok":{"base":true,"zh":true,"ko":true}},"banner_problem":null}
{"path":"animated.nds",'"$base"',"title":{"en":"Animated 🎮"},"header_title":"TWLANIM","game_code":"KMLA","maker_code":"01","unit":"DSi-only","header_crc_ok":true,"banner":{"version":259,"crc_ok":{"base":true,"zh":true,"ko":true,"animated":true}},"banner_problem":null}
{"path":"enhanced.nds",'"$base"',"title":{"en":"Still"},"header_title":"TWLBAD","game_code":"KABE","maker_code":"","unit":"DSi-enhanced","header_crc_ok":true,"banner":{"version":259,"crc_ok":{"base":true,"zh":true,"ko":true,"animated":false}},"banner_problem":"bad-crc"}
{"path":"nobanner.nds",'"$base"',"title":null,'"$homebrew"',"banner":null,"banner_problem":"none"}
{"path":"pastend.nds",'"$base"',"title":null,'"$homebrew"',"banner":null,"banner_problem":"past-end"}
{"path":"inheader.nds",'"$base"',"title":null,'"$homebrew"',"banner":null,"banner_problem":"in-header"}
{"path":"badheader.nds",'"$base"',"title":{"en":"Moon"},'"${homebrew/%true/false},$v1"',"banner_problem":null}
{"path":"badbanner.nds",'"$base"',"title":{},'"$homebrew"',"banner":{"version":1,"crc_ok":{"base":false}},"banner_problem":"bad-crc"}
{"path":"badkorean.nds",'"$base"',"title":{"en":"Moon","zh":"月"},'"$homebrew"',"banner":{"version":3,"crc_ok":{"base":true,"zh":true,"ko":false}},"banner_problem":"bad-crc"}
{"path":"cut.nds",'"$base"',"title":{"en":"Moon"},'"$homebrew"',"banner":{"version":3,"crc_ok":{"base":true,"zh":true,"ko":false}},"banner_problem":"cut-short"}
{"path":"version4.nds",'"$base"',"title":null,'"$homebrew"',"banner":{"version":4,"crc_ok":{}},"banner_problem":"unknown-version"}
{"path":"odd.nds",'"$base"',"title":{"en":"Say \"hi\" \\ \u001b[2J\u202eemaN\nline two"},'"$homebrew,$v1"',"banner_problem":null}
{"path":"dldi.nds","state":"enabled","offset":32768,"driver":null,"io_type":null,"stub":false,"room":null,"driver_span":null,"error":null,"nds":true,"title":{"en":"Moonlight"},'"$homebrew,$v1"',"banner_problem":null}
{"path":"stub.nds","state":"enabled","offset":256,"driver":"Default (No interface)","io_type":"DLDI","stub":true,"room":32768,"driver_span":null,"error":null'"$NOT_NDS_JSON"'}' "$status|$(cat out.txt)"
  capture "$INFO" --json missing.nds
  check "own header and banner: json of an error" '1|{"path":"missing.nds","state":"error","offset":null,"driver":null,"io_type":null,"stub":false,"room":null,"driver_span":null,"error":"No such file or directory"'"$UNREAD_JSON"'}' "$status|$(cat out.txt)"
  # Wine's console puts escapes of its own around each line.
  if [[ "$RUNNER" != wine* ]]; then
    on_tty $RUNNER "$INFO" odd.nds v3.nds >tty.raw
    check "own header and banner: a title's control and direction characters on a terminal" '0|odd.nds: neither | "Say \"hi\" \\ ?[2J?emaN" #### DS
v3.nds: neither | "月光 🌙" ABCJ DS
2 ROMs: 2 without DLDI' "$?|$(tr -d '\r' <tty.raw)"
  fi
  # Two small positioned reads beside the search, never a second pass: the
  # header's 524 bytes at 0 and the banner's at its offset, after the DLDI
  # header's 104; an image with no DS header costs the first alone.
  if [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; then
    strace -qq -e trace=pread64 -P "$PWD/dldi.nds" -P "$PWD/stub.nds" -o trace.txt "$INFO" dldi.nds stub.nds >/dev/null
    check "own header and banner: the positioned reads" '104 32768|524 0|9152 16384|104 256|524 0' \
      "$(sed -E 's/^pread64\([0-9]+, .*, ([0-9]+), ([0-9]+)\).*/\1 \2/' trace.txt | paste -sd'|')"
  fi
  # U+2028 and U+2029 end a line for readers that split as Unicode does:
  # '?' on a terminal, \u2028 in JSON.
  sep=$(printf 'p\342\200\250q\342\200\251.nds')
  cp plain.nds "$sep"
  info --json "$sep"
  check "line separators: json" '0|{"path":"p\u2028q\u2029.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}' \
    "$status|$(cat out.txt)"
  # Wine's console puts escapes of its own around each line.
  if [[ "$RUNNER" != wine* ]] && need python3; then
    on_tty $RUNNER "$INFO" "$sep" >tty.raw
    check "line separators: on a terminal" "0|p?q?.nds: neither" "$?|$(tr -d '\r' <tty.raw | sed 's/ | .*//')"
  fi
fi

# The command line: options anywhere before "--", which ends them.
usage='usage: sigflip-info [--json] IMAGE|FOLDER...'
for args in '' '--json' '--'; do
  info $args
  check "usage: '$args'" "2||$usage" "$status|$(cat out.txt)|$(cat err.txt)"
done
# An unknown option is named before the usage line.
for args in '--xml stub.nds|--xml' '-j stub.nds|-j' 'stub.nds --jso -h|--jso'; do
  info ${args%|*}
  check "unknown option: '${args%|*}'" "2||sigflip-info: unknown option '${args#*|}'
$usage" "$status|$(cat out.txt)|$(cat err.txt)"
done
for args in --help -h 'stub.nds --help' '--json -h'; do
  info $args
  check "help: '$args'" "0|$usage|Options, anywhere before \"--\":|Exit status: 0 when every image was read, 1 when some image or folder|" \
    "$status|$(head -n1 out.txt)|$(grep '^Options' out.txt)|$(grep '^Exit status' out.txt)|$(cat err.txt)"
done
info --version
check "version" "0|sigflip-info $SIGFLIP_VERSION|" "$status|$(cat out.txt)|$(cat err.txt)"
cp stub.nds ./--json
info -- --json
check "-- ends the options" "0|--json: enabled 0x100 stub" "$status|$(cat out.txt)"
info stub.nds --json plain.nds
check "an option after an image" '0|{"path":"stub.nds","state":"enabled","offset":256,"driver":"Default (No interface)","io_type":"DLDI","stub":true,"error":null}
{"path":"plain.nds","state":"neither","offset":null,"driver":null,"io_type":null,"stub":false,"error":null}' "$status|$(cat out.txt)"
info plain.nds -- --json -
check "after --, images only" '1|plain.nds: neither
--json: enabled 0x100 stub
-: error: No such file or directory' "$status|$(cat out.txt)"
# An empty name still names something on its line.
info '' plain.nds
check "an empty name" "1|'': error: No such file or directory
plain.nds: neither" "$status|$(cat out.txt)"

# Natively: no image is ever opened for writing, and a read that fails is
# reported in the system's words.
if [[ -z "$RUNNER" ]] && need strace && strace -qq -o /dev/null true 2>/dev/null; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  strace -qq -f -e trace=open,openat,openat2,creat -o trace.txt "$INFO" "${names[@]}" >/dev/null
  check "no image opened for writing" "" \
    "$(grep -E '\.nds' trace.txt | grep -E 'O_RDWR|O_WRONLY|O_CREAT|O_TRUNC|creat\(')"
  check "images opened for reading" "${#names[@]}" "$(grep -c 'proc/self/fd.*O_RDONLY' trace.txt)"
  strace -qq -o /dev/null -e inject=read:error=EIO -P "$PWD/stub.nds" "$INFO" stub.nds plain.nds >out.txt 2>err.txt
  check "read error" "1|stub.nds: error: Input/output error
plain.nds: neither" "$?|$(today <out.txt)"
  # An fstat that fails, on the first look or once the image is open, is
  # the system's failure, not a file of another kind.
  for when in 1 2; do
    strace -qq -o /dev/null -e inject=%fstat:error=EIO:when=$when -P "$PWD/stub.nds" "$INFO" stub.nds plain.nds >out.txt 2>err.txt
    check "fstat error $when" "1|stub.nds: error: Input/output error
plain.nds: neither" "$?|$(today <out.txt)"
  done
  # A shared lock: a sigflip run that is writing the image (its write held
  # back until sigflip-info surely waits) is waited for, with flock and with
  # the record lock that serves without it, and what it wrote is read.
  for no_flock in '' '-e inject=flock:error=ENOLCK'; do
    cp stub.nds edited.nds
    # shellcheck disable=SC2086
    strace -qq -o /dev/null $no_flock -e inject=pwrite64:delay_enter=400000 "$SIGFLIP" edited.nds >/dev/null 2>&1 &
    writer=$!
    sleep 0.15
    # shellcheck disable=SC2086
    strace -qq -o /dev/null $no_flock "$INFO" edited.nds >out.txt 2>err.txt
    status=$?
    wait $writer
    check "waits for a writer${no_flock:+ (no flock)}" "0|edited.nds: disabled 0x100|" \
      "$status|$(cut -d' ' -f1-3 out.txt)|$(cat err.txt)"
  done
  # ... and holds back no other reader: one that holds a shared lock on the
  # image does not keep sigflip-info from reading it.
  if need flock && need timeout; then
    timeout 20 flock -s stub.nds "$INFO" stub.nds >out.txt 2>err.txt
    check "a reader beside another" "0|stub.nds: enabled 0x100|" "$?|$(cut -d' ' -f1-3 out.txt)|$(cat err.txt)"
  fi
fi

# A report that cannot be written is a failure, and says so: a full disk,
# and standard output closed, where it would go nowhere.
if [[ -w /dev/full ]]; then
  $RUNNER "$INFO" stub.nds >/dev/full 2>err.raw
  check "full output: status and message" "1|sigflip-info: cannot write the report: No space left on device" \
    "$?|$(tr -d '\r' <err.raw)"
fi
for args in stub.nds --version --help; do
  $RUNNER "$INFO" $args >&- 2>err.raw
  check "closed output, $args: status and message" "1|sigflip-info: cannot write the report: Bad file descriptor" \
    "$?|$(tr -d '\r' <err.raw)"
done

# A reader that has gone (head) is normal in a pipeline: the report stops
# quietly, with the status of the images read until then. (3,000 names keep
# within the command line of Windows, and their lines fill any pipe.)
many=()
for i in $(seq 1 3000); do many+=(stub.nds); done
set -o pipefail
$RUNNER "$INFO" "${many[@]}" missing.nds 2>err.raw | head -n1 >out.raw
check "reader gone: status, first line, stderr" "0|stub.nds: enabled 0x100 stub|" \
  "$?|$(tr -d '\r' <out.raw | today)|$(tr -d '\r' <err.raw)"
set +o pipefail
exec 3> >(exit 0)
wait $! 2>/dev/null || sleep 0.5
$RUNNER "$INFO" stub.nds plain.nds >&3 2>err.raw
status=$?
exec 3>&-
check "reader gone before the first line: status, stderr" "0|" "$status|$(tr -d '\r' <err.raw)"

finish
