// SPDX-License-Identifier: MIT
// The reader's core: the engine gets the build it can run (with wasm SIMD
// where WebAssembly.validate says it has SIMD, the scalar one elsewhere),
// and where no core can start, the page says so once at load, takes no
// images and blames no file: served (the reader in a Worker) and opened as
// a file (on the page), in copies of the site whose reader is broken first.
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const CASES = [
  ['no WebAssembly', 'delete self.WebAssembly;\n', 'This browser does not support WebAssembly, which this page needs to read ROMs.'],
  ['a core that fails to compile', 'WebAssembly.instantiate = () => ' +
    'Promise.reject(new WebAssembly.CompileError("invalid opcode 253"));\n',
  'This browser did not start the page’s ROM reader (its WebAssembly module was blocked or failed to load).'],
];

export default async function (b, t) {
  await b.goto(`${t.origin}/index.html`);
  const simd = await b.run(() => WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96,
    0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11])));
  t.check('wasm SIMD exactly where the engine is known to have it', t.engine !== 'wpe', simd);
  t.check('the reader loads the core the engine can run', simd ? 'sigflip-core.js' : 'sigflip-core-scalar.js',
    await b.run(() => coreScript()));
  t.check('a working reader: no note, picking allowed', [true, false],
    await b.run(() => [document.getElementById('problem').hidden, document.getElementById('images').disabled]));

  for (const [label, breaker, words] of CASES) {
    const copy = path.join(t.work, 'site ' + label.replace(/\W+/g, '-'));
    fs.cpSync(t.site, copy, {recursive: true});
    const worker = path.join(copy, 'worker.js');
    fs.writeFileSync(worker, breaker + fs.readFileSync(worker, 'utf8'));
    const origin = await t.serve(copy);
    for (const [how, url] of [['served', `${origin}/index.html`], ['as a file', pathToFileURL(path.join(copy, 'index.html')).href]]) {
      await b.goto(url);
      await b.waitFor(() => !document.getElementById('problem').hidden, 20000).catch(() => {});
      const seen = await b.run(async () => {
        await window.sigflip.addFiles([new File(['KWEL Chishm'], 'picked.nds')]);
        return {
          alerts: [...document.querySelectorAll('[role="alert"]')].filter((e) => !e.hidden).map((e) => e.textContent),
          picking: [document.getElementById('images').disabled, document.getElementById('choose').getAttribute('aria-disabled')],
          rows: document.querySelectorAll('#files li').length,
          blames: document.body.textContent.includes('could not be read'),
        };
      });
      t.check(`${label}, ${how}: says so once, and which browsers work`, [true, true, 1],
        [seen.alerts.length === 1 && seen.alerts[0].startsWith(words), (seen.alerts[0] || '').includes('Safari 14 or later'),
          seen.alerts.length]);
      t.check(`${label}, ${how}: picking disabled, no row, no file blamed`, [[true, 'true'], 0, false],
        [seen.picking, seen.rows, seen.blames]);
    }
  }
}
