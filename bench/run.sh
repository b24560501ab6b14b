#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Benchmarks sigflip on images it makes itself (about 2.6 GiB of files), as
# bench/README.md describes. Run by hand: bench/run.sh [ROUNDS]
# BENCH_DIR names a folder for the images that is kept, so that a second run
# reuses them; without it they go in a new temporary folder (in TMPDIR where
# set), removed when the script ends.
set -euo pipefail
export LC_ALL=C
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench/run.sh needs $tool (Debian: apt-get install hyperfine time)" >&2; exit 1; }
done
rounds=${1:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSIGFLIP_TESTS=OFF \
  -DSIGFLIP_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
sigflip=$build/sigflip
literal=$build/bench/sigflip_literal

if [[ -n ${BENCH_DIR:-} ]]; then
  work=$BENCH_DIR
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
cd "$work"
magic='\xED\xA5\x8D\xBF'
signature="$magic Chishm"

# plant FILE OFFSET [FORM]: writes a signature (enabled by default) at OFFSET.
plant() { printf "${3:-$signature}" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
size=$((512 * 1024 * 1024))
[[ -f random.img ]] || head -c 512M /dev/urandom >random.img
[[ -f ff.img ]] || head -c 512M /dev/zero | tr '\0' '\377' >ff.img
# " Chishm" after four random letters (no K, so no disabled form), over and over.
# The pipe is cut short on purpose, so its status is not the script's.
[[ -f tail.img ]] || (set +o pipefail; head -c 2G /dev/urandom | tr -dc 'A-JL-Za-z' |
  fold -w4 | sed 's/$/ Chishm/' | tr -d '\n' | head -c 512M >tail.img)
[[ $(stat -c %s tail.img) == "$size" ]] || { echo "tail.img is short" >&2; exit 1; }
[[ -f last.img ]] || { cp random.img last.img; plant last.img $((size - 11)) 'KWEL Chishm'; }
[[ -f small4.img ]] || head -c 4M /dev/urandom >small4.img
[[ -f sig1.img ]] || { head -c 1M /dev/urandom >sig1.img; plant sig1.img 131072; }
[[ -f sig512.img ]] || { cp random.img sig512.img; plant sig512.img 131072; }
cat random.img ff.img tail.img last.img small4.img sig1.img sig512.img >/dev/null  # page cache

# us CMD...: microseconds that CMD takes.
us() {
  local start=${EPOCHREALTIME/./}
  "$@" >/dev/null 2>&1 || true
  echo $((${EPOCHREALTIME/./} - start))
}
reenable() { plant "$1" 131072; }
one_cat() { cat "$1" >/dev/null; }
two_cats() { cat "$1" "$1" >/dev/null; }
two_rgs() {
  rg -c -a --no-unicode "$magic Chishm" "$1" || true
  rg -c -a --no-unicode 'KWEL Chishm' "$1" || true
}
# Enables the only signature, in the last 11 bytes, and disables it again.
two_runs() { "$sigflip" "$1"; "$sigflip" "$1"; }

# ratio NAME "A" "B" [PREPARE]: runs A and B in turn ROUNDS times and prints
# the medians of each and of the ratio A/B.
ratio() {
  local name=$1 a=$2 b=$3 prepare=${4:-true}
  local ta=() tb=() r=() i x y
  for ((i = 0; i < rounds; i++)); do
    $prepare; x=$(us $a)
    $prepare; y=$(us $b)
    ta+=("$x"); tb+=("$y"); r+=("$(awk -v x="$x" -v y="$y" 'BEGIN{printf "%.4f", x/y}')")
  done
  median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'; }
  printf '%-64s %9.1f ms %9.1f ms %8.3f\n' "$name" \
    "$(awk -v v="$(median "${ta[@]}")" 'BEGIN{print v/1000}')" \
    "$(awk -v v="$(median "${tb[@]}")" 'BEGIN{print v/1000}')" \
    "$(median "${r[@]}")"
}

printf 'machine: %s, %s cores; %s\n' "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs)" \
  "$(nproc)" "$(uname -sr)"
printf '%-64s %12s %12s %8s\n' "comparison (A vs B, $rounds interleaved rounds)" "A median" "B median" "A/B"
ratio "random 512 MiB, neither form: sigflip vs cat" "$sigflip random.img" "one_cat random.img"
ratio "0xFF 512 MiB, neither form: sigflip vs cat" "$sigflip ff.img" "one_cat ff.img"
ratio "512 MiB of \" Chishm\" after letters: sigflip vs cat" "$sigflip tail.img" "one_cat tail.img"
ratio "last 11 bytes of 512 MiB, enable + disable vs cat x2" "two_runs last.img" "two_cats last.img"
if command -v rg >/dev/null; then
  ratio "random 512 MiB, neither form: sigflip vs 2x rg -c" "$sigflip random.img" "two_rgs random.img"
fi
# Each timed run disables the signature at 128 KiB; it is put back untimed.
reenable_both() { reenable sig512.img; reenable sig1.img; }
ratio "disable at 128 KiB: 512 MiB image vs 1 MiB image" "$sigflip sig512.img" "$sigflip sig1.img" reenable_both
# A run on 4 MiB is mostly the process start, which the shell's own fork
# would swamp: hyperfine times both sides, the literal scan 3 times.
median_ms() {  # median_ms RUNS CMD: hyperfine's median, in ms
  hyperfine -N -i -w 1 -r "$1" --export-csv timing.csv "$2" >/dev/null 2>&1
  awk -F, 'NR == 2 {printf "%.1f", $4 * 1000}' timing.csv
}
literal_ms=$(median_ms 3 "$literal small4.img")
small_ms=$(median_ms 50 "$sigflip small4.img")
printf '%-64s %9.1f ms %9.1f ms %8.0f\n' "random 4 MiB, neither form: literal scan vs sigflip" \
  "$literal_ms" "$small_ms" "$(awk -v a="$literal_ms" -v b="$small_ms" 'BEGIN{print a/b}')"

# Peak resident memory, whatever the size: 512 MiB, and a sparse 4 GiB image
# whose signature sits near its end.
truncate -s 4G huge.img
plant huge.img $((4 * 1024 * 1024 * 1024 - 4096))
for img in random.img ff.img tail.img huge.img; do
  kib=$({ /usr/bin/time -f %M "$sigflip" "$img" 2>&1 >/dev/null || true; } | tail -1)
  printf 'peak resident memory, %-10s %6d KiB\n' "$img:" "$kib"
done
rm -f huge.img

# The browser page, from picking the 512 MiB image to its state shown, when
# the web preset is built and puppeteer-core installed (README: In the browser).
site=$root/build/web/site
if [[ -f $site/index.html && -d $root/tests/web/node_modules/puppeteer-core ]]; then
  page_ms=$(node "$root/bench/browser.mjs" "$site" "$work/random.img" "$rounds")
  native_us=()
  for ((i = 0; i < rounds; i++)); do native_us+=("$(us "$sigflip" random.img)"); done
  native_ms=$(printf '%s\n' "${native_us[@]}" | sort -g | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]/1000}')
  printf '%-64s %9.1f ms %9.1f ms %8.3f\n' "random 512 MiB: page, pick to state, vs sigflip" \
    "$page_ms" "$native_ms" "$(awk -v a="$page_ms" -v b="$native_ms" 'BEGIN{printf "%.3f", a/b}')"
fi

# Absolute times of the whole runs, as hyperfine measures them.
hyperfine -N -i -w 2 -r "$rounds" --style basic --export-markdown hyperfine.md \
  -n "sigflip random.img" "$sigflip random.img" -n "sigflip ff.img" "$sigflip ff.img" \
  -n "sigflip tail.img" "$sigflip tail.img" -n "cat random.img" "cat random.img" >/dev/null 2>&1
cat hyperfine.md
