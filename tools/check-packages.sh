#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what tools/dist.sh made in build/dist/: every package holds the
# licence (LICENSE, or copyright in a .deb) and the programs, hardened and
# stripped; the .debs pass lintian and depend on what their programs need;
# the man pages carry CMake's version; SHA256SUMS matches.
# Usage: tools/check-packages.sh [DIST-FOLDER]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "${1:-$root/build/dist}" && pwd)
version=$(sed -n 's/^project(sigflip VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0
fail() {
  echo "FAIL $1"
  bad=1
}

(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS"
for name in "sigflip_${version}_amd64.deb" "sigflip_${version}_arm64.deb" \
  "sigflip_${version}_s390x.deb" "sigflip-${version}-linux-x86_64.tar.gz" \
  "sigflip-${version}-linux-aarch64.tar.gz" "sigflip-${version}-linux-s390x.tar.gz" \
  "sigflip-${version}-windows-x86_64.zip" "sigflip-${version}-web.zip"; do
  [[ -f $dist/$name ]] || fail "$name is missing"
done

# What the programs need of the C and C++ libraries, as the highest symbol
# versions they use.
needs() { objdump -T "$1" 2>/dev/null | grep -oE '(GLIBC|GLIBCXX|GCC)_[0-9.]+' |
  sort -uV | awk -F_ '{v[$1] = $2} END {for (k in v) print k "_" v[k]}' | sort; }

for deb in "$dist"/*.deb; do
  name=$(basename "$deb" .deb)
  out=$work/$name
  dpkg-deb -x "$deb" "$out"
  # lintian leaves files of its own in TMPDIR: give it this run's folder.
  lint=$(TMPDIR=$work lintian --allow-root --fail-on error,warning "$deb" 2>&1) ||
    fail "$name: lintian: $lint"
  [[ -f $out/usr/share/doc/sigflip/copyright ]] || fail "$name: no copyright"
  grep -q 'License: Expat' "$out/usr/share/doc/sigflip/copyright" || fail "$name: copyright names no licence"
  for page in sigflip sigflip-info sigflip-set sigflip-patch; do
    zcat "$out/usr/share/man/man1/$page.1.gz" | head -1 | grep -q "\"sigflip $version\"" ||
      fail "$name: $page.1 does not carry version $version"
  done
  "$root/tools/check-hardening.sh" --stripped "$out/usr/bin/sigflip" "$out/usr/bin/sigflip-info" \
    "$out/usr/bin/sigflip-set" "$out/usr/bin/sigflip-patch" >/dev/null ||
    fail "$name: $("$root/tools/check-hardening.sh" --stripped "$out"/usr/bin/*)"
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "$name: Depends is '$depends'"
done
# The cross packages' fixed Depends holds only while their programs need
# what the native ones do, whose Depends dpkg-shlibdeps worked out.
native=$work/sigflip_${version}_amd64/usr/bin/sigflip-info
for arch in arm64 s390x; do
  other=$work/sigflip_${version}_$arch/usr/bin/sigflip-info
  [[ "$(needs "$other")" == "$(needs "$native")" ]] ||
    fail "$arch needs $(needs "$other" | tr '\n' ' ') but amd64 $(needs "$native" | tr '\n' ' ')"
  [[ $(dpkg-deb -f "$dist/sigflip_${version}_$arch.deb" Depends) == $(dpkg-deb -f "$dist/sigflip_${version}_amd64.deb" Depends) ]] ||
    fail "$arch: Depends differs from amd64's"
done

for tarball in "$dist"/*.tar.gz; do
  name=$(basename "$tarball" .tar.gz)
  tar -xzf "$tarball" -C "$work"
  for file in bin/sigflip bin/sigflip-info bin/sigflip-set bin/sigflip-patch share/doc/sigflip/LICENSE \
    share/doc/sigflip/README.md share/doc/sigflip/CHANGELOG.md share/man/man1/sigflip.1.gz \
    share/man/man1/sigflip-info.1.gz share/man/man1/sigflip-set.1.gz share/man/man1/sigflip-patch.1.gz; do
    [[ -f $work/$name/$file ]] || fail "$name: no $file"
  done
  "$root/tools/check-hardening.sh" --stripped "$work/$name/bin/sigflip" "$work/$name/bin/sigflip-info" \
    "$work/$name/bin/sigflip-set" "$work/$name/bin/sigflip-patch" >/dev/null ||
    fail "$name: programs not hardened or stripped"
done
for zip in "$dist"/*.zip; do
  name=$(basename "$zip" .zip)
  (cd "$work" && unzip -q "$zip")
  [[ -f $work/$name/LICENSE ]] || fail "$name: no LICENSE"
done
win=$work/sigflip-${version}-windows-x86_64
for file in sigflip.exe sigflip-info.exe sigflip-set.exe sigflip-patch.exe README.md CHANGELOG.md; do
  [[ -f $win/$file ]] || fail "windows zip: no $file"
done
"$root/tools/check-hardening.sh" "$win/sigflip.exe" "$win/sigflip-info.exe" "$win/sigflip-set.exe" "$win/sigflip-patch.exe" >/dev/null ||
  fail "windows zip: programs not hardened"
# Every link of the README in the zip points into the zip.
for link in $(grep -oE '\]\([^)#]+\)' "$win/README.md" | sed 's/^](//; s/)$//' | grep -v '://'); do
  [[ -e $win/$link ]] || fail "windows zip: README links $link, which is not in the zip"
done
[[ -f $work/sigflip-${version}-web/index.html ]] || fail "web zip: no index.html"
grep -q "$version" "$work/sigflip-${version}-web/index.html" || fail "web zip: the page does not show version $version"

((bad == 0)) && echo "packages checked: $(ls "$dist" | tr '\n' ' ')"
exit $bad
