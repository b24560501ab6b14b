// SPDX-License-Identifier: MIT
// Times the page from picking an image to its state shown, in headless
// Chromium: node bench/browser.mjs SITE IMAGE [ROUNDS]. Prints the median in
// milliseconds. Uses the puppeteer-core that tests/web installs.
import {openBrowser} from './page_browser.mjs';

const [site, image, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 7);
const {browser, origin, close} = await openBrowser(site);
const times = [];
try {
  const page = await browser.newPage();
  for (let i = 0; i <= rounds; i++) {
    await page.goto(`${origin}/index.html`);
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
  await close();
}
times.sort((a, b) => a - b);
console.log(times[Math.floor(times.length / 2)].toFixed(1));
