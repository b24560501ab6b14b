// SPDX-License-Identifier: MIT
// What the page's benchmarks share: the site served on 127.0.0.1 and a
// headless Chromium with a fresh profile, from the puppeteer-core that
// tests/web installs. close() ends both and removes the profile.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

export async function openBrowser(site) {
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
  await new Promise((r) => setTimeout(r, 500));  // the server's start
  return {
    browser,
    profile,
    origin: `http://127.0.0.1:${port}`,
    async close() {
      await browser.close();
      server.kill();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}
