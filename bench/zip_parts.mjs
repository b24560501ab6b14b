// SPDX-License-Identifier: MIT
// Where the time of reading an image inside a zip goes, on the page, in
// headless Chromium or Firefox: node bench/zip_parts.mjs SITE ZIP [ENGINE].
// For the zip's first entry (deflated), prints the median of 3 of: reading
// its compressed bytes alone, inflating them alone
// (DecompressionStream('deflate-raw')), inflating with the page's CRC-32 of
// each chunk in the same loop, and the page's own stream of the entry
// (sigflipZip.stream: inflating with the size and CRC checks). ZIP is one
// that bench/zip.mjs makes (BENCH_DIR keeps it).
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import net from 'node:net';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, zip, engine = 'chromium'] = process.argv.slice(2);
const port = await new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: free} = server.address();
    server.close(() => resolve(free));
  });
});
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
  '--directory', path.resolve(site)], {stdio: 'ignore'});
await new Promise((r) => setTimeout(r, 500));
const browser = engine === 'firefox'
  ? await puppeteer.launch({browser: 'firefox', headless: true,
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr'})
  : await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []});
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await page.evaluate(() => {
    const input = document.createElement('input');
    input.type = 'file';
    input.id = 'bench';
    document.body.append(input);
  });
  await (await page.$('#bench')).uploadFile(path.resolve(zip));
  const times = await page.evaluate(async () => {
    const file = document.getElementById('bench').files[0];
    const [{entry}] = await sigflipZip.open(file);
    const local = new Uint8Array(await file.slice(entry.offset, entry.offset + 30).arrayBuffer());
    const start = entry.offset + 30 + (local[26] | (local[27] << 8)) + (local[28] | (local[29] << 8));
    const compressed = () => file.slice(start, start + entry.compressed).stream();
    const ways = {
      'read alone': () => compressed().getReader(),
      'inflate alone': () => compressed().pipeThrough(new DecompressionStream('deflate-raw')).getReader(),
      'inflate + CRC-32': () => {
        const reader = compressed().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
        let crc = 0;
        return {read: async () => {
          const read = await reader.read();
          if (!read.done) crc = sigflipZip.crc32(crc, read.value);
          return read;
        }};
      },
      'the page\'s stream': () => sigflipZip.stream(file, entry).getReader(),
    };
    const result = {};
    for (const [name, make] of Object.entries(ways)) {
      const runs = [];
      for (let i = 0; i < 3; i++) {
        const began = performance.now();
        const reader = make();
        window.benchReader = reader;  // held for the whole read
        while (!(await reader.read()).done);
        runs.push(performance.now() - began);
      }
      result[name] = Math.round(runs.sort((a, b) => a - b)[1]);
    }
    return result;
  });
  console.log(`${engine}: ` + Object.entries(times).map(([name, ms]) => `${name} ${ms} ms`).join(', '));
} finally {
  await browser.close();
  server.kill();
}
