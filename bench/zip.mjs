// SPDX-License-Identifier: MIT
// The page on an image inside a zip, against inflating alone, in headless
// Chromium and Firefox: node bench/zip.mjs SITE [ROUNDS] [ENGINES]. Makes a
// 512 MiB image (64 KiB blocks, random bytes and letters in turn: it
// deflates to about half, as images with code and graphics do) and its zip
// (Python's zipfile, deflated), with an enabled signature 4 KiB before its
// end, then for each engine prints the medians of
// ROUNDS of: inflating the entry alone on the page (the zip's slice through
// DecompressionStream('deflate-raw'), read to its end), pick to state for
// the zip, and pick to state for the image itself (timed in the page, from
// the pick's change event to the row's state, as inflating alone is timed
// there; and as the driver sees them, its round trips and polling counted
// in); with the largest content
// process's peak resident memory above the idle page while the zip is read,
// and while the toggled copy is made. ENGINES: chromium,firefox (default).
// BENCH_DIR=DIR keeps the image and zip between runs; ZIP_BENCH_MIB=N makes
// the image N MiB instead.
import {execFileSync, spawn} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [siteArg, roundsArg, enginesArg] = process.argv.slice(2);
const site = path.resolve(siteArg);
const rounds = Number(roundsArg || 5);
const engines = (enginesArg || 'chromium,firefox').split(',');
const keep = process.env.BENCH_DIR;
const dir = keep || fs.mkdtempSync(path.join(os.tmpdir(), 'sigflip-zip-bench-'));
fs.mkdirSync(dir, {recursive: true});
const SIZE = Number(process.env.ZIP_BENCH_MIB || 512) * 1024 * 1024;
const imagePath = path.join(dir, `half-${SIZE}.nds`);
const zipPath = path.join(dir, `half-${SIZE}.zip`);

if (!fs.existsSync(zipPath)) {
  const fd = fs.openSync(imagePath, 'w');
  const block = 64 * 1024;
  const letters = Buffer.alloc(block);
  for (let i = 0; i < block; i++) letters[i] = 0x41 + ((i * 7) % 26);
  for (let at = 0; at < SIZE; at += block) {
    fs.writeSync(fd, (at / block) % 2 ? letters : crypto.randomBytes(block));
  }
  // An enabled signature near the end, so that the whole image is searched
  // and there is a copy to make.
  const signature = Buffer.from([0xed, 0xa5, 0x8d, 0xbf, ...Buffer.from(' Chishm')]);
  fs.writeSync(fd, signature, 0, signature.length, SIZE - 4096);
  fs.closeSync(fd);
  execFileSync('python3', ['-c', 'import sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_DEFLATED) as z: z.write(sys.argv[1], "half.nds")',
  imagePath, zipPath]);
}
// Where the entry's deflated bytes are in the zip, for inflating alone.
const entry = JSON.parse(execFileSync('python3', ['-c', 'import sys, zipfile, json, struct\n' +
  'z = zipfile.ZipFile(sys.argv[1]); i = z.infolist()[0]; f = open(sys.argv[1], "rb"); f.seek(i.header_offset)\n' +
  'h = f.read(30); n, m = struct.unpack("<HH", h[26:30])\n' +
  'print(json.dumps({"start": i.header_offset + 30 + n + m, "size": i.compress_size}))', zipPath],
{encoding: 'utf8'}));

const port = await new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: free} = server.address();
    server.close(() => resolve(free));
  });
});
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
  '--directory', site], {stdio: 'ignore'});
await new Promise((r) => setTimeout(r, 500));
const origin = `http://127.0.0.1:${port}`;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// The browser's processes: [rss in MB, args] of the one started and all
// that descend from it.
function processes(root) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], {encoding: 'utf8'}).trim().split('\n')
    .map((line) => {
      const [pid, ppid, rss, ...args] = line.trim().split(/\s+/);
      return {pid: Number(pid), ppid: Number(ppid), mb: Number(rss) / 1024, args: args.join(' ')};
    });
  const mine = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const row of rows) {
      if (!mine.has(row.pid) && mine.has(row.ppid)) {
        mine.add(row.pid);
        grew = true;
      }
    }
  }
  return rows.filter((row) => mine.has(row.pid));
}

// The largest content process (the page's renderer), in MB.
const content = (root, marker) => Math.max(0, ...processes(root)
  .filter((row) => row.args.includes(marker)).map((row) => row.mb));

// All of the browser's processes together, in MB: where a copy's bytes go
// to another process (the browser's own, a storage service), they show here.
const everything = (root) => processes(root).reduce((sum, row) => sum + row.mb, 0);

async function launch(engine, profile) {
  if (engine === 'firefox') {
    return puppeteer.launch({browser: 'firefox', headless: true,
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', userDataDir: profile});
  }
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true, args});
}

const state = (page) => page.evaluate(() => {
  const li = document.querySelector('#files li');
  return li ? li.dataset.state : 'none';
});

try {
  for (const engine of engines) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sigflip-zip-bench-profile-'));
    const marker = engine === 'firefox' ? '-isForBrowser' : '--type=renderer';
    const browser = await launch(engine, profile);
    const root = browser.process().pid;
    const page = await browser.newPage();
    const times = {inflate: [], zip: [], image: [], zipDriver: [], imageDriver: []};
    const idles = {};
    const peaks = {};
    let copyPeak = 0;
    let copySeconds = 0;
    let allIdle = 0;
    let allPeak = 0;
    try {
      for (let i = 0; i <= rounds; i++) {
        // Inflating alone, from a file picked into an input of its own.
        await page.goto(`${origin}/index.html`);
        await page.evaluate(() => {
          const input = document.createElement('input');
          input.type = 'file';
          input.id = 'bench';
          document.body.append(input);
        });
        await (await page.$('#bench')).uploadFile(zipPath);
        const inflate = await page.evaluate(async ({start, size}) => {
          const file = document.getElementById('bench').files[0];
          const began = performance.now();
          const reader = file.slice(start, start + size).stream()
            .pipeThrough(new DecompressionStream('deflate-raw')).getReader();
          window.benchReader = reader;
          let total = 0;
          for (;;) {
            const {value, done} = await reader.read();
            if (done) break;
            total += value.length;
          }
          return {ms: performance.now() - began, total};
        }, entry);
        if (inflate.total !== SIZE) throw new Error(`inflated ${inflate.total} bytes`);
        for (const [kind, file] of [['zip', zipPath], ['image', imagePath]]) {
          await page.goto(`${origin}/index.html`);
          await pause(500);
          const sample = i === rounds;
          if (sample) {
            await pause(1000);
            idles[kind] = content(root, marker);
            peaks[kind] = idles[kind];
          }
          // Timed in the page, as inflating alone is: from the change the
          // pick makes to the row's state, so that neither the driver's
          // round trips nor its polling are counted.
          await page.evaluate(() => {
            window.benchPicked = null;
            window.benchShown = null;
            document.addEventListener('change', () => {
              window.benchPicked = performance.now();
            }, {capture: true, once: true});
            new MutationObserver(() => {
              const li = document.querySelector('#files li');
              if (window.benchShown === null && li && li.dataset.state && li.dataset.state !== 'reading') {
                window.benchShown = performance.now();
              }
            }).observe(document.getElementById('files'), {subtree: true, childList: true, attributes: true});
          });
          const began = performance.now();
          await (await page.$('#images')).uploadFile(file);
          for (;;) {
            if (sample) peaks[kind] = Math.max(peaks[kind], content(root, marker));
            const now = await state(page);
            if (now !== 'reading' && now !== 'none') break;
            await pause(sample ? 100 : 10);
          }
          const seen = performance.now() - began;
          const inPage = await page.evaluate(() => window.benchShown - window.benchPicked);
          if (i > 0) {
            times[kind].push(inPage);
            times[`${kind}Driver`].push(seen);
          }
          if ((await state(page)) !== 'enabled') throw new Error(`${kind}: ${await state(page)}`);
          if (sample && kind === 'zip') {
            const idle = idles.zip;
            // The toggled copy: made from the zip again, into the page's own
            // storage where the engine has it.
            copyPeak = idle;
            allIdle = everything(root);
            allPeak = allIdle;
            const copyBegan = performance.now();
            await page.click('#disable-all');
            while (!(await page.evaluate(() => {
              const li = document.querySelector('#files li');
              if (li.dataset.state === 'error' || li.querySelector('.message.error')) throw new Error(li.textContent);
              return Boolean(li.querySelector('a.save'));
            }))) {
              copyPeak = Math.max(copyPeak, content(root, marker));
              allPeak = Math.max(allPeak, everything(root));
              await pause(100);
            }
            copySeconds = (performance.now() - copyBegan) / 1000;
            await page.click('#clear');
          }
        }
        if (i > 0) times.inflate.push(inflate.ms);
      }
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
    const [inflate, zip, image] = [median(times.inflate), median(times.zip), median(times.image)];
    const [zipDriver, imageDriver] = [median(times.zipDriver), median(times.imageDriver)];
    console.log(`${engine}: inflate alone ${inflate.toFixed(0)} ms, zip pick to state ${zip.toFixed(0)} ms ` +
      `(${(zip / inflate).toFixed(2)}x), image pick to state ${image.toFixed(0)} ms; as the driver sees them, ` +
      `zip ${zipDriver.toFixed(0)} ms (${(zipDriver / inflate).toFixed(2)}x), image ${imageDriver.toFixed(0)} ms; ` +
      `reading: idle ${idles.zip.toFixed(0)} MB, the zip ${(peaks.zip - idles.zip).toFixed(0)} MB above idle, ` +
      `the image ${(peaks.image - idles.image).toFixed(0)} MB; the copy: ${copySeconds.toFixed(1)} s, ` +
      `${(copyPeak - idles.zip).toFixed(0)} MB above idle, all processes ${(allPeak - allIdle).toFixed(0)} MB more`);
  }
} finally {
  server.kill();
  if (!keep) fs.rmSync(dir, {recursive: true, force: true});
}
