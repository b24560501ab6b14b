// SPDX-License-Identifier: MIT
// The sigflip page in a real browser: headless Chromium driven by
// puppeteer-core, the page served on 127.0.0.1 by python3 -m http.server.
// Real files are picked through #images, their states and offsets checked,
// every toggled download compared byte for byte with the expected image (one
// past 4 GiB included), the in-place path run on an origin-private file
// handle, the page opened from a local folder, and every request checked to
// stay on the page's own origin.
// Usage: node browser_test.mjs SITE-FOLDER
// CHROMIUM names the browser when it is not on PATH as chromium;
// SIGFLIP_SCREENSHOT=FILE saves a picture of the page.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import puppeteer from 'puppeteer-core';

const site = path.resolve(process.argv[2] || '.');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sigflip-browser-'));
let passed = 0;
let failed = 0;

function check(name, want, got) {
  if (JSON.stringify(want) === JSON.stringify(got)) {
    passed++;
  } else {
    failed++;
    console.log(`FAIL ${name}\n  expected: ${JSON.stringify(want)}\n  actual:   ${JSON.stringify(got)}`);
  }
}

const ENABLED = Buffer.from([0xed, 0xa5, 0x8d, 0xbf, ...Buffer.from(' Chishm')]);
const DISABLED = Buffer.from('KWEL Chishm');
const MIB = 1024 * 1024;

// Bytes that hold no signature: a repeating pattern of printable letters.
function filler(size) {
  const bytes = Buffer.alloc(size);
  for (let i = 0; i < size; i++) bytes[i] = 0x41 + ((i * 7) % 26);
  return bytes;
}

// name -> {path, size, state, offset, form}: images written for the test.
const images = new Map();
function image(name, size, plants, expect) {
  const file = path.join(work, name);
  const bytes = filler(size);
  for (const [at, form] of plants) form.copy(bytes, at);
  fs.writeFileSync(file, bytes);
  images.set(name, {path: file, size, ...expect});
}

image('enabled.nds', 1000, [[300, ENABLED]], {state: 'enabled', offset: 300, form: ENABLED});
image('disabled at end.nds', 5000, [[4989, DISABLED]], {state: 'disabled', offset: 4989, form: DISABLED});
image('neither.nds', 4096, [[100, ENABLED.subarray(0, 10)]], {state: 'neither'});
image('both forms.nds', 400, [[10, DISABLED], [200, ENABLED]], {state: 'enabled', offset: 200, form: ENABLED});
// The page reads 16 MiB at a time.
image('window edge.nds', 17 * MIB, [[16 * MIB - 5, DISABLED]], {state: 'disabled', offset: 16 * MIB - 5, form: DISABLED});
image('empty.nds', 0, [], {state: 'neither'});
// Sparse, past 4 GiB: the signature's offset does not fit 32 bits.
const bigOffset = 4 * 1024 * MIB + 12345;
{
  const file = path.join(work, 'big.nds');
  const fd = fs.openSync(file, 'w');
  fs.ftruncateSync(fd, bigOffset + 4096);
  fs.writeSync(fd, ENABLED, 0, ENABLED.length, bigOffset);
  fs.closeSync(fd);
  images.set('big.nds', {path: file, size: bigOffset + 4096, state: 'enabled', offset: bigOffset, form: ENABLED});
}

const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const {port} = server.address();
    server.close(() => resolve(port));
  });
});

async function waitForServer(port) {
  for (let i = 0; i < 200; i++) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the page server did not start');
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium on PATH; set CHROMIUM');
}

// Whether the downloaded file is the original with `replacement` at `offset`.
function sameAsToggled(downloaded, original, offset, replacement) {
  const a = fs.openSync(downloaded, 'r');
  const b = fs.openSync(original, 'r');
  try {
    if (fs.fstatSync(a).size !== fs.fstatSync(b).size) return 'sizes differ';
    const chunk = 8 * MIB;
    const x = Buffer.alloc(chunk);
    const y = Buffer.alloc(chunk);
    for (let at = 0; ; at += chunk) {
      const n = fs.readSync(a, x, 0, chunk, at);
      const m = fs.readSync(b, y, 0, chunk, at);
      if (n !== m) return 'short read at ' + at;
      if (n === 0) return 'same';
      for (let i = 0; i < 4; i++) {
        const j = offset + i - at;
        if (j >= 0 && j < m) y[j] = replacement[i];
      }
      if (!x.subarray(0, n).equals(y.subarray(0, m))) return 'bytes differ in the window at ' + at;
    }
  } finally {
    fs.closeSync(a);
    fs.closeSync(b);
  }
}

const states = (page) => page.$$eval('#files li', (lis) => lis.map((li) => ({
  name: li.querySelector('.name').textContent,
  text: li.textContent,
  state: li.dataset.state,
  offset: li.dataset.offset === undefined ? null : Number(li.dataset.offset),
  way: li.querySelector('.way').textContent,
})));

const settled = (page, count) => page.waitForFunction((n) => {
  const lis = [...document.querySelectorAll('#files li')];
  return lis.length === n && lis.every((li) => li.dataset.state !== 'reading');
}, {timeout: 600000, polling: 100}, count);

const port = await freePort();
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
  {stdio: 'ignore'});
const profile = path.join(work, 'profile');
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
let browser = null;
try {
  await waitForServer(port);
  browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args});
  const origin = `http://127.0.0.1:${port}`;
  const requests = [];
  const page = await browser.newPage();
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => { failed++; console.log('FAIL page error: ' + error.message); });

  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const session = await browser.target().createCDPSession();
  const done = new Map();
  const names = new Map();
  session.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  session.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed' || e.state === 'canceled') done.set(e.guid, e.state);
  });
  await session.send('Browser.setDownloadBehavior',
    {behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true});

  await page.goto(`${origin}/index.html`);
  check('the page says a picked file is toggled as a download',
    true, (await page.$eval('#way', (p) => p.textContent)).includes('download'));

  // Pick every image at once, as a user would.
  const input = await page.$('#images');
  await input.uploadFile(...[...images.values()].map((i) => i.path));
  await settled(page, images.size);
  for (const li of await states(page)) {
    const want = images.get(li.name);
    check(`${li.name}: state`, want.state, li.state);
    check(`${li.name}: offset`, want.offset === undefined ? null : want.offset, li.offset);
    if (want.form) {
      const hex = [...want.form].map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
      check(`${li.name}: the 11 bytes in hex`, true, li.text.includes(hex));
      check(`${li.name}: the way it will be toggled`, 'downloads a toggled copy', li.way);
    }
    check(`${li.name}: name and size shown`, true,
      li.text.includes(li.name) && li.text.includes(want.size.toLocaleString('en-US') + ' bytes'));
  }

  // Toggle all: one download for each image with a signature.
  const toggleable = [...images.entries()].filter(([, i]) => i.form);
  await page.click('#toggle-all');
  const deadline = Date.now() + 120000;
  while (done.size < toggleable.length && Date.now() < deadline) {
    await new Promise((r) => setTimeout(r, 200));
  }
  if (done.size < toggleable.length) {
    console.log(await page.$$eval('#files li', (lis) => lis.map((li) => li.textContent)));
  }
  check('downloads completed', toggleable.length,
    [...done.values()].filter((s) => s === 'completed').length);
  const byName = new Map([...names.entries()].map(([guid, name]) => [name, guid]));
  for (const [name, want] of toggleable) {
    const guid = byName.get(name);
    const replacement = want.state === 'enabled' ? DISABLED.subarray(0, 4) : ENABLED.subarray(0, 4);
    check(`${name}: download is the toggled image`, 'same',
      guid && done.get(guid) === 'completed'
        ? sameAsToggled(path.join(downloads, guid), want.path, want.offset, replacement)
        : 'no download');
    if (guid) fs.rmSync(path.join(downloads, guid), {force: true});
  }
  const picked = images.get('enabled.nds');
  const pickedNow = fs.readFileSync(picked.path);
  check('the picked file is unchanged after its download', [300, 'ED A5 8D BF'],
    [pickedNow.indexOf(ENABLED), [...pickedNow.subarray(300, 304)].map((b) => b.toString(16).toUpperCase()).join(' ')]);

  // In place, on an origin-private file: the handle path that the open
  // picker and dropped files take, which a test cannot drive itself.
  const original = filler(20000);
  ENABLED.copy(original, 4094);
  const inPlace = await page.evaluate(async (bytes) => {
    const root = await navigator.storage.getDirectory();
    const handle = await root.getFileHandle('in place.nds', {create: true});
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(bytes));
    await writable.close();
    await window.sigflip.addHandles([handle]);
    const li = [...document.querySelectorAll('#files li')].pop();
    return {state: li.dataset.state, offset: li.dataset.offset, way: li.querySelector('.way').textContent};
  }, [...original]);
  check('in place: state before', {state: 'enabled', offset: '4094', way: 'writes in place'}, inPlace);
  const toggleLast = async (want) => {
    await page.evaluate(() => [...document.querySelectorAll('#files li')].pop()
      .querySelector('button.toggle').click());
    await page.waitForFunction((state) => {
      const li = [...document.querySelectorAll('#files li')].pop();
      return li.dataset.state === state;
    }, {timeout: 30000}, want);
    return Buffer.from(await page.evaluate(async () => {
      const root = await navigator.storage.getDirectory();
      const file = await (await root.getFileHandle('in place.nds')).getFile();
      return [...new Uint8Array(await file.arrayBuffer())];
    }));
  };
  const toggledInPlace = Buffer.from(original);
  DISABLED.copy(toggledInPlace, 4094, 0, 4);
  check('in place: disabled, four bytes changed', true, (await toggleLast('disabled')).equals(toggledInPlace));
  check('in place: enabled again, as it was', true, (await toggleLast('enabled')).equals(original));

  if (process.env.SIGFLIP_SCREENSHOT) {
    await page.setViewport({width: 1000, height: 640});
    await page.screenshot({path: process.env.SIGFLIP_SCREENSHOT, fullPage: true});
  }

  const foreign = requests.filter((url) => !url.startsWith(origin + '/') &&
    !url.startsWith('blob:' + origin + '/') && !url.startsWith('data:'));
  check('no request leaves the origin', [], foreign);
  check('the worker was loaded from the origin', true, requests.includes(`${origin}/worker.js`));
  await page.close();

  // Opened as a local file, without a server: the page reads on its own.
  const local = await browser.newPage();
  local.on('pageerror', (error) => { failed++; console.log('FAIL local page error: ' + error.message); });
  await local.goto(pathToFileURL(path.join(site, 'index.html')).href);
  await (await local.$('#images')).uploadFile(images.get('both forms.nds').path);
  await settled(local, 1);
  const [opened] = await states(local);
  check('opened as a file: state and offset', {state: 'enabled', offset: 200},
    {state: opened.state, offset: opened.offset});
  await local.close();
} catch (error) {
  failed++;
  console.log('FAIL ' + (error.stack || error));
} finally {
  if (browser) await browser.close();
  server.kill();
  fs.rmSync(work, {recursive: true, force: true});
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
