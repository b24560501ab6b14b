// SPDX-License-Identifier: MIT
// Each row as a user knows the image: its own icon (read back from the
// canvas pixel by pixel, 2x, colour 0 transparent), its title in the page's
// language with its line breaks, the game code and unit, and in words what
// is missing or damaged, with a neutral placeholder where there is no icon;
// an animated DSi icon plays its frames, flipped as its sequence says, and
// stands still when motion is reduced; a switch of language re-titles every
// row without reading an image again; an image inside a zip gets the same;
// axe-core finds nothing and 320 px holds a long three-line title. The
// images are made by tests/make_nds.py.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import vm from 'node:vm';

const MAKE = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'make_nds.py');
const KEPT = 'sigflip-language';

// make_nds.py's palette as the page must show it: BGR555 to 8 bits a
// channel, the top bits repeated below.
const PALETTE = [[255, 255, 255], [255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 255], [0, 0, 0],
  [132, 0, 0], [0, 132, 0], [0, 0, 132], [8, 0, 0], [0, 8, 0], [0, 0, 8], [82, 82, 82], [173, 173, 173],
  [255, 255, 0], [255, 0, 255]];
const colourIndex = (x, y, seed) => (x * 5 + y * 3 + seed + Math.floor((x * y) / 7)) % 16;

// The 64x64 RGBA the page must draw for bitmap `seed` with palette `shift`,
// flipped as a sequence token says: each of the 32x32 pixels a 2x2 block.
function expectedIcon(seed, shift, flipX = false, flipY = false) {
  const out = new Array(64 * 64 * 4);
  for (let y = 0; y < 64; y++) {
    for (let x = 0; x < 64; x++) {
      const sx = flipX ? 31 - (x >> 1) : x >> 1;
      const sy = flipY ? 31 - (y >> 1) : y >> 1;
      const index = colourIndex(sx, sy, seed);
      const rgba = index === 0 ? [0, 0, 0, 0] : [...PALETTE[(index + shift) % 16], 255];
      out.splice((y * 64 + x) * 4, 4, ...rgba);
    }
  }
  return out;
}

// How many pixels differ, and the first few.
function pixelDifferences(want, got) {
  if (!got) return 'no canvas';
  const wrong = [];
  for (let i = 0; i < want.length; i += 4) {
    if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2] || want[i + 3] !== got[i + 3]) {
      wrong.push(`${(i / 4) % 64},${Math.floor(i / 256)}: ${got.slice(i, i + 4)} for ${want.slice(i, i + 4)}`);
    }
  }
  return wrong.length === 0 ? 'same' : `${wrong.length} differ: ${wrong.slice(0, 3).join('; ')}`;
}

// The canvas of the row of `name`, read back; with `frame`, once that frame
// is drawn (read in the same task as it is drawn).
function readIcon(name, frame) {
  const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === name);
  const icon = li && li.querySelector('.icon');
  const read = () => {
    const canvas = icon.querySelector('canvas');
    return canvas ? Array.from(canvas.getContext('2d').getImageData(0, 0, 64, 64).data) : null;
  };
  if (!icon) return null;
  if (frame === undefined || icon.dataset.frame === frame) return read();
  return new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (icon.dataset.frame === frame) {
        observer.disconnect();
        resolve(read());
      }
    });
    observer.observe(icon, {attributes: true, attributeFilter: ['data-frame']});
    setTimeout(() => {
      observer.disconnect();
      resolve('frame ' + frame + ' never drawn');
    }, 5000);
  });
}

function rowsSeen() {
  return [...document.querySelectorAll('#files li')].map((li) => {
    const icon = li.querySelector('.icon');
    return {
      name: li.querySelector('.name').textContent,
      title: li.querySelector('.title').textContent,
      titleLang: li.querySelector('.title').getAttribute('lang'),
      identity: li.querySelector('.identity').textContent,
      gameCode: li.dataset.gameCode || null,
      unit: li.dataset.unit || null,
      icon: icon.querySelector('canvas') ? 'canvas' : icon.classList.contains('placeholder') ? 'placeholder' : 'none',
      role: icon.getAttribute('role'),
      label: icon.getAttribute('aria-label'),
      hidden: icon.getAttribute('aria-hidden'),
      pixelated: icon.querySelector('canvas')
        ? getComputedStyle(icon.querySelector('canvas')).imageRendering : null,
      size: [icon.getBoundingClientRect().width, icon.getBoundingClientRect().height],
      text: li.textContent,
    };
  });
}

export default async function (b, t) {
  const context = vm.createContext({Intl});
  context.self = context;
  const tags = vm.runInContext(fs.readFileSync(path.join(t.site, 'i18n.js'), 'utf8') + '\nsigflipI18n.TAGS',
    vm.createContext({Intl, self: {}}));
  for (const tag of tags) vm.runInContext(fs.readFileSync(path.join(t.site, 'lang', `${tag}.js`), 'utf8'), context);
  const catalogs = context.sigflipCatalogs;
  const fill = (text, values) => String(text).replace(/\{(\w+)\}/g, (w, n) => (n in values ? values[n] : w));

  const folder = path.join(t.work, 'banners');
  fs.mkdirSync(folder, {recursive: true});
  const make = (name, layout) => {
    const file = path.join(folder, name);
    execFileSync('python3', [MAKE, file, JSON.stringify(layout)]);
    return file;
  };
  const stub = Buffer.alloc(0x68);
  t.ENABLED.copy(stub, 0);
  t.header(stub, 0, t.STUB);
  const moonTitles = {ja: '月光\n作者', en: 'Moonlight\nA subtitle\nby someone', fr: 'Clair de lune\nUn sous-titre',
    de: 'Mondlicht', es: 'Luz de luna'};
  // Three lines, one long word each, within the title's 128 units.
  const long = Array.from({length: 3}, (_, i) => `Line${i}` + 'W'.repeat(26) + ' and more').join('\n');
  const table = {
    'moon v1.nds': [{banner: {version: 1, titles: moonTitles}, size: 0x9000,
      plants: [[0x8000, stub.toString('hex')]]}, {title: moonTitles.en, code: '####', unit: 'DS', icon: [0, 0]}],
    'chinese v2.nds': [{game: 'ABCC', banner: {version: 2, titles: {en: 'Moon', zh: '月光'}}},
      {title: 'Moon', code: 'ABCC', unit: 'DS', icon: [0, 0]}],
    'korean v3.nds': [{game: 'ABCK', maker: '01', banner: {version: 3, titles: {ja: '月光 🌙\n二行目', ko: '달빛'}}},
      {title: '月光 🌙\n二行目', lang: 'ja', code: 'ABCK', unit: 'DS', icon: [0, 0]}],
    'animated.nds': [{game: 'KMLA', unit: 3, banner_size: 0x23c0, banner: {version: 0x103, titles: {en: 'Animated'},
      sequence: [0x0106, 0x4a06, 0xff06, 0]}}, {title: 'Animated', code: 'KMLA', unit: 'DSi-only', icon: [2, 0]}],
    'no banner.nds': [{}, {title: '', code: '####', unit: 'DS', problems: ['bannerNone']}],
    'past end.nds': [{size: 0x8000, banner_offset: 0x100000, banner: {version: 1, titles: {en: 'Gone'}}},
      {title: '', code: '####', unit: 'DS', problems: ['bannerPastEnd']}],
    'in header.nds': [{banner_offset: 0x100, banner: {version: 1, titles: {en: 'Inside'}}},
      {title: '', code: '####', unit: 'DS', problems: ['bannerInHeader']}],
    'bad header.nds': [{header_crc: false, banner: {version: 1, titles: {en: 'Moon'}}},
      {title: 'Moon', code: '####', unit: 'DS', icon: [0, 0], problems: ['headerCrcBad']}],
    'bad banner.nds': [{banner: {version: 1, titles: {en: 'Hidden'}, bad: ['base']}},
      {title: '', code: '####', unit: 'DS', problems: ['bannerBad']}],
    'bad animated.nds': [{game: 'KABE', unit: 2, banner_size: 0x23c0, banner: {version: 0x103,
      titles: {en: 'Still'}, sequence: [0x0106], bad: ['animated']}},
    {title: 'Still', code: 'KABE', unit: 'DSi-enhanced', icon: [0, 0], problems: ['bannerAnimatedBad']}],
    'long title.nds': [{banner: {version: 1, titles: {en: long}}}, {title: long, code: '####', unit: 'DS', icon: [0, 0]}],
  };
  const files = Object.fromEntries(Object.entries(table).map(([name, [layout]]) => [name, make(name, layout)]));
  // A release zip, stored, whose image's bytes come as a stream.
  const zip = path.join(folder, 'homebrew.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1], "w") as z: z.write(sys.argv[2], "moon v1.nds")',
  zip, files['moon v1.nds']]);
  const zipRow = 'moon v1.nds in homebrew.zip';
  // Deflated: the banner's bytes come in the inflater's own pieces (the
  // browser's, or fflate's in WPE).
  const deflated = path.join(folder, 'deflated.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z: z.write(sys.argv[2], "moon deflated.nds")',
  deflated, files['moon v1.nds']]);
  const en = catalogs.en;
  const unitWord = {'DS': 'unitDs', 'DSi-enhanced': 'unitDsiEnhanced', 'DSi-only': 'unitDsiOnly'};

  const url = `${t.origin}/index.html`;
  await b.goto(url);
  // Motion is reduced in a second page below; here it is not.
  t.check('motion is not reduced here', false,
    await b.run(() => matchMedia('(prefers-reduced-motion: reduce)').matches));
  const names = [...Object.keys(table), 'homebrew.zip'];
  await b.pick(names.map((n) => (n === 'homebrew.zip' ? zip : files[n])));
  const count = names.length;
  await b.settled(count);
  const rows = new Map((await b.run(rowsSeen)).map((r) => [r.name, r]));

  for (const [name, [, want]] of [...Object.entries(table), [zipRow, table['moon v1.nds']]]) {
    const row = rows.get(name);
    if (!row) {
      t.fail(`${name}: a row`, 'none');
      continue;
    }
    const words = [fill(en.ndsDetails, {code: want.code, unit: en[unitWord[want.unit]]}),
      ...(want.problems || []).map((k) => en[k])].join(' ');
    t.check(`${name}: title, game code, unit and words`, [want.title, want.code, want.unit, words],
      [row.title, row.gameCode, row.unit, row.identity]);
    if (want.icon) {
      t.check(`${name}: the icon, named by its title, 64 px, pixels kept square`,
        ['canvas', 'img', want.title.replace(/\n/g, ' — '), null, [64, 64], 'pixelated'],
        [row.icon, row.role, row.label, row.hidden, row.size, row.pixelated]);
      if (want.lang) t.check(`${name}: the title's language`, want.lang, row.titleLang);
    } else {
      t.check(`${name}: a neutral placeholder, hidden from screen readers`, ['placeholder', null, 'true', [64, 64]],
        [row.icon, row.role, row.hidden, row.size]);
    }
  }
  t.check('the DLDI state still shows beside the icon', true,
    rows.get('moon v1.nds').text.includes(fill(en.statusEnabled, {where: '0x8000 (32,768)'})));
  t.check('an image with no DS header says so', true,
    await b.run(async (text) => {
      await window.sigflip.addFiles([new File(['KWEL Chishm'], 'plain.nds')]);
      const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === 'plain.nds');
      for (let i = 0; i < 100 && li.dataset.state === 'reading'; i++) await new Promise((r) => setTimeout(r, 50));
      return li.querySelector('.identity').textContent === text && li.querySelector('.icon.placeholder') !== null;
    }, en.notNds));

  {
    await b.pick([deflated]);
    await b.settled(count + 2);
    const row = (await b.run(rowsSeen)).find((r) => r.name === 'moon deflated.nds in deflated.zip');
    t.check('a deflated zip: the image inside it has its title and icon',
      [moonTitles.en, '####', 'canvas', 'same'],
      [row && row.title, row && row.gameCode, row && row.icon,
        pixelDifferences(expectedIcon(0, 0), await b.run(readIcon, 'moon deflated.nds in deflated.zip'))]);
  }

  // Pixel by pixel: the still icons, and the animated one's frames.
  for (const name of ['moon v1.nds', 'bad header.nds', 'bad animated.nds', zipRow]) {
    t.check(`${name}: every pixel of the icon`, 'same', pixelDifferences(expectedIcon(0, 0), await b.run(readIcon, name)));
  }
  // Bitmap k is the generator's seed k + 1, palette k its shift k.
  const frames = [['0', expectedIcon(2, 0)], ['1', expectedIcon(3, 1, true, false)], ['2', expectedIcon(8, 7, true, true)],
    ['0', expectedIcon(2, 0)]];
  for (const [frame, want] of frames) {
    t.check(`animated.nds: frame ${frame} plays, flipped as its token says`, 'same',
      pixelDifferences(want, await b.run(readIcon, 'animated.nds', frame)));
  }

  // Motion reduced while it plays (Chromium can be told so from outside):
  // it goes back to its first frame and stays.
  if (t.engine === 'chromium' && b.page) {
    await b.page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    await t.pause(400);
    const first = await b.run(readIcon, 'animated.nds');
    await t.pause(400);
    t.check('motion reduced while playing: the first frame, standing still', ['same', 'same'],
      [pixelDifferences(expectedIcon(2, 0), first), pixelDifferences(expectedIcon(2, 0), await b.run(readIcon, 'animated.nds'))]);
    await b.page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'no-preference'}]);
  } else {
    t.skip('motion reduced while playing', `${t.engine}'s driver cannot change the setting from outside`);
  }

  // Every language's title from its slot, an empty slot from English, then
  // Japanese; every row's words again, no image read again.
  await b.run(() => {
    window.sigflipReads = 0;
    new MutationObserver((changes) => {
      for (const change of changes) if (change.target.dataset.state === 'reading') window.sigflipReads++;
    }).observe(document.getElementById('files'), {subtree: true, attributeFilter: ['data-state']});
  });
  const slots = {'en': 'en', 'es': 'es', 'pt-BR': 'en', 'fr': 'fr', 'de': 'de', 'it': 'en', 'ja': 'ja',
    'zh-CN': 'en', 'ru': 'en'};
  const slotLanguage = {ja: 'ja', en: 'en', fr: 'fr', de: 'de', es: 'es'};
  try {
    for (const tag of [...tags.slice(1), 'en']) {
      await b.run((language) => {
        const picker = document.getElementById('language');
        picker.value = language;
        picker.dispatchEvent(new Event('change', {bubbles: true}));
      }, tag);
      const now = new Map((await b.run(rowsSeen)).map((r) => [r.name, r]));
      const c = catalogs[tag];
      const slot = slots[tag];
      t.check(`${tag}: titles from the language's own slot, else English, else Japanese`,
        [moonTitles[slot], slotLanguage[slot], moonTitles[slot], tag === 'zh-CN' ? '月光' : 'Moon', '月光 🌙\n二行目'],
        [now.get('moon v1.nds').title, now.get('moon v1.nds').titleLang,
          [...now.values()].find((r) => r.name !== 'moon v1.nds' && r.name.includes('homebrew.zip')).title,
          now.get('chinese v2.nds').title, now.get('korean v3.nds').title]);
      t.check(`${tag}: the details and what is missing, in ${tag}`, [
        fill(c.ndsDetails, {code: 'KMLA', unit: c.unitDsiOnly}),
        `${fill(c.ndsDetails, {code: '####', unit: c.unitDs})} ${c.bannerNone}`,
        `${fill(c.ndsDetails, {code: 'KABE', unit: c.unitDsiEnhanced})} ${c.bannerAnimatedBad}`,
        c.notNds],
      [now.get('animated.nds').identity, now.get('no banner.nds').identity, now.get('bad animated.nds').identity,
        now.get('plain.nds').identity]);
    }
    t.check('switching re-read no image', 0, await b.run(() => window.sigflipReads));
  } finally {
    await b.run((key) => localStorage.removeItem(key), KEPT);
  }

  await b.inject(t.axeSource);
  t.check('axe-core with icons, placeholders and titles', [], await b.run(async () => {
    const result = await window.axe.run(document, {resultTypes: ['violations']});
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }));

  // Motion reduced: the animated icon shows its first frame and stays.
  await b.goto(url);
  await b.run(() => {
    const real = window.matchMedia.bind(window);
    window.matchMedia = (query) => (/prefers-reduced-motion:\s*reduce/.test(query)
      ? {matches: true, media: query, addEventListener() {}, removeEventListener() {}} : real(query));
  });
  await b.pick([files['animated.nds']]);
  await b.settled(1);
  await t.pause(600);
  t.check('reduced motion: the first frame, standing still', ['0', 'same'], [
    await b.run(() => document.querySelector('#files li .icon').dataset.frame),
    pixelDifferences(expectedIcon(2, 0), await b.run(readIcon, 'animated.nds'))]);

  await b.narrow(320, async () => {
    await b.pick([files['long title.nds'], files['no banner.nds']]);
    await b.settled(2);
    t.check('320 px: no sideways scroll with a long three-line title (pixels past the edge)', 0,
      await b.run(() => Math.max(0, document.documentElement.scrollWidth - document.documentElement.clientWidth)));
    t.check('320 px: the icon keeps its size', [64, 64],
      await b.run(() => {
        const r = document.querySelector('#files li .icon').getBoundingClientRect();
        return [r.width, r.height];
      }));
  });
}
