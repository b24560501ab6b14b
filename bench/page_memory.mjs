// SPDX-License-Identifier: MIT
// The page's memory and responsiveness while it reads a large image, in
// headless Chromium: node bench/page_memory.mjs SITE IMAGE. For the page
// served (read in a Worker) and opened as a file (read on the page), prints
// the largest renderer process's peak resident memory above the idle page,
// and the longest task that held the page's main thread while reading.
// Uses the puppeteer-core that tests/web installs.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, image] = process.argv.slice(2);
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

// The largest renderer's resident memory, in MB.
function renderer() {
  const lines = execFileSync('ps', ['-eo', 'rss,args'], {encoding: 'utf8'}).split('\n');
  let most = 0;
  for (const line of lines) {
    if (!line.includes('--type=renderer') || !line.includes(profile)) continue;
    most = Math.max(most, Number(line.trim().split(/\s+/)[0]) / 1024);
  }
  return most;
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
try {
  await pause(500);
  for (const [label, address] of [['served', `http://127.0.0.1:${port}/index.html`],
    ['opened as a file', pathToFileURL(path.join(path.resolve(site), 'index.html')).href]]) {
    const page = await browser.newPage();
    await page.goto(address);
    await page.evaluate(() => {
      window.longest = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longest = Math.max(window.longest, entry.duration);
      }).observe({type: 'longtask', buffered: false});
    });
    await pause(1500);
    const idle = renderer();
    let peak = idle;
    const start = performance.now();
    await (await page.$('#images')).uploadFile(image);
    for (;;) {
      peak = Math.max(peak, renderer());
      const state = await page.evaluate(() => {
        const li = document.querySelector('#files li');
        return li ? li.dataset.state : 'none';
      });
      if (state !== 'reading' && state !== 'none') break;
      await pause(100);
    }
    const seconds = (performance.now() - start) / 1000;
    const longest = await page.evaluate(() => window.longest);
    console.log(`${label}: idle ${idle.toFixed(0)} MB, peak ${peak.toFixed(0)} MB, ` +
      `${(peak - idle).toFixed(0)} MB above idle; longest task ${longest.toFixed(0)} ms ` +
      `(0: none over 50 ms); read in ${seconds.toFixed(1)} s`);
    await page.close();
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, {recursive: true, force: true});
}
