// SPDX-License-Identifier: MIT
// The browser test run where npm's modules are not installed: it says in one
// line what to run, and fails, instead of stopping with a stack trace. The
// test and its harness are copied into a scratch folder that no node_modules
// folder is found from, and run there for each engine's way in (puppeteer-core
// first, and axe-core once puppeteer-core is there).
// Usage: node modules_test.mjs
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sigflip-modules-'));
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

const line = (name) => `FAIL ${name} is missing: run npm install --prefix tests/web ` +
  "--no-package-lock --no-audit --no-fund in the repository's root folder\n";

try {
  for (const file of ['browser_test.mjs', 'harness.mjs']) {
    fs.copyFileSync(path.join(here, file), path.join(work, file));
  }
  const env = {...process.env, NODE_PATH: ''};
  const run = () => spawnSync(process.execPath, [path.join(work, 'browser_test.mjs'), 'chromium', work],
                              {cwd: work, env, encoding: 'utf8'});
  let result = run();
  check('no puppeteer-core', [1, line('puppeteer-core'), ''], [result.status, result.stdout, result.stderr]);
  // A stand-in puppeteer-core, so that the next module missing is axe-core.
  const fake = path.join(work, 'node_modules', 'puppeteer-core');
  fs.mkdirSync(fake, {recursive: true});
  fs.writeFileSync(path.join(fake, 'package.json'), '{"name": "puppeteer-core", "type": "module", "main": "index.js"}');
  fs.writeFileSync(path.join(fake, 'index.js'), 'export default {};\n');
  result = run();
  check('no axe-core', [1, line('axe-core'), ''], [result.status, result.stdout, result.stderr]);
} finally {
  fs.rmSync(work, {recursive: true, force: true});
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
