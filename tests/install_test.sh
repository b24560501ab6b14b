#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's first steps on a fresh build folder, as the release preset
# makes it: an install of a build that made sigflip alone stops before it
# installs anything, the demo prints what the README shows, an install right
# after it installs everything, and the uninstall target takes it all out
# again with the folders the install made, leaving what was there before.
# In between, the README's examples, and sigflip-patch(1)'s, are run in
# order with the installed programs on PATH, on images made here and the real drivers that Debian's
# desmume-cli carries, and each prints what the page shows.
# Usage: install_test.sh SOURCE-FOLDER C++-COMPILER
# SIGFLIP_DESMUME_CLI where desmume-cli is, if not in /usr/games.
SOURCE=$(cd "$1" && pwd)
COMPILER=$2
TESTS=$(cd "$(dirname "$0")" && pwd)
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

# The blocks of commands in a document, "$ COMMAND" lines each followed by
# what it prints (a man page's between .nf and .fi): the demo's, as it is,
# or the examples' (each command, then its output, each ended by a NUL).
blocks() {
  python3 - "$SOURCE/$1" "$2" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding='utf-8').read()
if sys.argv[1].endswith('.in'):
    blocks = [b.replace('\\-', '-') for b in re.findall(r'^\.nf\n(.*?)^\.fi', text, re.M | re.S)]
else:
    blocks = re.findall(r'^```\n(.*?)^```', text, re.M | re.S)
for block in blocks:
    demo = block.startswith('$ sigflip-info demo.nds ')
    if sys.argv[2] == 'demo' and demo:
        sys.stdout.write(block.rstrip('\n'))
    elif sys.argv[2] == 'examples' and block.startswith('$ ') and not demo:
        for run in re.split(r'^\$ ', block, flags=re.M)[1:]:
            command, _, output = run.partition('\n')
            sys.stdout.write(command + '\0' + output.rstrip('\n') + '\0')
EOF
}

cmake --build build -j 4 --target demo >demo.log 2>&1
check "demo: as the README shows it" "0|$(blocks README.md demo)" "$?|$(sed -n '/^\$ sigflip-info/,$p' demo.log)"

# A prefix that holds a folder of the install's and a file of someone else's
# already: the uninstall leaves both.
mkdir -p whole/bin whole/share
echo other >whole/share/other.txt
cmake --install build --prefix "$PWD/whole" >install.log 2>&1
check "install after the demo" "0|./bin/sigflip ./bin/sigflip-info ./bin/sigflip-patch ./bin/sigflip-set ./share/doc/sigflip/CHANGELOG.md ./share/doc/sigflip/LICENSE ./share/doc/sigflip/README.md ./share/doc/sigflip/changelog.gz ./share/doc/sigflip/copyright ./share/doc/sigflip/docs/building.md ./share/doc/sigflip/docs/page.md ./share/doc/sigflip/docs/testing.md ./share/doc/sigflip/docs/web-page.png ./share/man/man1/sigflip-info.1.gz ./share/man/man1/sigflip-patch.1.gz ./share/man/man1/sigflip-set.1.gz ./share/man/man1/sigflip.1.gz ./share/other.txt " \
  "$?|$(installed whole)"

# The README's examples, in order, on the images they name, and
# sigflip-patch(1)'s, from the same start: game.nds with the R4 driver
# patched in and a banner, homebrew.nds disabled with the stub, nested.nds
# with two stubs, photo.nds no DS image; r4tf.dldi and mpcf.dldi; and a
# card, media/SD here for the /media/SD they name.
desmume=${SIGFLIP_DESMUME_CLI:-/usr/games/desmume-cli}
if need python3 && { [[ -f $desmume ]] || need "$desmume"; }; then
  bin=$WORK/whole/bin
  mkdir images && cd images || exit 1
  python3 "$TESTS/make_dldi.py" real "$desmume"
  python3 "$TESTS/make_dldi.py" stub stub.bin 0 15 128
  stub=$(od -An -tx1 -v stub.bin | tr -d ' \n')
  rm stub.bin
  nds() { python3 "$TESTS/make_nds.py" "$@"; }
  nds game.nds '{"size":164864,"banner":{"version":1,"titles":{"en":"Moonlight\nA DS homebrew"}},"plants":[[128000,"'"$stub"'"]]}'
  nds homebrew.nds '{"size":72192,"plants":[[35328,"'"$stub"'"]]}'
  nds nested.nds '{"title":"NESTED","size":299520,"plants":[[512,"'"$stub"'"],[262656,"'"$stub"'"]]}'
  { printf '\xff\xd8\xff\xe0'; head -c 4092 /dev/zero; } >photo.nds
  # The card the examples name as /media/SD: a tool without DLDI, a
  # homebrew with the stub, and one patched for the R4 already.
  mkdir -p media/SD/apps media/SD/games/homebrew
  nds media/SD/apps/tool.nds '{"size":72192,"banner":{"version":1,"titles":{"en":"Tool"}}}'
  nds media/SD/games/homebrew/Moon.nds '{"size":72192,"banner":{"version":1,"titles":{"en":"Moonlight"}},"plants":[[35328,"'"$stub"'"]]}'
  nds media/SD/games/homebrew/Star.nds '{"size":72192,"banner":{"version":1,"titles":{"en":"Star"}},"plants":[[35328,"'"$stub"'"]]}'
  "$bin/sigflip-patch" r4tf.dldi game.nds media/SD/games/homebrew/Star.nds >/dev/null &&
    "$bin/sigflip-set" disable homebrew.nds >/dev/null
  check "the examples' images" "0" "$?"
  cd "$WORK" || exit 1
  for doc in README.md sigflip-patch.1.in; do
    cp -R images "examples-$doc" && cd "examples-$doc" || exit 1
    while IFS= read -r -d '' command && IFS= read -r -d '' output; do
      # The card's mount point is a folder here.
      command=${command//\/media\/SD/media/SD} output=${output//\/media\/SD/media/SD}
      check "$doc: $command" "$output" "$(PATH="$bin:$PATH" bash -c "$command" 2>&1)"
    done < <(blocks "$doc" examples)
    cd "$WORK" || exit 1
  done
fi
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
