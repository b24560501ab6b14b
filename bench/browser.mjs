// SPDX-License-Identifier: MIT
// Times the page from picking an image to its state shown, in headless
// Chromium: node bench/browser.mjs SITE IMAGE [ROUNDS]. Prints the median in
// milliseconds. Uses the puppeteer-core that tests/web installs.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, image, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 7);
const port = await new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: free} = server.address();
    server.close(() => resolve(free));
  });
});
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
  '--directory', path.resolve(site)], {stdio: 'ignore'});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sigflip-bench-'));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true, args});
const times = [];
try {
  await new Promise((r) => setTimeout(r, 500));
  const page = await browser.newPage();
  for (let i = 0; i <= rounds; i++) {
    await page.goto(`http://127.0.0.1:${port}/index.html`);
    const input = await page.$('#images');
    const start = performance.now();
    await input.uploadFile(image);
    await page.waitForFunction(() => {
      const li = document.querySelector('#files li');
      return li && li.dataset.state !== 'reading';
    }, {polling: 'mutation', timeout: 600000});
    if (i > 0) times.push(performance.now() - start);  // the first warms up
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, {recursive: true, force: true});
}
times.sort((a, b) => a - b);
console.log(times[Math.floor(times.length / 2)].toFixed(1));
