// SPDX-License-Identifier: MIT
// The page's memory and responsiveness while it reads a large image, in
// headless Chromium: node bench/page_memory.mjs SITE IMAGE. For the page
// served (read in a Worker) and opened as a file (read on the page), prints
// the largest renderer process's peak resident memory above the idle page,
// and the longest task that held the page's main thread while reading.
// Uses the puppeteer-core that tests/web installs.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {openBrowser} from './page_browser.mjs';

const [site, image] = process.argv.slice(2);
const {browser, origin, profile, close} = await openBrowser(site);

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
  for (const [label, address] of [['served', `${origin}/index.html`],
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
  await close();
}
