// SPDX-License-Identifier: MIT
// The table of images the checks pick, made once per run in its scratch
// folder: name -> {path, size, state, offset, form, driver, ioType, words}.
import fs from 'node:fs';
import path from 'node:path';

import {DISABLED, ENABLED, M3, MIB, R4, STUB, filler, header} from './harness.mjs';

export const NOT_A_HEADER = 'signature found, but it does not begin a DLDI header';

export function imageTable(t) {
  if (t.images) return t.images;
  const images = new Map();
  const image = (name, size, plants, expect) => {
    const file = path.join(t.work, name);
    const bytes = filler(size);
    for (const [at, form, h] of plants) {
      form.copy(bytes, at);
      if (h) header(bytes, at, h);
    }
    fs.writeFileSync(file, bytes);
    images.set(name, {path: file, size, ...expect});
  };
  image('stub enabled.nds', 4000, [[512, ENABLED, STUB]], {state: 'enabled', offset: 512, form: ENABLED,
    driver: STUB.name, ioType: 'DLDI', words: ['no driver patched in (the default stub)', '0x200 (512)']});
  image('r4 disabled.nds', 9000, [[8192, DISABLED, R4]], {state: 'disabled', offset: 8192, form: DISABLED,
    driver: R4.name, ioType: 'R4TF',
    words: ['driver: R4(DS) - Revolution for DS (R4TF), reads and writes, DS slot', '0x2000 (8,192)']});
  image('m3 enabled.nds', 3000, [[100, DISABLED], [1000, ENABLED, M3]], {state: 'enabled', offset: 1000,
    form: ENABLED, driver: M3.name, ioType: 'M3SD', words: ['driver: M3 Adapter (SD Card) (M3SD), reads only, GBA slot']});
  image('cut short.nds', 300, [[250, DISABLED, STUB]], {state: 'disabled', offset: 250, form: DISABLED,
    driver: null, ioType: null, words: [NOT_A_HEADER]});
  image('bad version.nds', 4000, [[64, ENABLED, {...STUB, version: 2}]], {state: 'enabled', offset: 64,
    form: ENABLED, driver: null, ioType: null, words: [NOT_A_HEADER]});
  image('bad name.nds', 4000, [[64, ENABLED, {...R4, name: 'R4\u001b[2K'}]], {state: 'enabled', offset: 64,
    form: ENABLED, driver: null, ioType: null, words: [NOT_A_HEADER]});
  image('neither.nds', 4096, [[100, ENABLED.subarray(0, 10)]], {state: 'neither',
    words: ['no DLDI signature, enabled or disabled: nothing to toggle']});
  image('empty.nds', 0, [], {state: 'neither', words: ['empty file']});
  // A zip's first bytes and nothing of a zip after them: opened as a zip
  // (zip_checks.mjs has real ones), it is one cut off before its directory.
  image('archive.zip', 600, [[0, Buffer.from([0x50, 0x4b, 0x03, 0x04])], [200, ENABLED, STUB]],
    {state: 'error', words: ['the zip is truncated: it ends before the data its central directory points to; download it again']});
  // Windows of 8 and 16 MiB both end at 16 MiB.
  image('window edge.nds', 17 * MIB, [[16 * MIB - 5, DISABLED]], {state: 'disabled', offset: 16 * MIB - 5,
    form: DISABLED, driver: null, ioType: null, words: [NOT_A_HEADER]});
  // Sparse, past 4 GiB: the signature's offset does not fit 32 bits.
  const bigOffset = 4 * 1024 * MIB + 12345;
  {
    const file = path.join(t.work, 'big.nds');
    const fd = fs.openSync(file, 'w');
    fs.ftruncateSync(fd, bigOffset + 4096);
    const sig = Buffer.alloc(0x80);
    ENABLED.copy(sig, 0);
    header(sig, 0, STUB);
    fs.writeSync(fd, sig, 0, sig.length, bigOffset);
    fs.closeSync(fd);
    images.set('big.nds', {path: file, size: bigOffset + 4096, state: 'enabled', offset: bigOffset,
      form: ENABLED, driver: STUB.name, ioType: 'DLDI', words: ['0x100003039 (4,294,979,641)']});
  }
  t.images = images;
  return images;
}
