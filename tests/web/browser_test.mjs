// SPDX-License-Identifier: MIT
// The sigflip page in a real browser engine, served on 127.0.0.1 by
// python3 -m http.server, opened as a file and unzipped from its package.
// Usage: node browser_test.mjs ENGINE SITE-FOLDER [WEB-ZIP]
// ENGINE is chromium, firefox, webkitgtk (under xvfb-run) or wpe; see
// harness.mjs for how each is driven and the `b`/`t` each check gets.
// CHROMIUM, FIREFOX, WEBKIT_WEBDRIVER, WPE_WEBDRIVER name the programs when
// they are not on PATH; SIGFLIP_SCREENSHOT=FILE saves a picture of the page
// (Chromium).
//
// Each check module is tests/web/<topic>_checks.mjs, exporting
//   export default async function (b, t) { ... }
// and runs in every engine on a fresh page `b`; what an engine cannot do is
// t.skip(name, reason). Add a module by adding its topic to CHECKS.
import {ENGINES, openEngine, startRun} from './harness.mjs';

const CHECKS = ['rows', 'copies', 'in_place', 'set', 'layout', 'offline', 'file', 'core', 'zip', 'language', 'banner', 'patch', 'folder', 'bundle', 'truth'];

const [engine, siteArg, zipArg] = process.argv.slice(2);
if (!ENGINES.includes(engine) || !siteArg) {
  console.log(`usage: node browser_test.mjs ${ENGINES.join('|')} SITE-FOLDER [WEB-ZIP]`);
  process.exit(2);
}
const path = await import('node:path');
const t = await startRun(engine, path.resolve(siteArg), zipArg ? path.resolve(zipArg) : null);
const only = process.env.SIGFLIP_CHECKS ? process.env.SIGFLIP_CHECKS.split(',') : CHECKS;
let main = null;
const extra = [];
// Another page in an engine started with `options` (e.g. {dark: true});
// closed when the module ends. Null where the engine cannot be so.
t.openPage = async (options = {}) => {
  if (options.dark && !main.can.dark) return null;
  const started = await openEngine(t, options);
  const b = await started.newPage();
  extra.push({b, started});
  return b;
};
// Stopped from outside (a timeout, ^C): the browser and the scratch folder
// go with the run.
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, async () => {
    console.log(`FAIL stopped by ${signal}`);
    for (const {started: other} of extra) await other.close().catch(() => {});
    if (main) await main.close().catch(() => {});
    await t.finish();
    process.exit(1);
  });
}
try {
  main = await openEngine(t);
  for (const topic of only) {
    const started = Date.now();
    const {default: checks} = await import(`./${topic}_checks.mjs`);
    const b = await main.newPage();
    const failedBefore = t.failed;
    try {
      await checks(b, t);
    } catch (error) {
      t.fail(`${topic}: stopped`, error);
    }
    for (const page of [b, ...extra.map((e) => e.b)]) {
      const own = (url) => t.origins.some((o) => url.startsWith(o + '/') || url.startsWith('blob:' + o + '/'));
      const foreign = (await page.requests()).filter((url) => !own(url) &&
        !url.startsWith('data:') && !url.startsWith('file:') &&
        !url.startsWith('about:') && !url.startsWith('blob:null/') && !url.startsWith('blob:file'));
      t.check(`${topic}: no request leaves the origin`, [], foreign);
      t.check(`${topic}: no console error`, [], await page.errors());
      await page.close();
    }
    for (const {started: other} of extra.splice(0)) await other.close();
    console.log(`${topic}: ${t.failed === failedBefore ? 'ok' : 'FAILED'} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
} catch (error) {
  t.fail('the run', error);
} finally {
  if (main) await main.close().catch(() => {});
  await t.finish();
}
console.log(`${engine}: ${t.passed} passed, ${t.failed} failed, ${t.skipped} skipped`);
process.exit(t.failed === 0 ? 0 : 1);
