#!/usr/bin/env bash
# End-to-end tests: the built sigflip run as a separate process, as a user or
# a script runs it. Usage: cli_test.sh PATH-TO-SIGFLIP
# SIGFLIP_RUNNER, when set, is the command that runs it (wine for the .exe).
set -u
# Wine turns the command line into UTF-16 by the locale; names are UTF-8.
export LC_ALL=C.UTF-8
SIGFLIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
RUNNER=${SIGFLIP_RUNNER:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

BANNER='=== DLDI sleepmark by Tarnwell ==='
ENABLED='\xED\xA5\x8D\xBF Chishm'
DISABLED='KWEL Chishm'
passed=0
failed=0

# sigflip ARGS...: runs it, leaving the status in $status and the streams in
# out.txt and err.txt. Console line ends are CR LF on Windows; compare as LF.
sigflip() {
  $RUNNER "$SIGFLIP" "$@" >out.raw 2>err.raw
  status=$?
  tr -d '\r' <out.raw >out.txt
  tr -d '\r' <err.raw >err.txt
}

check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "${2:0:400}" "${3:0:400}"
  fi
}

check_run() {  # check_run NAME STATUS STDOUT STDERR (printf formats, no path)
  check "$1: status" "$2" "$status"
  check "$1: stdout" "$(printf "$3")" "$(cat out.txt; echo x)"
  check "$1: stderr" "$(printf "$4")" "$(cat err.txt; echo x)"
}

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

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

if [[ -z "$RUNNER" ]]; then
  # A FIFO is refused at once instead of blocking the run.
  mkfifo pipe.nds
  sigflip pipe.nds
  check_run "fifo" 1 "$BANNER\nx" "ERROR: Failed to open input file: pipe.nds\nx"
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

printf '%d passed, %d failed\n' "$passed" "$failed"
[[ $failed -eq 0 ]]
