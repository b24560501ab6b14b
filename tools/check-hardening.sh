#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads built programs and fails if any lacks the hardening a release needs.
# Linux (ELF): PIE, full RELRO with BIND_NOW, a non-executable stack, the
# stack protector and FORTIFY in use. Windows (PE): ASLR with high-entropy
# VA, NX, the stack protector linked in. With --stripped, also no symbol
# table and no debug data, as in the packages.
# Usage: tools/check-hardening.sh [--stripped] PROGRAM...
set -u
stripped=0
if [[ ${1:-} == --stripped ]]; then
  stripped=1
  shift
fi
bad=0
fail() {
  echo "FAIL $1: $2"
  bad=1
}
for program in "$@"; do
  if [[ $(head -c 4 "$program" | od -An -tx1 | tr -d ' ') == 7f454c46 ]]; then
    dynamic=$(readelf -dW "$program")
    segments=$(readelf -lW "$program")
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q 'Type: *DYN' <(readelf -hW "$program") && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
      fail "$program" "not a position-independent executable"
    grep -q GNU_RELRO <<<"$segments" || fail "$program" "no RELRO"
    grep -qE 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$program" "no BIND_NOW (partial RELRO)"
    grep -E 'GNU_STACK' <<<"$segments" | grep -qE ' RW  ' || fail "$program" "executable or missing stack segment"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program" "no stack protector"
    grep -qE '__[a-z0-9_]+_chk\b' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
      fail "$program" "no FORTIFY"
    sections=$(readelf -SW "$program")
    if ((stripped)); then
      grep -qE '\.debug_|\.symtab' <<<"$sections" && fail "$program" "not stripped"
    fi
  elif [[ $(head -c 2 "$program") == MZ ]]; then
    headers=$(objdump -p "$program" 2>/dev/null || x86_64-w64-mingw32-objdump -p "$program")
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
      grep -qw "$flag" <<<"$headers" || fail "$program" "no $flag"
    done
    grep -qa 'stack smashing detected' "$program" || fail "$program" "no stack protector"
    sections=$(objdump -h "$program" 2>/dev/null || x86_64-w64-mingw32-objdump -h "$program")
    grep -q '\.debug' <<<"$sections" && fail "$program" "has debug data"
  else
    fail "$program" "neither ELF nor PE"
  fi
done
((bad == 0)) && echo "hardened: $*"
exit $bad
