#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Draws docs/web-page.png, the page's picture in the README and
// docs/page.md, from the built page in headless Chromium: three ROMs of our
// own making (tests/make_nds.py: each with its icon and title; the DLDI
// areas from tests/make_dldi.py) picked, and a made-up driver chosen, in
// English, light, at 800 px. Run by hand whenever the page changes, after
// `cmake --preset web && cmake --build --preset web` and
// `npm install --prefix tests/web --no-package-lock --no-audit --no-fund`;
// it needs Debian's chromium on PATH (or CHROMIUM set to another).
// Usage: node tools/draw-picture.mjs [SITE [OUT]]
//   SITE: the built page (build/web/site); OUT: the picture (docs/web-page.png)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const out = path.resolve(process.argv[3] || path.join(root, 'docs/web-page.png'));
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.error(`no built page in ${site}: run cmake --preset web && cmake --build --preset web`);
  process.exit(1);
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(folder, 'chromium');
    if (folder && fs.existsSync(file)) return file;
  }
  console.error('no chromium on PATH: apt-get install chromium, or set CHROMIUM');
  process.exit(1);
}

const work = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'sigflip-picture-'));
const python = (script, ...args) => execFileSync('python3', [path.join(root, 'tests', script), ...args]);
const hexOf = (file) => fs.readFileSync(file).toString('hex');

// The DLDI areas: the default stub, as a program is built with, and a
// made-up card's driver, as a loader leaves it, the same driver chosen.
python('make_dldi.py', 'stub', path.join(work, 'stub.bin'), '0', '15', '0x80');
const driver = path.join(work, 'example-sd.dldi');
python('make_dldi.py', 'driver', driver, '0', 'Example SD card');
// It reads and writes, in the DS slot (the header's features).
const bytes = fs.readFileSync(driver);
bytes.writeUInt32LE(0x23, 0x64);
fs.writeFileSync(driver, bytes);
const stub = hexOf(path.join(work, 'stub.bin'));
const carried = hexOf(driver);
const disabled = '4b57454c' + carried.slice(8);

// An icon as the banner holds it: 32x32 pixels in 8x8 tiles, four bits a
// pixel (the left one low), from `colour(x, y)`, an index into `colours`
// (RGB, five bits each; index 0 is transparent).
function icon(colours, colour) {
  const bitmap = Buffer.alloc(0x200);
  for (let y = 0; y < 32; y++) {
    for (let x = 0; x < 32; x += 2) {
      const tile = (y >> 3) * 4 + (x >> 3);
      bitmap[tile * 32 + (y & 7) * 4 + ((x & 7) >> 1)] = colour(x, y) | (colour(x + 1, y) << 4);
    }
  }
  const palette = Buffer.alloc(0x20);
  colours.forEach(([r, g, b], i) => palette.writeUInt16LE(r | (g << 5) | (b << 10), i * 2));
  return {bitmap: bitmap.toString('hex'), palette: palette.toString('hex')};
}
// A night sky with a five-pointed star and a few small ones.
const starfield = icon([[0, 0, 0], [2, 3, 10], [31, 28, 6], [31, 31, 31], [20, 22, 31]], (x, y) => {
  const dx = x - 15.5;
  const dy = y - 16.5;
  const r = Math.hypot(dx, dy);
  const a = Math.atan2(dy, dx) + Math.PI / 2;
  const edge = 5 + 7 * Math.abs(Math.cos((a * 5) / 2)) ** 6;
  if (r < edge) return 2;
  if ([[4, 5], [26, 4], [6, 25], [27, 26], [22, 11], [9, 14]].some(([sx, sy]) => sx === x && sy === y)) return 3;
  if ([[14, 3], [3, 16], [28, 18], [17, 28]].some(([sx, sy]) => sx === x && sy === y)) return 4;
  return 1;
});
// A ruled page with a red margin and a pencil across it.
const notes = icon([[0, 0, 0], [31, 31, 29], [12, 18, 29], [28, 6, 6], [31, 24, 4], [10, 10, 10]], (x, y) => {
  const pencil = Math.abs(x + y - 40) <= 1 && x >= 12 && x <= 28;
  if (pencil) return x >= 26 ? 5 : 4;
  if (x < 5 || x > 26 || y < 2 || y > 29) return 0;
  if (x === 9) return 3;
  if (y > 6 && y % 4 === 3) return 2;
  return 1;
});
// A three by three tray of tiles, one missing.
const puzzle = icon([[0, 0, 0], [8, 8, 10], [6, 24, 12], [28, 12, 6], [8, 14, 30], [30, 26, 6]], (x, y) => {
  if (x < 1 || x > 30 || y < 1 || y > 30) return 0;
  const cx = Math.floor((x - 1) / 10);
  const cy = Math.floor((y - 1) / 10);
  const inside = (x - 1) % 10 > 0 && (x - 1) % 10 < 9 && (y - 1) % 10 > 0 && (y - 1) % 10 < 9;
  if (!inside || (cx === 2 && cy === 2)) return 1;
  return 2 + ((cx + cy * 3) % 4);
});

// Each ROM: its banner's titles (the first line is the row's title) and
// icon, its game code and unit, and its DLDI area at 32 KiB with room after
// it.
const roms = [
  ['Starfield.nds', {title: 'STARFIELD', game: 'HSTF', unit: 0, plants: [[0x8000, stub]],
    banner: {version: 1, icon: starfield, titles: {en: 'Starfield\nA shooter in three levels\nHomebrew'}}}],
  ['Pocket Notes.nds', {title: 'POCKETNOTES', game: 'HPKN', unit: 2, plants: [[0x8000, disabled]],
    banner: {version: 3, icon: notes, titles: {en: 'Pocket Notes\nA notebook for the touch screen'}}}],
  ['Tile Puzzle.nds', {title: 'TILEPUZZLE', game: 'HTLP', unit: 0, plants: [[0x8000, stub]],
    banner: {version: 2, icon: puzzle, titles: {en: 'Tile Puzzle\nSlide the tiles home', ja: 'タイルパズル'}}}],
];
const files = roms.map(([name, layout]) => {
  const file = path.join(work, name);
  python('make_nds.py', file, JSON.stringify({size: 0x10000, ...layout}));
  return file;
});

// The site as a static server gives it, so that the page reads in its
// Worker, as it does once put on a server.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain'};
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, name);
  if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

const args = ['--lang=en-US', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${path.join(work, 'profile')}`,
  '--hide-scrollbars'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium(), headless: true, args});
try {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  // Light, and each animated icon on its first frame.
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'},
    {name: 'prefers-reduced-motion', value: 'reduce'}]);
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await page.waitForFunction(() => document.documentElement.dataset.core, {timeout: 60000});
  const state = await page.evaluate(() => document.documentElement.dataset.core);
  if (state !== 'started') throw new Error(`the page's reader did not start (${state})`);
  await (await page.$('#driver-file')).uploadFile(driver);
  await (await page.$('#images')).uploadFile(...files);
  await page.waitForFunction((n) => {
    const rows = [...document.querySelectorAll('#files li')];
    return rows.length === n && rows.every((li) => li.dataset.state !== 'reading') &&
      !document.getElementById('put-all').hidden;
  }, {timeout: 60000}, files.length);
  // The announcements and the fonts have settled.
  await page.evaluate(() => document.fonts.ready);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const rows = await page.evaluate(() => [...document.querySelectorAll('#files li')]
    .map((li) => [li.dataset.state, li.dataset.driver || '', li.querySelector('.title').textContent]));
  console.log(rows.map((row) => row.join(' | ')).join('\n'));
  await page.screenshot({path: out, fullPage: true});
  console.log(`drew ${path.relative(process.cwd(), out)}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(work, {recursive: true, force: true});
}
