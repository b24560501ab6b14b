// SPDX-License-Identifier: MIT
// The page's first load in headless Chromium: each run a fresh profile (no
// offline cache, no HTTP cache) and the site served on 127.0.0.1, timed from
// the navigation's start to the page's ready mark (the root's data-core,
// set once the reader has started), with DOMContentLoaded and load beside it.
// Several sites are run in turn, round by round, and the medians printed.
// Usage: node bench/page_load.mjs ROUNDS SITE [SITE...]
import {openBrowser} from './page_browser.mjs';

const [rounds, ...sites] = process.argv.slice(2);
if (!(Number(rounds) > 0) || sites.length === 0) {
  console.error('usage: node bench/page_load.mjs ROUNDS SITE [SITE...]');
  process.exit(2);
}

// Set on the page before its own scripts run (before the root element is
// parsed, so the document is watched): when the mark appears.
function watchReady() {
  new MutationObserver((changes, observer) => {
    if (document.documentElement.dataset.core) {
      window.readyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-core']});
}

async function once(site) {
  const b = await openBrowser(site);
  try {
    const page = await b.browser.newPage();
    await page.evaluateOnNewDocument(watchReady);
    await page.goto(`${b.origin}/index.html`);
    await page.waitForFunction(() => window.readyAt !== undefined, {timeout: 60000});
    return await page.evaluate(() => {
      const [navigation] = performance.getEntriesByType('navigation');
      return {ready: window.readyAt, dom: navigation.domContentLoadedEventEnd, load: navigation.loadEventEnd,
        state: document.documentElement.dataset.core};
    });
  } finally {
    await b.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const times = sites.map(() => []);
for (let round = 0; round < Number(rounds); round++) {
  for (const [i, site] of sites.entries()) {
    const got = await once(site);
    if (got.state !== 'started') throw new Error(`${site}: the reader did not start (${got.state})`);
    times[i].push(got);
  }
}
for (const [i, site] of sites.entries()) {
  const of = (key) => median(times[i].map((t) => t[key])).toFixed(1);
  console.log(`${site}: ${rounds} runs, medians: ready ${of('ready')} ms, ` +
    `DOMContentLoaded ${of('dom')} ms, load ${of('load')} ms ` +
    `(ready each run: ${times[i].map((t) => t.ready.toFixed(0)).join(' ')})`);
}
