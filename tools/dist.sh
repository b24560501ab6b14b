#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every package into build/dist/: the .deb and the tarball for Linux
# x86-64 (amd64), arm64 and s390x, the Windows zip and the web page's zip,
# with SHA256SUMS over them. Packages are reproducible: SOURCE_DATE_EPOCH is
# the release's date in CHANGELOG.md unless it is set (the date the man pages
# of any build carry), and two builds of one commit, in any folders, give the
# same bytes.
# Usage: tools/dist.sh   (needs the cross compilers and emscripten, as
# .ci/run installs them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
version=$(sed -n 's/^project(sigflip VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
released=$(sed -n "s/^## ${version//./\\.} (\([0-9-]*\)).*/\1/p" CHANGELOG.md)
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  [[ -n $released ]] || { echo "CHANGELOG.md has no entry for $version" >&2; exit 1; }
  SOURCE_DATE_EPOCH=$(date -u -d "$released" +%s)
fi
export SOURCE_DATE_EPOCH
# Files made here get no more rights than a package needs, whatever the
# umask of the shell.
umask 022
# Debian's emscripten finds its node modules there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
dist=build/dist
rm -rf "$dist"
mkdir -p "$dist"
for preset in release aarch64 s390x windows web; do
  work=build/dist-work/$preset
  rm -rf "$work"
  cmake --preset "$preset" -B "$work" -DSIGFLIP_TESTS=OFF >/dev/null
  cmake --build "$work" >/dev/null
  (cd "$work" && cpack >/dev/null)
  find "$work" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.tar.gz' -o -name '*.zip' \) \
    -exec cp {} "$dist/" \;
done
rm -rf build/dist-work
(cd "$dist" && sha256sum -- *.deb *.tar.gz *.zip >SHA256SUMS)
cat "$dist/SHA256SUMS"
