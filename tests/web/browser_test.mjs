// SPDX-License-Identifier: MIT
// The sigflip page in a real browser: headless Chromium driven by
// puppeteer-core, the page served on 127.0.0.1 by python3 -m http.server.
// Real files are picked through #images and their rows checked (state,
// offset, driver, words), copies made by "Disable all" and "Enable all" are
// saved through each row's link and compared byte for byte (one past 4 GiB
// included), the in-place path runs on origin-private file handles, a double
// click toggles once, rows are removed and cleared, the page is checked at
// 320 px, with axe-core in light and dark, offline after one served load,
// opened as a file, and unzipped from its package. Every request must stay
// on the page's own origin.
// Usage: node browser_test.mjs SITE-FOLDER [WEB-ZIP]
// CHROMIUM names the browser when it is not on PATH as chromium;
// SIGFLIP_SCREENSHOT=FILE saves a picture of the page.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import puppeteer from 'puppeteer-core';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const site = path.resolve(process.argv[2] || '.');
const webZip = process.argv[3] ? path.resolve(process.argv[3]) : null;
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
const STUB = {name: 'Default (No interface)', ioType: 'DLDI', features: 0};
const R4 = {name: 'R4(DS) - Revolution for DS', ioType: 'R4TF', features: 0x23};
const M3 = {name: 'M3 Adapter (SD Card)', ioType: 'M3SD', features: 0x11};

// Bytes that hold no signature: a repeating pattern of printable letters.
function filler(size) {
  const bytes = Buffer.alloc(size);
  for (let i = 0; i < size; i++) bytes[i] = 0x41 + ((i * 7) % 26);
  return bytes;
}

// The DLDI header as a driver's build lays it out, after the signature.
function header(bytes, at, h) {
  bytes.fill(0, at + 11, Math.min(at + 0x80, bytes.length));
  const put = (offset, data) => {
    if (at + offset < bytes.length) Buffer.from(data).copy(bytes, at + offset);
  };
  put(0x0c, [h.version || 1, 0x0e, 0x0f, 0x0f]);
  put(0x10, Buffer.from(h.name, 'latin1'));
  put(0x60, Buffer.from(h.ioType, 'latin1'));
  put(0x64, [h.features & 0xff, (h.features >> 8) & 0xff, 0, 0]);
}

// name -> {path, size, state, offset, form, driver, ioType, words}
const images = new Map();
function image(name, size, plants, expect) {
  const file = path.join(work, name);
  const bytes = filler(size);
  for (const [at, form, h] of plants) {
    form.copy(bytes, at);
    if (h) header(bytes, at, h);
  }
  fs.writeFileSync(file, bytes);
  images.set(name, {path: file, size, ...expect});
}

const NOT_A_HEADER = 'signature found; the header after it is not a DLDI header';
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
  words: ['neither form of the signature: nothing to toggle']});
image('empty.nds', 0, [], {state: 'neither', words: ['empty file']});
// A zip's first bytes and nothing of a zip after them: opened as a zip (the
// zip checks cover real ones), it is one cut off before its directory.
image('archive.zip', 600, [[0, Buffer.from([0x50, 0x4b, 0x03, 0x04])], [200, ENABLED, STUB]],
  {state: 'error', words: ['the zip is cut off: it ends before what its directory says; download it again']});
// The page reads 8 MiB at a time: 16 MiB is the end of its second window.
image('window edge.nds', 17 * MIB, [[16 * MIB - 5, DISABLED]], {state: 'disabled', offset: 16 * MIB - 5,
  form: DISABLED, driver: null, ioType: null, words: [NOT_A_HEADER]});
// Sparse, past 4 GiB: the signature's offset does not fit 32 bits.
const bigOffset = 4 * 1024 * MIB + 12345;
{
  const file = path.join(work, 'big.nds');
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

// Whether the saved file is the original with `replacement` at `offset`.
function sameAsToggled(saved, original, offset, replacement) {
  const a = fs.openSync(saved, 'r');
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

const rows = (page) => page.$$eval('#files li', (lis) => lis.map((li) => ({
  name: li.querySelector('.name').textContent,
  text: li.textContent,
  state: li.dataset.state,
  offset: li.dataset.offset === undefined ? null : Number(li.dataset.offset),
  driver: li.dataset.driver === undefined ? null : li.dataset.driver,
  ioType: li.dataset.ioType === undefined ? null : li.dataset.ioType,
  way: li.querySelector('.way').textContent,
  button: li.querySelector('button.toggle').hidden ? null : li.querySelector('button.toggle').textContent,
  save: li.querySelector('a.save') ? li.querySelector('a.save').getAttribute('download') : null,
  message: li.querySelector('.message').textContent,
})));

const settled = (page, count) => page.waitForFunction((n) => {
  const lis = [...document.querySelectorAll('#files li')];
  return lis.length === n && lis.every((li) => li.dataset.state !== 'reading' &&
    !li.querySelector('button.toggle').disabled);
}, {timeout: 600000, polling: 100}, count);

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const port = await freePort();
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
  {stdio: 'ignore'});
const profile = path.join(work, 'profile');
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
let browser = null;

// Runs axe-core in the page; resolves to the rules it finds broken.
async function axe(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {resultTypes: ['violations']});
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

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
  const waitForDownloads = async (count) => {
    const deadline = Date.now() + 120000;
    while (done.size < count && Date.now() < deadline) await pause(100);
  };
  // Each saved copy, by name, compared with its picked file toggled.
  const checkSaved = (label, list) => {
    const byName = new Map([...names.entries()].map(([guid, name]) => [name, guid]));
    for (const name of list) {
      const want = images.get(name);
      const guid = byName.get(name);
      const replacement = want.state === 'enabled' ? DISABLED.subarray(0, 4) : ENABLED.subarray(0, 4);
      check(`${label}: ${name} is the toggled image`, 'same',
        guid && done.get(guid) === 'completed'
          ? sameAsToggled(path.join(downloads, guid), want.path, want.offset, replacement)
          : 'no download');
      if (guid) fs.rmSync(path.join(downloads, guid), {force: true});
    }
    names.clear();
    done.clear();
  };

  await page.goto(`${origin}/index.html`);
  check('the page says a picked file gets a copy to save', true,
    (await page.$eval('#way', (p) => p.textContent)).includes('toggled copy to save'));
  check('the footer shows the version', true,
    /sigflip \d+\.\d+\.\d+/.test(await page.$eval('footer', (f) => f.textContent)));
  await page.keyboard.press('Tab');
  check('keyboard: the first Tab stop is the file picker', 'images',
    await page.evaluate(() => document.activeElement.id));
  check('keyboard: the picker\'s label shows focus', 'solid',
    await page.evaluate(() => getComputedStyle(document.getElementById('choose')).outlineStyle));

  // Pick every image at once, as a user would: rows in the order picked.
  const order = [...images.keys()];
  const input = await page.$('#images');
  await input.uploadFile(...order.map((name) => images.get(name).path));
  await settled(page, images.size);
  const picked = await rows(page);
  check('rows in the order picked', order, picked.map((r) => r.name));
  for (const row of picked) {
    const want = images.get(row.name);
    check(`${row.name}: state, offset, driver, I/O type`,
      [want.state, want.offset ?? null, want.driver ?? null, want.ioType ?? null],
      [row.state, row.offset, row.driver, row.ioType]);
    for (const words of want.words) check(`${row.name}: says "${words}"`, true, row.text.includes(words));
    if (want.form) {
      const hex = [...want.form].map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
      check(`${row.name}: the 11 bytes in hex`, true, row.text.includes(hex));
      check(`${row.name}: the way and the button`, ['offers a toggled copy',
        `${want.state === 'enabled' ? 'Disable' : 'Enable'} ${row.name}`], [row.way, row.button]);
    } else {
      check(`${row.name}: nothing to toggle`, null, row.button);
    }
    check(`${row.name}: name and size shown`, true,
      row.text.includes(row.name) && row.text.includes(want.size.toLocaleString('en-US') + ' bytes'));
  }

  // The same file picked again refreshes its row.
  await input.uploadFile(images.get('neither.nds').path);
  await settled(page, images.size);
  check('a re-picked file keeps one row', order, (await rows(page)).map((r) => r.name));

  // "Disable all": a copy for each enabled image, none started by itself;
  // the rows already disabled offer none. Each row's link saves its copy.
  const enabledNames = order.filter((n) => images.get(n).state === 'enabled');
  const disabledNames = order.filter((n) => images.get(n).state === 'disabled');
  await page.click('#disable-all');
  await settled(page, images.size);
  await pause(1000);
  check('disable all: no download starts by itself', 0, names.size);
  let now = await rows(page);
  check('disable all: a link on each enabled row, none elsewhere',
    order.map((n) => (enabledNames.includes(n) ? n : null)), now.map((r) => r.save));
  check('disable all: the rows still show the picked files\' states',
    order.map((n) => images.get(n).state), now.map((r) => r.state));
  check('disable all: no toggle button left on the rows with a copy', true,
    now.filter((r) => r.save).every((r) => r.button === null));
  check('disable all: the rows say the copy is ready, not downloaded', true,
    now.filter((r) => r.save).every((r) => r.message.includes('disabled copy') &&
      r.message.includes('still enabled') && !/downloaded/.test(r.message)));
  check('disable all: nothing left to disable', true, await page.$eval('#disable-all', (b) => b.disabled));
  for (const name of enabledNames) {
    await page.evaluate((n) => [...document.querySelectorAll('#files li')]
      .find((li) => li.querySelector('.name').textContent === n).scrollIntoView(), name);
    const link = await page.evaluateHandle((n) => [...document.querySelectorAll('#files li')]
      .find((li) => li.querySelector('.name').textContent === n).querySelector('a.save'), name);
    await link.click();
  }
  await waitForDownloads(enabledNames.length);
  checkSaved('disable all', enabledNames);

  // "Enable all" then makes copies of the disabled ones only.
  await page.click('#enable-all');
  await settled(page, images.size);
  now = await rows(page);
  check('enable all: a link on each row now', order.map((n) => (images.get(n).form ? n : null)),
    now.map((r) => r.save));
  const links = await page.$$('#files li a.save');
  const before = await page.$$eval('#files li a.save', (as) => as.map((a) => a.download));
  for (let i = 0; i < links.length; i++) {
    if (disabledNames.includes(before[i])) await links[i].click();
  }
  await waitForDownloads(disabledNames.length);
  checkSaved('enable all', disabledNames);
  const pickedNow = fs.readFileSync(images.get('stub enabled.nds').path);
  check('the picked file is unchanged after its copy was saved', 512, pickedNow.indexOf(ENABLED));

  // A row's own button offers its copy at once.
  await page.click('#clear');
  check('clear empties the list', 0, (await rows(page)).length);
  await input.uploadFile(images.get('stub enabled.nds').path);
  await settled(page, 1);
  await page.click('#files li button.toggle');
  await waitForDownloads(1);
  now = await rows(page);
  check('row button: its copy offered at once, the link kept, no second copy',
    ['stub enabled.nds', null, 'enabled'], [now[0].save, now[0].button, now[0].state]);
  check('row button: says offered, not downloaded', true,
    now[0].message.includes('offered') && !now[0].message.includes('downloaded'));
  checkSaved('row button', ['stub enabled.nds']);
  await page.click('#files li button.remove');
  check('remove takes the row away', 0, (await rows(page)).length);

  // "Save all copies to a folder": the folder picker answered with an
  // origin-private folder that already holds a file of the same name, which
  // must not be written over.
  await input.uploadFile(images.get('stub enabled.nds').path, images.get('neither.nds').path);
  await settled(page, 2);
  await page.click('#disable-all');
  await settled(page, 2);
  await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    const card = await root.getDirectoryHandle('card', {create: true});
    const taken = await (await card.getFileHandle('stub enabled.nds', {create: true})).createWritable();
    await taken.write('someone else\'s file');
    await taken.close();
    window.showDirectoryPicker = async () => card;
  });
  await page.click('#save-all');
  await page.waitForFunction(() => document.querySelector('#files li .message').textContent.includes('saved'),
    {timeout: 30000});
  const savedAll = await page.evaluate(async () => {
    const card = await (await navigator.storage.getDirectory()).getDirectoryHandle('card');
    const read = async (n) => [...new Uint8Array(await (await (await card.getFileHandle(n)).getFile()).arrayBuffer())];
    return {message: document.querySelector('#files li .message').textContent,
      kept: new TextDecoder().decode(new Uint8Array(await read('stub enabled.nds'))),
      copy: await read('stub enabled (1).nds')};
  });
  const stubCopy = fs.readFileSync(images.get('stub enabled.nds').path);
  DISABLED.copy(stubCopy, 512, 0, 4);
  check('save all: the folder\'s own file is kept', 'someone else\'s file', savedAll.kept);
  check('save all: the copy saved beside it, toggled', true, Buffer.from(savedAll.copy).equals(stubCopy));
  check('save all: the row says where', 'The disabled copy was saved to card as stub enabled (1).nds, ' +
    'since stub enabled.nds was there already.', savedAll.message);
  await page.click('#clear');

  // In place, on origin-private files: the handle path that the open picker
  // and dropped files take, which a test cannot drive itself.
  const makeOpfs = (files) => page.evaluate(async (list) => {
    const root = await navigator.storage.getDirectory();
    const handles = [];
    for (const [name, bytes] of list) {
      const handle = await root.getFileHandle(name, {create: true});
      const writable = await handle.createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
      handles.push(handle);
    }
    await window.sigflip.addHandles(handles);
  }, files.map(([name, bytes]) => [name, [...bytes]]));
  const readOpfs = (name) => page.evaluate(async (n) => {
    const root = await navigator.storage.getDirectory();
    const file = await (await root.getFileHandle(n)).getFile();
    return [...new Uint8Array(await file.arrayBuffer())];
  }, name).then((a) => Buffer.from(a));
  const opfs = [['in place a.nds', 20000, 4094, DISABLED], ['in place b.nds', 9000, 300, ENABLED],
    ['in place c.nds', 5000, 4990 - 11, DISABLED]].map(([name, size, at, form]) => {
    const bytes = filler(size);
    form.copy(bytes, at);
    return {name, bytes, at, form};
  });
  await makeOpfs(opfs.map((o) => [o.name, o.bytes]));
  await settled(page, 3);
  now = await rows(page);
  check('in place: states and way', opfs.map((o) => [o.form === ENABLED ? 'enabled' : 'disabled', 'writes in place']),
    now.map((r) => [r.state, r.way]));
  await page.click('#enable-all');
  await settled(page, 3);
  now = await rows(page);
  check('in place: enable all leaves every row enabled', ['enabled', 'enabled', 'enabled'], now.map((r) => r.state));
  for (const o of opfs) {
    const want = Buffer.from(o.bytes);
    ENABLED.copy(want, o.at, 0, 4);
    check(`in place: ${o.name} holds exactly its bytes, enabled`, true, (await readOpfs(o.name)).equals(want));
  }
  check('in place: the rows say what was done', true,
    now[0].message.startsWith('Enabled in place at 0xffe') && now[1].message === '');

  // Two clicks 80 ms apart toggle once.
  const target = opfs[1];
  await page.evaluate(() => {
    const button = [...document.querySelectorAll('#files li')][1].querySelector('button.toggle');
    button.click();
    setTimeout(() => button.click(), 80);
  });
  await pause(400);
  await settled(page, 3);
  const once = Buffer.from(target.bytes);
  DISABLED.copy(once, target.at, 0, 4);
  check('double click: toggled once', [true, 'disabled'],
    [(await readOpfs(target.name)).equals(once), (await rows(page))[1].state]);
  await page.click('#clear');

  // No horizontal scroll at 320 px, whatever the name.
  const longName = 'a'.repeat(236) + '.nds';
  fs.writeFileSync(path.join(work, longName), filler(3000));
  await page.setViewport({width: 320, height: 640});
  await input.uploadFile(path.join(work, longName), images.get('r4 disabled.nds').path);
  await settled(page, 2);
  check('320 px: no horizontal scroll with a 240-character name', true,
    await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));

  // axe-core finds nothing, light and dark, with rows of every kind.
  await page.setViewport({width: 1000, height: 800});
  await input.uploadFile(images.get('stub enabled.nds').path, images.get('neither.nds').path);
  await settled(page, 4);
  await page.click('#disable-all');
  await settled(page, 4);
  for (const scheme of ['light', 'dark']) {
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
    check(`axe-core, ${scheme}`, [], await axe(page));
  }
  await page.emulateMediaFeatures([]);
  if (process.env.SIGFLIP_SCREENSHOT) {
    await page.screenshot({path: process.env.SIGFLIP_SCREENSHOT, fullPage: true});
  }

  const foreign = requests.filter((url) => !url.startsWith(origin + '/') &&
    !url.startsWith('blob:' + origin + '/') && !url.startsWith('data:'));
  check('no request leaves the origin', [], foreign);
  check('the worker was loaded from the origin', true, requests.includes(`${origin}/worker.js`));

  // Offline: once served and kept by the service worker, the page reloads
  // and reads with no network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await (await page.$('#images')).uploadFile(images.get('m3 enabled.nds').path);
  await settled(page, 1);
  const [offline] = await rows(page);
  check('offline: the page reloads and reads', ['enabled', 1000, M3.name], [offline.state, offline.offset, offline.driver]);
  await page.setOfflineMode(false);
  await page.close();

  // Opened as a local file, without a server: the page reads on its own.
  const openAsFile = async (index, label) => {
    const local = await browser.newPage();
    local.on('pageerror', (error) => { failed++; console.log(`FAIL ${label} page error: ${error.message}`); });
    await local.goto(pathToFileURL(index).href);
    await (await local.$('#images')).uploadFile(images.get('m3 enabled.nds').path, images.get('r4 disabled.nds').path);
    await settled(local, 2);
    check(`${label}: states, offsets and drivers`, [['enabled', 1000, M3.name], ['disabled', 8192, R4.name]],
      (await rows(local)).map((r) => [r.state, r.offset, r.driver]));
    await local.close();
  };
  await openAsFile(path.join(site, 'index.html'), 'opened as a file');
  if (webZip) {
    const unzipped = path.join(work, 'unzipped');
    execFileSync('unzip', ['-q', webZip, '-d', unzipped]);
    const [folder] = fs.readdirSync(unzipped);
    await openAsFile(path.join(unzipped, folder, 'index.html'), 'the unzipped package, as a file');
  }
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
