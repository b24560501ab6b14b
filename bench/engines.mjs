// SPDX-License-Identifier: MIT
// The page in each browser engine: its read floor beside its pick-to-state
// time, and its memory on a large image.
// Usage: node bench/engines.mjs SITE IMAGE [ROUNDS [SPARSE]] (WebKitGTK needs
// a display: run it under xvfb-run -a). ENGINES=chromium,firefox,... picks
// engines (all four by default). For each engine, with the site served on
// 127.0.0.1 (warm cache, each way once before it is timed):
// - the read floor: IMAGE read whole in the page and in a Worker each of
//   these ways, each window copied into a fixed 8 MiB buffer (the copy into
//   the core's memory): one BYOB stream with one reused 8 MiB buffer, 4 x 8
//   MiB BYOB windows at once with reused buffers, and slice().arrayBuffer()
//   windows, 1 x 16 MiB, 4 x 8 MiB, 4 x 16 MiB at once;
//   the median of ROUNDS (default 3) each, the fastest printed as the floor;
// - pick to state: from the pick's change event to the row's state shown,
//   timed in the page, median of ROUNDS + 2;
// - with SPARSE (e.g. a sparse 5 GiB file), the engine's processes' summed
//   resident memory, sampled every 200 ms from the pick to the state shown,
//   above the same sum for the idle page.
// Uses the harness and puppeteer-core that tests/web installs.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import {ENGINES, openEngine, pause, startRun} from '../tests/web/harness.mjs';

const [siteArg, image, roundsArg, sparse] = process.argv.slice(2);
if (!siteArg || !image) {
  console.log('usage: node bench/engines.mjs SITE IMAGE [ROUNDS [SPARSE]]');
  process.exit(2);
}
const rounds = Number(roundsArg || 3);
const engines = process.env.ENGINES ? process.env.ENGINES.split(',') : ENGINES;
const WAYS = ['byob 1 8', 'byob 4 8', 'slices 1 16', 'slices 4 8', 'slices 4 16'];
const median = (list) => {
  const sorted = list.filter((x) => x !== null).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : null;
};

// Summed resident memory (MB) of `pid` and every process below it; with
// `each`, also each process's own (by its program's name).
function treeMemory(pid, each) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,comm='], {encoding: 'utf8'}).trim().split('\n')
    .map((line) => line.trim().split(/\s+/)).map(([p, parent, rss, name]) => [Number(p), Number(parent), Number(rss), name]);
  const inTree = new Set([pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [p, parent] of rows) {
      if (!inTree.has(p) && inTree.has(parent)) {
        inTree.add(p);
        grown = true;
      }
    }
  }
  const mine = rows.filter(([p]) => inTree.has(p));
  if (each) for (const [p, , rss, name] of mine) each[`${name} ${p}`] = Math.max(each[`${name} ${p}`] || 0, rss / 1024);
  return mine.reduce((sum, [, , rss]) => sum + rss, 0) / 1024;
}

async function pickToState(b, file) {
  await b.goto(`${b.origin}/index.html`);
  await b.run(() => {
    window.benchTimes = {};
    document.getElementById('images').addEventListener('change', () => { window.benchTimes.start = performance.now(); },
      {capture: true});
    new MutationObserver(() => {
      const li = document.querySelector('#files li');
      if (li && li.dataset.state !== 'reading' && !window.benchTimes.end) window.benchTimes.end = performance.now();
    }).observe(document.getElementById('files'), {subtree: true, attributes: true, childList: true});
  });
  await b.pick([file]);
  await b.waitFor(() => window.benchTimes.end, 900000);
  return b.run(() => window.benchTimes.end - window.benchTimes.start);
}

for (const engine of engines) {
  // A copy of the site with the floor's script beside the page, so that a
  // Worker can start it from the page's own origin.
  const t = await startRun(engine, siteArg, null);
  const site = path.join(t.work, 'site');
  fs.cpSync(path.resolve(siteArg), site, {recursive: true});
  fs.copyFileSync(new URL('./floor.js', import.meta.url), path.join(site, 'floor.js'));
  const origin = await t.serve(site);
  const started = await openEngine(t);
  try {
    const b = await started.newPage();
    b.origin = origin;
    await b.goto(`${origin}/index.html`);
    await b.run(() => new Promise((resolve) => {
      const input = document.createElement('input');
      input.type = 'file';
      input.id = 'bench-file';
      document.body.append(input);
      const script = document.createElement('script');
      script.src = 'floor.js';
      script.onload = resolve;
      document.head.append(script);
    }));
    await b.pick([image], '#bench-file');
    const floors = [];
    for (const where of rounds > 0 ? ['page', 'worker'] : []) {
      for (const way of WAYS) {
        const times = [];
        for (let i = 0; i <= rounds; i++) {
          const ms = await b.run((w, place) => {
            const file = document.getElementById('bench-file').files[0];
            if (place === 'page') return floorRead(file, w);
            return new Promise((resolve) => {
              const worker = new Worker('floor.js');
              worker.onmessage = (event) => { worker.terminate(); resolve(event.data.ms); };
              worker.postMessage({file, way: w});
            });
          }, way, where);
          if (i > 0) times.push(ms);  // the first warms up
        }
        const m = median(times);
        floors.push({where, way, ms: m});
        console.log(`${engine}: floor ${where} ${way.replace(/ (\d+) (\d+)/, ' $1 x $2 MiB')}: ` +
          (m === null ? 'not in this engine' : `${m.toFixed(0)} ms`));
      }
    }
    if (rounds > 0) {
    const best = floors.filter((f) => f.ms !== null).sort((x, y) => x.ms - y.ms)[0];
    const picks = [];
    for (let i = 0; i <= rounds + 2; i++) {
      const ms = await pickToState(b, image);
      if (i > 0) picks.push(ms);
    }
    const pick = median(picks);
    console.log(`${engine}: pick to state ${pick.toFixed(0)} ms (median of ${picks.length}); floor ` +
      `${best.ms.toFixed(0)} ms (${best.where}, ${best.way}); ratio ${(pick / best.ms).toFixed(2)}`);
    }
    if (sparse && started.pid) {
      await b.goto(`${origin}/index.html`);
      await pause(1500);
      const before = {};
      const after = {};
      const idle = treeMemory(started.pid, before);
      let peak = idle;
      const begin = Date.now();
      await b.pick([sparse]);
      for (;;) {
        peak = Math.max(peak, treeMemory(started.pid, after));
        const state = await b.run(() => {
          const li = document.querySelector('#files li');
          return li ? li.dataset.state : 'none';
        });
        if (state !== 'reading' && state !== 'none') break;
        await pause(200);
      }
      console.log(`${engine}: memory on ${path.basename(sparse)}: idle ${idle.toFixed(0)} MB, peak ` +
        `${peak.toFixed(0)} MB, ${(peak - idle).toFixed(0)} MB above idle; read in ` +
        `${((Date.now() - begin) / 1000).toFixed(1)} s; by process, idle and peak: ` +
        Object.keys(after).filter((k) => after[k] - (before[k] || 0) > 5)
          .map((k) => `${k.split(' ')[0]} ${(before[k] || 0).toFixed(0)}/${after[k].toFixed(0)} MB`).join(', '));
    }
    await b.close();
  } finally {
    await started.close();
    await t.finish();
  }
}
