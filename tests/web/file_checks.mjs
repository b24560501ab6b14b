// SPDX-License-Identifier: MIT
// Opened as a local file, without a server, and unzipped from its package:
// the page reads on its own.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {imageTable} from './table.mjs';

export default async function (b, t) {
  const images = imageTable(t);
  const openAsFile = async (index, label) => {
    await b.goto(pathToFileURL(index).href);
    await b.pick([images.get('m3 enabled.nds').path, images.get('r4 disabled.nds').path]);
    await b.settled(2);
    t.check(`${label}: states, offsets and drivers`, [['enabled', 1000, t.M3.name], ['disabled', 8192, t.R4.name]],
      (await b.rows()).map((r) => [r.state, r.offset, r.driver]));
  };
  await openAsFile(path.join(t.site, 'index.html'), 'opened as a file');
  if (t.webZip) {
    const unzipped = path.join(t.work, 'unzipped');
    fs.rmSync(unzipped, {recursive: true, force: true});
    execFileSync('unzip', ['-q', t.webZip, '-d', unzipped]);
    const [folder] = fs.readdirSync(unzipped);
    await openAsFile(path.join(unzipped, folder, 'index.html'), 'the unzipped package, as a file');
  }
}
