// SPDX-License-Identifier: MIT
// What every browser check module is written against: the run `t` (results,
// scratch folder, the served site, the test images' helpers) and a page `b`
// in one engine, driven the same way whatever the engine:
//   chromium   puppeteer-core over CDP, Debian's chromium
//   firefox    puppeteer-core over WebDriver BiDi, Debian's firefox-esr
//   webkitgtk  WebKitWebDriver (W3C WebDriver over HTTP), the WebKitGTK
//              MiniBrowser, under xvfb-run
//   wpe        WPEWebDriver, the WPE MiniBrowser headless
// WebKitWebDriver refuses BiDi, so for the WebKit engines console errors are
// caught in the page (error, unhandledrejection and CSP listeners and a
// wrapped console.error) from each load on, and requests are read from the
// page's resource timing; messages a WebKit engine logs while it loads a page
// are out of a test's reach there.
//
// A check module, tests/web/<topic>_checks.mjs, exports
// `export default async function (b, t)`; browser_test.mjs runs it on a fresh
// page and then checks that the page made no request off its origins and
// logged no console error.
// t: check(name, want, got) (JSON-equal, else FAIL with both printed),
//   skip(name, reason) ("SKIP name: reason", never counted as passed),
//   fail(name, error), engine, work (scratch folder, removed at the end),
//   site, origin, origins, webZip, serve(folder) (another origin), offline(fn)
//   (fn runs with the page server stopped), openPage({dark: true}) (another
//   page, in an engine started dark; null where it cannot be), and ENABLED,
//   DISABLED, STUB, R4, M3, MIB, filler, header, sameAsToggled, pause,
//   axeSource; table.mjs's imageTable(t) makes the shared test images.
// b: goto(url), gotoWithLanguages(url, languages) and gotoWithScript(url,
//   statements) (statements run before the page's own; where can.languages),
//   reload(), run(fn, ...args) (fn in the page, JSON arguments and result,
//   async allowed), evaluate(expression), inject(statements), pick(paths[,
//   selector]) (a file input's files, as a user's pick), click(selector) (a
//   real click on the first match), clickRow(name, selector), key(name),
//   waitFor(fn, timeoutMs, ...args), settled(count[, timeoutMs]), rows(),
//   narrow(width, fn) (the page again in a same-origin iframe that wide;
//   within fn, run, pick, click, rows and settled act in it),
//   download(selector) (the saved file's path, where can.downloads),
//   compareCopy(linkSelector, original, offset, replacement) ('same' or what
//   differs, read back from the link in the page), savedFiles(), errors(),
//   requests(), close(), engine, dark, and can: {fileSystemAccess,
//   languages, downloads, dark, offline}.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const require = createRequire(import.meta.url);
// puppeteer-core and axe-core come from `npm install` in tests/web; without
// them a run says, in one line, what to run instead of a stack trace.
async function installed(name, load) {
  try {
    return await load();
  } catch (error) {
    if (!['ERR_MODULE_NOT_FOUND', 'MODULE_NOT_FOUND'].includes(error.code) ||
        !String(error.message).includes(name)) throw error;
    console.log(`FAIL ${name} is missing: run npm install --prefix tests/web --no-package-lock ` +
                '--no-audit --no-fund in the repository\'s root folder');
    process.exit(1);
  }
}
const {default: puppeteer} = await installed('puppeteer-core', () => import('puppeteer-core'));
export const axeSource = await installed('axe-core',
  async () => fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));

export const ENGINES = ['chromium', 'firefox', 'webkitgtk', 'wpe'];
export const MIB = 1024 * 1024;
export const ENABLED = Buffer.from([0xed, 0xa5, 0x8d, 0xbf, ...Buffer.from(' Chishm')]);
export const DISABLED = Buffer.from('KWEL Chishm');
export const STUB = {name: 'Default (No interface)', ioType: 'DLDI', features: 0};
export const R4 = {name: 'R4(DS) - Revolution for DS', ioType: 'R4TF', features: 0x23};
export const M3 = {name: 'M3 Adapter (SD Card)', ioType: 'M3SD', features: 0x11};
export const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Bytes that hold no signature: a repeating pattern of printable letters.
export function filler(size) {
  const bytes = Buffer.alloc(size);
  for (let i = 0; i < size; i++) bytes[i] = 0x41 + ((i * 7) % 26);
  return bytes;
}

// The DLDI header as a driver's build lays it out, after the signature.
export function header(bytes, at, h) {
  bytes.fill(0, at + 11, Math.min(at + 0x80, bytes.length));
  const put = (offset, data) => {
    if (at + offset < bytes.length) Buffer.from(data).copy(bytes, at + offset);
  };
  put(0x0c, [h.version || 1, 0x0e, 0x0f, 0x0f]);
  put(0x10, Buffer.from(h.name, 'latin1'));
  put(0x60, Buffer.from(h.ioType, 'latin1'));
  put(0x64, [h.features & 0xff, (h.features >> 8) & 0xff, 0, 0]);
}

// Whether the saved file is the original with `replacement` at `offset`:
// 'same', or what differs.
export function sameAsToggled(saved, original, offset, replacement) {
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

const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const {port} = server.address();
    server.close(() => resolve(port));
  });
});

async function waitForPort(port, what) {
  for (let i = 0; i < 400; i++) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) return;
    await pause(50);
  }
  throw new Error(`${what} did not start`);
}

// Every process below `pid`, read from /proc (children first found, then
// theirs).
function descendants(pid) {
  const found = [];
  const queue = [pid];
  while (queue.length > 0) {
    const parent = queue.shift();
    let tasks = [];
    try { tasks = fs.readdirSync(`/proc/${parent}/task`); } catch (error) { continue; }
    for (const task of tasks) {
      let children = '';
      try { children = fs.readFileSync(`/proc/${parent}/task/${task}/children`, 'utf8'); } catch (error) { continue; }
      for (const child of children.split(' ').filter(Boolean).map(Number)) {
        found.push(child);
        queue.push(child);
      }
    }
  }
  return found;
}

function onPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

// The run: what checks report into, and what they share.
export async function startRun(engine, site, webZip) {
  const work = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), `sigflip-${engine}-`));
  const port = await freePort();
  let server = null;
  const serve = async () => {
    server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
      '--directory', site], {stdio: 'ignore'});
    await waitForPort(port, 'the page server');
  };
  await serve();
  const others = [];
  const t = {
    engine, site, webZip, work, origin: `http://127.0.0.1:${port}`, origins: [`http://127.0.0.1:${port}`], passed: 0, failed: 0, skipped: 0,
    ENABLED, DISABLED, STUB, R4, M3, MIB, filler, header, sameAsToggled, pause, axeSource,
    check(name, want, got) {
      if (JSON.stringify(want) === JSON.stringify(got)) {
        t.passed++;
      } else {
        t.failed++;
        console.log(`FAIL ${name}\n  expected: ${JSON.stringify(want)}\n  actual:   ${JSON.stringify(got)}`);
      }
    },
    skip(name, reason) {
      t.skipped++;
      console.log(`SKIP ${name}: ${reason}`);
    },
    fail(name, error) {
      t.failed++;
      console.log(`FAIL ${name}: ${error && error.stack ? error.stack : error}`);
    },
    // Runs `fn` with the page server stopped (the network gone for the
    // page), then starts it again on the same port.
    async offline(fn) {
      server.kill();
      await new Promise((r) => server.once('exit', r));
      try {
        return await fn();
      } finally {
        await serve();
      }
    },
    // Serves another folder (e.g. a changed copy of the site) on an origin
    // of its own, until the run ends; resolves to that origin.
    async serve(folder) {
      const other = await freePort();
      others.push(spawn('python3', ['-m', 'http.server', String(other), '--bind', '127.0.0.1',
        '--directory', folder], {stdio: 'ignore'}));
      await waitForPort(other, 'a page server');
      t.origins.push(`http://127.0.0.1:${other}`);
      return `http://127.0.0.1:${other}`;
    },
    async finish() {
      for (const other of others) other.kill();
      server.kill();
      fs.rmSync(work, {recursive: true, force: true});
    },
  };
  return t;
}

// Paths in the page's own terms: a row by its file's name.
const ROWS_SOURCE = `[...document.querySelectorAll('#files li')].map((li) => ({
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
}))`;

// Installed in each loaded page where the engine's driver reports no console
// messages itself.
const CATCHER = `(() => {
  if (window.__caught) return;
  window.__caught = [];
  const keep = (text) => window.__caught.push(String(text));
  addEventListener('error', (e) => keep(e.message || ('failed to load ' + (e.target && (e.target.src || e.target.href)))), true);
  addEventListener('unhandledrejection', (e) => keep('unhandled rejection: ' + (e.reason && e.reason.message || e.reason)));
  document.addEventListener('securitypolicyviolation', (e) => keep('CSP: ' + e.violatedDirective + ' ' + e.blockedURI));
  const error = console.error;
  console.error = (...args) => { keep(args.join(' ')); error.apply(console, args); };
})()`;

// The common part of a page: everything built on run(), pick(), click().
function pageApi(b) {
  // A page is not left while its reader starts: an engine reports a Worker
  // cut off as it loads through the service worker as a page error (Firefox,
  // on a busy machine). The page marks its root once the reader has started
  // or failed; a page that is not the tool's has no list of files.
  for (const name of ['goto', 'gotoWithLanguages', 'gotoWithScript', 'reload']) {
    const plain = b[name].bind(b);
    b[name] = async (...args) => {
      await plain(...args);
      await b.waitFor(() => !document.getElementById('files') || document.documentElement.dataset.core, 60000);
    };
  }
  b.rows = () => b.run(new Function(`return ${ROWS_SOURCE};`));
  // Resolves when `fn` in the page returns something truthy (polled).
  b.waitFor = async (fn, timeoutMs, ...args) => {
    const source = `(async () => { const f = (${fn}); const args = ${JSON.stringify(args)};
      const until = Date.now() + ${timeoutMs || 600000};
      for (;;) {
        const got = await f(...args);
        if (got) return got;
        if (Date.now() > until) throw new Error('timed out waiting for ' + ${JSON.stringify(String(fn).slice(0, 200))});
        await new Promise((r) => setTimeout(r, 50));
      }
    })()`;
    return b.evaluate(source);
  };
  b.settled = (count, timeoutMs = 900000) => b.waitFor((n) => {
    const lis = [...document.querySelectorAll('#files li')];
    return lis.length === n && lis.every((li) => li.dataset.state !== 'reading' &&
      !li.querySelector('button.toggle').disabled);
  }, timeoutMs, count);
  // A real click on `inner` (a selector) within the row of the file named
  // `name`.
  b.clickRow = async (name, inner) => {
    const ok = await b.run((n, sel) => {
      document.querySelectorAll('[data-harness-target]').forEach((e) => e.removeAttribute('data-harness-target'));
      const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === n);
      const target = li && li.querySelector(sel);
      if (!target) return false;
      target.setAttribute('data-harness-target', '');
      target.scrollIntoView();
      return true;
    }, name, inner);
    if (!ok) throw new Error(`no ${inner} in the row of ${name}`);
    await b.click('[data-harness-target]');
  };
  // Runs the checks in `fn` against the page loaded again in a same-origin
  // iframe `width` pixels wide (WebKit's windows do not go that narrow):
  // within fn, run/pick/click/rows/settled act in the iframe.
  b.narrow = async (width, fn) => {
    const url = await b.run(() => location.href);
    await b.run((w, u) => new Promise((resolve) => {
      const frame = document.createElement('iframe');
      frame.id = 'harness-narrow';
      frame.style.cssText = `width:${w}px;height:900px;border:0;position:absolute;top:0;left:0;background:white`;
      frame.onload = () => resolve(true);
      frame.src = u;
      document.body.append(frame);
    }), width, url);
    await b.enterFrame('#harness-narrow');
    try {
      await b.waitFor(() => document.readyState === 'complete', 30000);
      return await fn();
    } finally {
      await b.leaveFrame();
      await b.run(() => document.getElementById('harness-narrow').remove());
    }
  };
  b.run = (fn, ...args) => b.evaluate(`(${fn})(...${JSON.stringify(args)})`);
  // Whether the copy behind the link `selector` is the file at `original`
  // with `replacement` at `offset`: 'same', or what differs. Read in the page
  // from the link's own address beside the original picked into an input of
  // the harness's, window by window, so it takes any size.
  b.compareCopy = async (selector, original, offset, replacement) => {
    await b.run(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.id = 'harness-original';
      input.hidden = true;
      document.body.append(input);
    });
    try {
      await b.pick([original], '#harness-original');
      return await b.run(async (sel, at, bytes) => {
        const link = document.querySelector(sel);
        if (!link) return 'no link';
        const file = document.getElementById('harness-original').files[0];
        // Range requests on the link's address: an engine may otherwise
        // take the whole copy into memory.
        const part = async (start, end) => {
          const response = await fetch(link.href, {headers: {Range: `bytes=${start}-${end - 1}`}});
          if (response.status !== 206) throw new Error('no range: ' + response.status);
          return {total: Number((response.headers.get('Content-Range') || '/').split('/')[1]),
            bytes: await response.arrayBuffer()};
        };
        const {total} = await part(0, 1);
        if (total !== file.size) return `sizes differ: ${total} against ${file.size}`;
        const digest = async (buffer) => new Uint8Array(await crypto.subtle.digest('SHA-256', buffer)).join();
        const step = 8 * 1024 * 1024;
        for (let start = 0; start < file.size; start += step) {
          const end = Math.min(start + step, file.size);
          const got = (await part(start, end)).bytes;
          const want = new Uint8Array(await file.slice(start, end).arrayBuffer());
          for (let i = 0; i < 4; i++) if (at + i >= start && at + i < end) want[at + i - start] = bytes[i];
          if (got.byteLength !== want.length) return 'short read in the window at ' + start;
          // The engine's own hash compares a window at its native speed.
          if (await digest(got) !== await digest(want)) return 'bytes differ in the window at ' + start;
        }
        return 'same';
      }, selector, offset, [...replacement]);
    } finally {
      await b.run(() => document.getElementById('harness-original').remove());
    }
  };
  return b;
}

// Saved downloads: a file in `folder` that was not there before, complete
// (no partial-download name, size steady).
async function waitForDownload(folder, before, timeoutMs) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    const fresh = fs.readdirSync(folder).filter((n) => !before.has(n));
    const partial = fresh.some((n) => /\.(part|crdownload|download|wkdownload)$/.test(n)) ||
      fs.readdirSync(folder).some((n) => /\.(part|crdownload|download|wkdownload)$/.test(n));
    const done = fresh.filter((n) => !/\.(part|crdownload|download|wkdownload)$/.test(n));
    if (done.length === 1 && !partial) {
      const file = path.join(folder, done[0]);
      const size = fs.statSync(file).size;
      if (last === size) return file;
      last = size;
    }
    await pause(200);
  }
  return null;
}

// ---- puppeteer-core: Chromium (CDP) and Firefox (WebDriver BiDi) ----

async function puppeteerEngine(t, engine, options) {
  const profile = fs.mkdtempSync(path.join(t.work, 'profile-'));
  const downloads = fs.mkdtempSync(path.join(t.work, 'downloads-'));
  let browser;
  if (engine === 'chromium') {
    const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', `--user-data-dir=${profile}`];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const executablePath = process.env.CHROMIUM || onPath(['chromium', 'chromium-browser', 'google-chrome']);
    if (!executablePath) throw new Error('no Chromium on PATH; set CHROMIUM');
    browser = await puppeteer.launch({executablePath, headless: true, args, protocolTimeout: 1800000});
  } else {
    const executablePath = process.env.FIREFOX || onPath(['firefox-esr', 'firefox']);
    if (!executablePath) throw new Error('no Firefox on PATH; set FIREFOX');
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath, headless: true, protocolTimeout: 1800000, userDataDir: profile,
      extraPrefsFirefox: {
        'browser.download.dir': downloads,
        'browser.download.folderList': 2,
        'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.download.start_downloads_in_tmp_dir': false,
        'browser.download.alwaysOpenPanel': false,
        'browser.download.panel.shown': true,
        'layout.css.prefers-color-scheme.content-override': options.dark ? 0 : 1,
      },
    });
  }
  if (engine === 'chromium') {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  }
  return {
    pid: browser.process() ? browser.process().pid : null,
    can: {
      fileSystemAccess: engine === 'chromium',
      languages: true,
      downloads: true,
      dark: true,
      offline: true,
    },
    async newPage() {
      const page = await browser.newPage();
      if (engine === 'chromium' && options.dark) {
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
      }
      const caught = [];
      const requests = [];
      page.on('console', (message) => {
        if (message.type() === 'error') caught.push(message.text());
      });
      page.on('pageerror', (error) => caught.push('page error: ' + error.message));
      // The reader's Worker logs to a console of its own.
      page.on('workercreated', (worker) => worker.on('console', (message) => {
        if (message.type() === 'error') caught.push('worker: ' + message.text());
      }));
      page.on('request', (request) => requests.push(request.url()));
      let context = page;
      const b = {
        engine, page, dark: Boolean(options.dark), can: this.can,
        async goto(url) { await page.goto(url, {waitUntil: 'load'}); },
        // Loads `url` with navigator.languages (and navigator.language) set
        // to `languages` before any of the page's scripts run.
        async gotoWithLanguages(url, languages) {
          const script = await page.evaluateOnNewDocument((list) => {
            Object.defineProperty(navigator, 'languages', {get: () => list.slice(), configurable: true});
            Object.defineProperty(navigator, 'language', {get: () => list[0], configurable: true});
          }, languages);
          try {
            await page.goto(url, {waitUntil: 'load'});
          } finally {
            await page.removeScriptToEvaluateOnNewDocument(script.identifier);
          }
        },
        // Loads `url` with `statements` run before any of the page's scripts.
        async gotoWithScript(url, statements) {
          const script = await page.evaluateOnNewDocument(statements);
          try {
            await page.goto(url, {waitUntil: 'load'});
          } finally {
            await page.removeScriptToEvaluateOnNewDocument(script.identifier);
          }
        },
        async reload() { await page.reload({waitUntil: 'load'}); },
        evaluate: (source) => context.evaluate(source),
        // Runs a script's statements in the page (e.g. a library's source).
        inject: (source) => context.evaluate(source + '\n;0'),
        async pick(paths, selector = '#images') {
          const input = await context.$(selector);
          await input.uploadFile(...paths);
        },
        async click(selector) {
          const handle = await context.$(selector);
          if (!handle) throw new Error('nothing matches ' + selector);
          await handle.click();
        },
        key: (name) => page.keyboard.press(name),
        async enterFrame(selector) {
          const handle = await page.$(selector);
          context = await handle.contentFrame();
        },
        async leaveFrame() { context = page; },
        // Clicks the link and resolves to the saved file's path, or null.
        async download(selector, timeoutMs = 300000) {
          const before = new Set(fs.readdirSync(downloads));
          await b.click(selector);
          return waitForDownload(downloads, before, timeoutMs);
        },
        savedFiles: () => fs.readdirSync(downloads),
        errors: async () => caught.slice(),
        requests: async () => requests.slice(),
        close: () => page.close(),
      };
      return pageApi(b);
    },
    close: () => browser.close(),
  };
}

// ---- W3C WebDriver over HTTP: WebKitGTK and WPE ----

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const KEYS = {Tab: '\uE004', Enter: '\uE007', Space: ' ', Escape: '\uE00C'};

async function webdriverEngine(t, engine, options) {
  const gtk = engine === 'webkitgtk';
  const driver = gtk ? (process.env.WEBKIT_WEBDRIVER || onPath(['WebKitWebDriver']))
    : (process.env.WPE_WEBDRIVER || onPath(['WPEWebDriver']));
  if (!driver) throw new Error(`no ${gtk ? 'WebKitWebDriver' : 'WPEWebDriver'} on PATH`);
  const binary = path.join('/usr/lib', fs.readdirSync('/usr/lib').find((d) =>
    fs.existsSync(path.join('/usr/lib', d, gtk ? 'webkit2gtk-4.1' : 'wpe-webkit-1.1', 'MiniBrowser'))) || '',
  gtk ? 'webkit2gtk-4.1' : 'wpe-webkit-1.1', 'MiniBrowser');
  const home = fs.mkdtempSync(path.join(t.work, 'home-'));
  const downloads = path.join(home, 'Downloads');
  fs.mkdirSync(downloads);
  // The browser inherits the driver's environment: its own home, so that
  // downloads land in a folder of this run.
  const env = {...process.env, HOME: home, XDG_DOWNLOAD_DIR: downloads, XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_DATA_HOME: path.join(home, '.local/share'), XDG_CACHE_HOME: path.join(home, '.cache')};
  let process_ = null;
  let base = '';
  const startDriver = async () => {
    const port = await freePort();
    process_ = spawn(driver, [`--port=${port}`], {stdio: ['ignore', 'ignore', 'ignore'], env});
    await waitForPort(port, driver);
    base = `http://127.0.0.1:${port}`;
  };
  // The driver and every browser process it started; a browser that never
  // answered its session outlives a killed driver otherwise.
  const stopDriver = async () => {
    const all = descendants(process_.pid);
    for (const pid of [process_.pid, ...all]) {
      try { process.kill(pid, 'SIGKILL'); } catch (error) { /* already gone */ }
    }
    await pause(200);
  };
  await startDriver();
  async function send(method, where, body, timeoutMs) {
    const response = await fetch(base + where, {method, headers: {'content-type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: timeoutMs ? AbortSignal.timeout(timeoutMs) : undefined});
    const json = await response.json();
    if (json.value && json.value.error) throw new Error(`${json.value.error}: ${json.value.message}`);
    return json.value;
  }
  const args = ['--automation'];
  if (gtk && options.dark) args.push('--dark-mode');
  if (!gtk) args.push('--headless');
  return {
    get pid() { return process_.pid; },
    can: {fileSystemAccess: false, languages: false, downloads: false, dark: gtk, offline: true},
    async newPage() {
      const capabilities = {alwaysMatch: {[gtk ? 'webkitgtk:browserOptions' : 'wpe:browserOptions']: {binary, args}}};
      // A MiniBrowser has once started and never answered (the session's
      // request waited until fetch gave up, 300 s): a new driver, once, before
      // that is the run's failure.
      let session;
      try {
        session = await send('POST', '/session', {capabilities}, 90000);
      } catch (error) {
        console.log(`NOTE ${engine}: no session (${error.cause ? error.cause.message : error.message}); the driver started again`);
        await stopDriver();
        await startDriver();
        session = await send('POST', '/session', {capabilities}, 90000);
      }
      const s = `/session/${session.sessionId}`;
      await send('POST', `${s}/timeouts`, {script: 1800000, pageLoad: 120000, implicit: 0});
      const caught = [];
      const requests = [];
      // What the page in the window has seen so far, read before it goes.
      const collect = async () => {
        try {
          const seen = await send('POST', `${s}/execute/sync`, {script:
            `return [(window.__caught || []).splice(0), performance.getEntriesByType('resource').map((e) => e.name), location.href];`,
          args: []});
          caught.push(...seen[0]);
          requests.push(seen[2], ...seen[1]);
        } catch (error) {
          // nothing loaded yet
        }
      };
      const arm = () => send('POST', `${s}/execute/sync`, {script: CATCHER, args: []});
      const find = async (selector) => {
        const found = await send('POST', `${s}/elements`, {using: 'css selector', value: selector});
        if (found.length === 0) throw new Error('nothing matches ' + selector);
        return found[0][ELEMENT];
      };
      const b = {
        engine, dark: Boolean(options.dark), can: this.can,
        async goto(url) {
          await collect();
          await send('POST', `${s}/url`, {url});
          await arm();
        },
        // Classic WebDriver runs no script before a page's own.
        async gotoWithLanguages() {
          throw new Error(`${engine}: no script can run before the page's own (can.languages is false)`);
        },
        async gotoWithScript() {
          throw new Error(`${engine}: no script can run before the page's own (can.languages is false)`);
        },
        async reload() {
          await collect();
          await send('POST', `${s}/refresh`, {});
          await arm();
        },
        async evaluate(source) {
          const result = await send('POST', `${s}/execute/async`, {script: `const done = arguments[0];
            Promise.resolve().then(() => ${source}).then((value) => done({value: value === undefined ? null : value}),
              (error) => done({error: String(error && error.stack || error)}));`, args: []});
          if (result.error) throw new Error(result.error);
          return result.value;
        },
        async inject(source) {
          await send('POST', `${s}/execute/sync`, {script: source + '\n;return 0;', args: []});
        },
        async pick(paths, selector = '#images') {
          await send('POST', `${s}/element/${await find(selector)}/value`, {text: paths.join('\n')});
        },
        async click(selector) {
          await send('POST', `${s}/element/${await find(selector)}/click`, {});
        },
        async key(name) {
          const value = KEYS[name] || name;
          await send('POST', `${s}/actions`, {actions: [{type: 'key', id: 'keyboard',
            actions: [{type: 'keyDown', value}, {type: 'keyUp', value}]}]});
        },
        async enterFrame(selector) {
          await send('POST', `${s}/frame`, {id: {[ELEMENT]: await find(selector)}});
          await arm();
        },
        async leaveFrame() { await send('POST', `${s}/frame/parent`, {}); },
        async download(selector, timeoutMs = 300000) {
          const before = new Set(fs.readdirSync(downloads));
          await b.click(selector);
          return waitForDownload(downloads, before, timeoutMs);
        },
        savedFiles: () => fs.readdirSync(downloads),
        async errors() {
          await collect();
          return caught.slice();
        },
        async requests() {
          await collect();
          return [...new Set(requests)];
        },
        // The session's browser gone before the next starts: one still
        // closing has been seen to leave the next session unanswered.
        async close() {
          await send('DELETE', s, undefined, 30000).catch(() => {});
          for (let i = 0; i < 100 && descendants(process_.pid).length > 0; i++) await pause(100);
        },
      };
      return pageApi(b);
    },
    close: stopDriver,
  };
}

// Starts an engine; `options.dark` starts it dark where the engine can be.
export function openEngine(t, options = {}) {
  if (t.engine === 'chromium' || t.engine === 'firefox') return puppeteerEngine(t, t.engine, options);
  if (t.engine === 'webkitgtk' || t.engine === 'wpe') return webdriverEngine(t, t.engine, options);
  throw new Error('unknown engine ' + t.engine + '; one of ' + ENGINES.join(', '));
}
