# SPDX-License-Identifier: MIT
# What the hyperfine benchmarks share, sourced by each: a release build of
# the programs in $build, the runs asked for in $runs (DEFAULT_RUNS unless
# the first argument says), and a folder of their own, $work, made in TMPDIR
# where it is set, gone at the end, and the current folder.
set -euo pipefail
export LC_ALL=C
command -v hyperfine >/dev/null || { echo "bench/$(basename "$0") needs hyperfine" >&2; exit 1; }
runs=${1:-$DEFAULT_RUNS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
