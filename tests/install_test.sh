#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's first steps on a fresh build folder, as the release preset
# makes it: an install of a build that made sigflip alone stops before it
# installs anything, the demo prints what the README shows, an install right
# after it installs everything, and the uninstall target takes it all out
# again with the folders the install made, leaving what was there before.
# Usage: install_test.sh SOURCE-FOLDER C++-COMPILER
SOURCE=$(cd "$1" && pwd)
COMPILER=$2
source "$(dirname "$0")/test_lib.sh"

cmake -S "$SOURCE" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIGFLIP_TESTS=OFF \
  -DCMAKE_CXX_COMPILER="$COMPILER" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >configure.log 2>&1
check "configure" 0 "$?"

installed() { (cd "$1" 2>/dev/null && find . -type f | sort | tr '\n' ' '); }

cmake --build build -j 4 --target sigflip >build.log 2>&1
check "sigflip alone: built" 0 "$?"
cmake --install build --prefix "$PWD/half" >install.log 2>&1
status=$?
# CMake wraps the message to its width, wherever the build folder's path
# puts the breaks: read it as one line.
check "sigflip alone: install refused, nothing installed" "1||1" \
  "$((status != 0))|$(installed half)|$(tr -s ' \n' '  ' <install.log | grep -c 'sigflip-info is not built; nothing was installed')"

cmake --build build -j 4 --target demo >demo.log 2>&1
check "demo" "0|\
$ sigflip-info demo.nds demo-driver.nds
demo.nds: enabled 0x1000 stub, room 16384 bytes | \"SIGFLIP DEMO\" #### DS | no banner
demo-driver.nds: enabled 0x1000 driver \"Demo card (made by tools/demo.sh)\" (DEMO), 256 of 16384 bytes | \"SIGFLIP CARD\" #### DS | no banner
  the 11 bytes at 0x1000 of demo.nds: ed a5 8d bf 20 43 68 69 73 68 6d
$ sigflip demo.nds
=== DLDI sleepmark by Tarnwell ===
Disabling DLDI in demo.nds ....done.
  the 11 bytes at 0x1000 of demo.nds: 4b 57 45 4c 20 43 68 69 73 68 6d
$ sigflip demo.nds
=== DLDI sleepmark by Tarnwell ===
Enabling DLDI in demo.nds ....done.
  the 11 bytes at 0x1000 of demo.nds: ed a5 8d bf 20 43 68 69 73 68 6d
$ sigflip-set disable demo.nds demo-driver.nds
demo.nds: disabled 0x1000
demo-driver.nds: disabled 0x1000
$ sigflip-info demo.nds demo-driver.nds
demo.nds: disabled 0x1000 stub, room 16384 bytes | \"SIGFLIP DEMO\" #### DS | no banner
demo-driver.nds: disabled 0x1000 driver \"Demo card (made by tools/demo.sh)\" (DEMO), 256 of 16384 bytes | \"SIGFLIP CARD\" #### DS | no banner
$ sigflip-set enable demo.nds demo-driver.nds
demo.nds: enabled 0x1000
demo-driver.nds: enabled 0x1000
$ sigflip-patch --extract demo-driver.nds demo.dldi
demo-driver.nds: extracted \"Demo card (made by tools/demo.sh)\" at 0x1000
$ sigflip-patch demo.dldi demo.nds
demo.nds: patched \"Demo card (made by tools/demo.sh)\" at 0x1000
$ sigflip-info demo.nds
demo.nds: enabled 0x1000 driver \"Demo card (made by tools/demo.sh)\" (DEMO), 256 of 16384 bytes | \"SIGFLIP DEMO\" #### DS | no banner" "$?|$(sed -n '/^\$ sigflip-info/,$p' demo.log)"

# A prefix that holds a folder of the install's and a file of someone else's
# already: the uninstall leaves both.
mkdir -p whole/bin whole/share
echo other >whole/share/other.txt
cmake --install build --prefix "$PWD/whole" >install.log 2>&1
check "install after the demo" "0|./bin/sigflip ./bin/sigflip-info ./bin/sigflip-patch ./bin/sigflip-set ./share/doc/sigflip/CHANGELOG.md ./share/doc/sigflip/LICENSE ./share/doc/sigflip/README.md ./share/doc/sigflip/changelog.gz ./share/doc/sigflip/copyright ./share/doc/sigflip/docs/building.md ./share/doc/sigflip/docs/page.md ./share/doc/sigflip/docs/testing.md ./share/doc/sigflip/docs/web-page.png ./share/man/man1/sigflip-info.1.gz ./share/man/man1/sigflip-patch.1.gz ./share/man/man1/sigflip-set.1.gz ./share/man/man1/sigflip.1.gz ./share/other.txt " \
  "$?|$(installed whole)"
# A second install into a fresh prefix, with DESTDIR: both are taken out.
DESTDIR=$PWD/staged cmake --install build --prefix /usr >install.log 2>&1
check "install with DESTDIR" "0|17" "$?|$(find staged -type f | wc -l)"
# A package built meanwhile installs into cpack's own folder, which the
# uninstall must not take for this install.
(cd build && cpack -G TGZ >cpack.log 2>&1)
check "cpack" "0" "$?"

cmake --build build --target uninstall >uninstall.log 2>&1
check "uninstall: whole" "0|./share/other.txt |./bin ./share " \
  "$?|$(installed whole)|$(cd whole && find . -mindepth 1 -type d | sort | tr '\n' ' ')"
check "uninstall: DESTDIR" "no staged" "$([[ -e staged ]] && echo staged left || echo no staged)"
cmake --build build --target uninstall >uninstall.log 2>&1
check "uninstall again: nothing to do" "0|1" \
  "$?|$(grep -c 'Nothing to uninstall: nothing was installed from this build folder.' uninstall.log)"

finish
