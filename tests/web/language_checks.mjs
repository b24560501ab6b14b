// SPDX-License-Identifier: MIT
// The page in each of its languages, as a user meets it: loaded in the
// language, images picked, "Disable all", a folder dropped, a copy that
// cannot be made, copies saved into a folder and one offered. Every word of
// it (text, accessible names, the live region, the title) is in that
// language, with no English sentence and no key's name left, and numbers in
// the language's own form; a switch in the picker with rows listed says
// every row again exactly as a page loaded in that language does, without
// reading an image again; the choice is kept over a reload; the browser's
// languages choose on a first visit; German and Russian fit 320 px with a
// long name; axe-core finds nothing in any language.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import vm from 'node:vm';

import {imageTable} from './table.mjs';

const KEPT = 'sigflip-language';
const MIB = 1024 * 1024;

// The catalogs as the site holds them, read as the page reads them.
function loadCatalogs(site) {
  const context = vm.createContext({Intl});
  context.self = context;
  const i18n = fs.readFileSync(path.join(site, 'i18n.js'), 'utf8');
  const tags = vm.runInContext(i18n + '\nsigflipI18n.TAGS', vm.createContext({Intl, self: {}}));
  for (const tag of tags) {
    vm.runInContext(fs.readFileSync(path.join(site, 'lang', `${tag}.js`), 'utf8'), context);
  }
  return {tags: [...tags], catalogs: context.sigflipCatalogs};
}

const fill = (text, values) => String(text).replace(/\{(\w+)\}/g,
  (whole, name) => (name in values ? String(values[name]) : whole));

// The page's whole text but for the file names, which are the user's own:
// every node's text, each accessible name, the title, the live region.
function snapshot() {
  const lis = [...document.querySelectorAll('#files li')];
  const labels = (root) => [...root.querySelectorAll('[aria-label]')].map((n) => n.getAttribute('aria-label'));
  const page = document.body.cloneNode(true);
  page.querySelector('#announce').remove();
  return {
    lang: document.documentElement.lang,
    picked: document.getElementById('language').value,
    title: document.title,
    page: page.textContent.replace(/\s+/g, ' ').trim(),
    labels: labels(document.body),
    announced: document.getElementById('announce').textContent,
    rows: lis.map((li) => ({name: li.querySelector('.name').textContent, state: li.dataset.state,
      text: li.textContent, labels: labels(li), message: li.querySelector('.message').textContent,
      error: li.querySelector('.message').classList.contains('error')})),
  };
}

export default async function (b, t) {
  const {tags, catalogs} = loadCatalogs(t.site);
  const english = catalogs.en;
  const url = `${t.origin}/index.html`;
  const folder = path.join(t.work, 'languages');
  fs.mkdirSync(folder, {recursive: true});

  // A small table of images: a stub, two drivers, a header cut short,
  // nothing, an empty file, one byte, one past a MiB.
  // The usual table of images (all but the one past 4 GiB, read nine
  // times over here), then one byte, one past a MiB, two enabled
  // signatures, a release zip and a 7z.
  const table = [...imageTable(t)].filter(([name]) => name !== 'big.nds')
    .map(([name, i]) => ({name, file: i.path, size: i.size}));
  const image = (name, size, at, form, h) => {
    const bytes = t.filler(size);
    if (form) {
      form.copy(bytes, at);
      if (h) t.header(bytes, at, h);
    }
    const file = path.join(folder, name);
    fs.writeFileSync(file, bytes);
    table.push({name, file, bytes, size, at});
  };
  image('one byte.nds', 1);
  image('big disabled.nds', 3 * MIB + 17, 3 * MIB - 100, t.DISABLED);
  // Two enabled signatures, both disabled by "Disable all".
  image('two enabled.nds', 6000, 4096, t.ENABLED);
  t.ENABLED.copy(table[table.length - 1].bytes, 512);
  t.header(table[table.length - 1].bytes, 512, t.STUB);
  fs.writeFileSync(table[table.length - 1].file, table[table.length - 1].bytes);
  // A release zip with one image in a folder, stored, and a 7z by mistake.
  const zipped = t.filler(5000);
  t.ENABLED.copy(zipped, 700);
  t.header(zipped, 700, t.R4);
  fs.writeFileSync(path.join(folder, 'game.nds'), zipped);
  const release = path.join(folder, 'release.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1], "w") as z: z.write(sys.argv[2], "game/game.nds")',
  release, path.join(folder, 'game.nds')]);
  table.push({name: 'release.zip', file: release, size: fs.statSync(release).size});
  const sevenZip = Buffer.concat([Buffer.from([0x37, 0x7a, 0xbc, 0xaf, 0x27, 0x1c, 0, 4]), t.filler(200)]);
  fs.writeFileSync(path.join(folder, 'odd.7z'), sevenZip);
  table.push({name: 'odd.7z', file: path.join(folder, 'odd.7z'), size: sevenZip.length});
  const r4 = table.find((i) => i.name === 'r4 disabled.nds');
  r4.bytes = fs.readFileSync(r4.file);

  // What each row must say in `tag`, from its catalog and the browser's own
  // number forms and plural rules.
  async function expected(tag) {
    const c = catalogs[tag];
    const counts = [...new Set(table.map((i) => i.size)), 2, 512, 8192, 1000, 250, 3 * MIB - 100, 700, 4096,
      5000, 64, 16 * MIB - 5];
    const forms = await b.run((language, ns) => ns.map((n) => [n, new Intl.NumberFormat(language).format(n),
      new Intl.PluralRules(language).select(n)]), tag, counts);
    const number = new Map(forms.map(([n, text]) => [n, text]));
    const plural = new Map(forms.map(([n, , form]) => [n, form]));
    const bytes = (n) => fill(c.bytes[plural.get(n)] || c.bytes.other, {n: number.get(n)});
    const where = (n) => `0x${n.toString(16)} (${number.get(n)})`;
    const [listed] = await b.run((language, items) => [new Intl.ListFormat(language === 'en' ? 'en-GB' : language,
      {type: 'conjunction'}).format(items)], tag, [where(512), where(4096)]);
    // Chinese keeps its space between Chinese and Latin text around 和.
    const bothPlaces = tag === 'zh-CN' ? `${where(512)} 和 ${where(4096)}` : listed;
    const [tenths, seventeen] = await b.run((language, sizes) => sizes.map((n) => new Intl.NumberFormat(language,
      {minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false}).format(n / (1024 * 1024))),
    tag, [3 * MIB + 17, 17 * MIB]);
    return {
      'stub enabled.nds': [bytes(4000), fill(c.statusEnabled, {where: where(512)}), c.stub],
      'r4 disabled.nds': [bytes(9000), fill(c.statusDisabled, {where: where(8192)}),
        fill(c.driverSlots, {name: t.R4.name, ioType: t.R4.ioType, io: c.readsWrites, slots: c.slotDs})],
      'm3 enabled.nds': [fill(c.driverSlots, {name: t.M3.name, ioType: t.M3.ioType, io: c.readsOnly, slots: c.slotGba})],
      'cut short.nds': [bytes(300), c.notHeader],
      'bad version.nds': [fill(c.statusEnabled, {where: where(64)}), c.notHeader],
      'window edge.nds': [fill(c.sizeMiB, {bytes: bytes(17 * MIB), mib: seventeen}),
        fill(c.statusDisabled, {where: where(16 * MIB - 5)})],
      'archive.zip': [c.zipCutOff],
      'neither.nds': [c.neither],
      'empty.nds': [bytes(0), c.emptyFile],
      'one byte.nds': [bytes(1), c.neither],
      'big disabled.nds': [fill(c.sizeMiB, {bytes: bytes(3 * MIB + 17), mib: tenths}),
        fill(c.statusDisabled, {where: where(3 * MIB - 100)})],
      // "Disable all" read it whole: the row shows both enabled signatures.
      'two enabled.nds': [fill(c.statusEnabledSeveral[plural.get(2)] || c.statusEnabledSeveral.other,
        {n: number.get(2), places: bothPlaces}), c.stub],
      [fill(c.rowInZip, {name: 'game/game.nds', zip: 'release.zip'})]: [bytes(5000),
        fill(c.statusEnabled, {where: where(700)}), c.offersZipCopy,
        fill(c.driverSlots, {name: t.R4.name, ioType: t.R4.ioType, io: c.readsWrites, slots: c.slotDs})],
      'odd.7z': [c.zip7z],
    };
  }

  // English sentences, cut at their placeholders: none may be left on a page
  // in another language.
  const fragments = (text) => String(text).split(/\{\w+\}/).map((s) => s.trim())
    .filter((s) => s.split(/\s+/).filter((w) => /[A-Za-z]{2}/.test(w)).length >= 2);
  const englishIn = (text) => {
    const found = [];
    for (const [key, value] of Object.entries(english)) {
      for (const form of typeof value === 'string' ? [value] : Object.values(value)) {
        for (const piece of fragments(form)) {
          if (text.includes(piece)) found.push(`${key}: ${piece}`);
        }
      }
    }
    return [...new Set(found)];
  };
  const keyNames = Object.keys(english).filter((k) => /[a-z][A-Z]/.test(k));

  // A first visit with the browser's languages set before the page's
  // scripts run, where the engine's driver can run a script first.
  const gotoWithLanguages = b.can && b.can.languages ? (u, list) => b.gotoWithLanguages(u, list) : null;
  const choose = (tag) => b.run((language) => {
    const picker = document.getElementById('language');
    picker.value = language;
    picker.dispatchEvent(new Event('change', {bubbles: true}));
  }, tag);
  // The page loaded in `tag` as kept from an earlier visit. A page left at
  // once would cut its own start short (its Worker still loading): the
  // kept copy is waited for first.
  const load = async (tag) => {
    if (await b.run(() => location.href) !== url) {
      await b.goto(url);
      await b.waitFor(() => !navigator.serviceWorker || navigator.serviceWorker.ready.then(() => true), 30000);
    }
    await b.run((key, language) => localStorage.setItem(key, language), KEPT, tag);
    await b.goto(url);
  };

  // Everything a user meets: pick, set a state, a folder dropped, a copy
  // that cannot be made since the file went after it was picked, copies
  // saved into a folder, a row's own copy offered.
  const canFolders = async () => b.run(async () => {
    try {
      return Boolean(navigator.storage && (await navigator.storage.getDirectory()));
    } catch (error) {
      return false;
    }
  });
  async function meet() {
    await b.pick(table.map((i) => i.file));
    await b.settled(table.length);
    await b.click('#disable-all');
    await b.settled(table.length);
    const ready = await b.run(() => Object.fromEntries([...document.querySelectorAll('#files li')]
      .map((li) => [li.querySelector('.name').textContent, li.querySelector('.message').textContent])));
    let rows = table.length;
    if (await canFolders()) {
      await b.run(async () => {
        const root = await navigator.storage.getDirectory();
        await window.sigflip.addHandles([await root.getDirectoryHandle('a folder', {create: true})]);
      });
      await b.waitFor(() => [...document.querySelectorAll('#sources .name')].some((n) => n.textContent === 'a folder/'), 30000);
    }
    // Gone since it was picked: no engine can read it, whatever it checks.
    fs.rmSync(r4.file);
    try {
      await b.clickRow('r4 disabled.nds', 'button.toggle');
      await b.settled(rows);
    } finally {
      fs.writeFileSync(r4.file, r4.bytes);
    }
    // The copies saved into a folder that holds one of the names already.
    if (await b.run(() => typeof window.showDirectoryPicker === 'function')) {
      await b.run(async () => {
        const root = await navigator.storage.getDirectory();
        await root.removeEntry('card', {recursive: true}).catch(() => {});
        const card = await root.getDirectoryHandle('card', {create: true});
        await (await card.getFileHandle('stub enabled.nds', {create: true})).createWritable()
          .then((w) => w.close());
        window.showDirectoryPicker = async () => card;
      });
      await b.click('#save-all');
      await b.run(() => new Promise((resolve, reject) => {
        const deadline = Date.now() + 30000;
        const poll = () => {
          const copies = [...document.querySelectorAll('#files li')].filter((li) => li.querySelector('a.save'));
          if (copies.length > 0 && copies.every((li) => !li.querySelector('button.remove').disabled &&
              li.querySelector('.message').textContent.includes('card'))) resolve();
          else if (Date.now() > deadline) reject(new Error('the copies were not saved'));
          else setTimeout(poll, 100);
        };
        poll();
      }));
    }
    // A row's own button offers its copy at once.
    if (b.can && b.can.downloads) {
      await b.clickRow('cut short.nds', 'button.toggle');
      await b.settled(rows);
    }
    return ready;
  }

  try {
    const seen = new Map();
    const withFolders = await canFolders();
    for (const tag of tags) {
      const c = catalogs[tag];
      await load(tag);
      const fresh = await b.run(snapshot);
      t.check(`${tag}: <html lang>, the picker and the title`, [tag, tag, c.title],
        [fresh.lang, fresh.picked, fresh.title]);
      const readyMessage = await meet();
      const now = await b.run(snapshot);
      seen.set(tag, now);
      const want = await expected(tag);
      const byName = new Map(now.rows.map((r) => [r.name, r]));
      for (const [name, words] of Object.entries(want)) {
        const row = byName.get(name);
        t.check(`${tag}: ${name} says its words`, words, words.filter((w) => row && row.text.includes(w)));
      }
      // The button that saves every copy at once: into a folder, or as one zip.
      const canFolder = await b.run(() => typeof window.showDirectoryPicker === 'function');
      const saveAll = (canFolder ? c.saveAll : c.saveZip).replace(/\s*…$/u, '');
      const zipRow = fill(c.rowInZip, {name: 'game/game.nds', zip: 'release.zip'});
      const [listed, form] = await b.run((language, items) => [
        new Intl.ListFormat(language === 'en' ? 'en-GB' : language, {type: 'conjunction'}).format(items),
        new Intl.PluralRules(language).select(2)], tag, [`0x200 (512)`, `0x1000 (${await b.run((l) =>
        new Intl.NumberFormat(l).format(4096), tag)})`]);
      // Chinese keeps its space between Chinese and Latin text around 和.
      const two = tag === 'zh-CN' ? '0x200 (512) 和 0x1000 (4,096)' : listed;
      const several = c.readySeveralFolder;
      t.check(`${tag}: "Disable all" says each copy is ready, of an image inside a zip and of two signatures`, [
        fill(c.readyDisabledFolder, {name: 'stub enabled.nds', saveAll}),
        fill(c.readyDisabledFolderZip, {name: 'game.nds', zip: 'release.zip', saveAll}),
        fill(several[form] || several.other, {name: 'two enabled.nds', n: 2, places: two, saveAll})],
      [readyMessage['stub enabled.nds'], readyMessage[zipRow], readyMessage['two enabled.nds']]);
      t.check(`${tag}: a 7z says what it is, as an error`, 'error', (byName.get('odd.7z') || {}).state);
      if (await b.run(() => typeof window.showDirectoryPicker === 'function')) {
        t.check(`${tag}: the copies saved into a folder say where, and under which name`,
          [fill(c.savedDisabledAs, {folder: 'card', saved: 'stub enabled (1).nds', name: 'stub enabled.nds'}),
            fill(c.savedDisabled, {folder: 'card'})],
          [byName.get('stub enabled.nds').message, byName.get('m3 enabled.nds').message]);
      }
      if (b.can && b.can.downloads) {
        const offered = fill(c.offeredEnabled, {name: 'cut short.nds'});
        t.check(`${tag}: a row's own button says its copy was offered`, offered,
          byName.get('cut short.nds').message);
      }
      const failedCopy = byName.get('r4 disabled.nds');
      t.check(`${tag}: a copy that cannot be made says so, as an error`, [c.noCopyUnreadable, true],
        [failedCopy.message, failedCopy.error]);
      if (withFolders) {
        t.check(`${tag}: an empty folder's line says it holds nothing`, true,
          now.page.includes(`a folder/${c.containerNone || english.containerNone}`));
      }
      const everything = [now.title, now.page, now.announced, ...now.labels].join('\n');
      if (tag !== 'en') t.check(`${tag}: no English sentence on the page`, [], englishIn(everything));
      t.check(`${tag}: no key's name on the page`, [], keyNames.filter((k) => everything.includes(k)));
      await b.inject(t.axeSource);
      t.check(`${tag}: axe-core`, [], await b.run(async () => {
        const result = await window.axe.run(document, {resultTypes: ['violations']});
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }));
    }

    // Live: a page in English with the same rows, switched to each language
    // in turn, says what a page loaded in it says, reading no image again.
    await load('en');
    await meet();
    await b.run(() => {
      window.sigflipReads = 0;
      new MutationObserver((changes) => {
        for (const change of changes) {
          if (change.target.dataset.state === 'reading') window.sigflipReads++;
        }
      }).observe(document.getElementById('files'), {subtree: true, attributeFilter: ['data-state']});
    });
    for (const tag of [...tags.slice(1), 'en']) {
      await choose(tag);
      const now = await b.run(snapshot);
      const want = seen.get(tag);
      t.check(`switched to ${tag}: the page outside the list reads as one loaded in ${tag}`,
        [want.lang, want.picked, want.title, want.labels, want.page.split(want.rows[0].name)[0]],
        [now.lang, now.picked, now.title, now.labels, now.page.split(now.rows[0].name)[0]]);
      want.rows.forEach((row, i) => t.check(`switched to ${tag}: ${row.name} reads as on a page loaded in ${tag}`,
        row, now.rows[i]));
      if (tag !== 'en') {
        t.check(`switched to ${tag}: every row's words changed`, [],
          now.rows.filter((r, i) => r.text === seen.get('en').rows[i].text).map((r) => r.name));
      }
    }
    t.check('switching read no image again', 0, await b.run(() => window.sigflipReads));

    // Kept for the next visit.
    await choose('ru');
    await b.goto(url);
    t.check('the choice survives a reload', ['ru', 'ru', catalogs.ru.title],
      await b.run(() => [document.documentElement.lang, document.getElementById('language').value, document.title]));

    // With nothing kept, the browser's languages choose.
    await b.run((key) => localStorage.removeItem(key), KEPT);
    if (gotoWithLanguages) {
      const firsts = [[['pt-PT', 'en'], 'pt-BR'], [['zh-TW', 'ja-JP'], 'ja'], [['zh-Hans-HK'], 'zh-CN'],
        [['nl-NL', 'de-AT'], 'de'], [['sv'], 'en']];
      const got = [];
      for (const [list] of firsts) {
        await gotoWithLanguages(url, list);
        got.push(await b.run(() => [document.documentElement.lang, document.getElementById('language').value]));
      }
      t.check('a first visit takes the first of the browser\'s languages the page has',
        firsts.map(([, tag]) => [tag, tag]), got);
    } else {
      t.skip('a first visit takes the browser\'s languages',
        `${t.engine}'s driver runs no script before the page's own (can.languages)`);
    }

    // Opened as a file, the catalogs come with the page.
    await b.goto(pathToFileURL(path.join(t.site, 'index.html')).href);
    await choose('ja');
    t.check('opened as a file: the page switches language', ['ja', catalogs.ja.title, catalogs.ja.imagesHeading],
      await b.run(() => [document.documentElement.lang, document.title,
        document.getElementById('drop-title').textContent]));
    await b.run((key) => localStorage.removeItem(key), KEPT);

    // The zip holds every catalog beside the page.
    if (t.webZip) {
      const listed = execFileSync('unzip', ['-Z1', t.webZip], {encoding: 'utf8'}).split('\n');
      t.check('the zip holds every catalog and i18n.js', [],
        ['i18n.js', ...tags.map((tag) => `lang/${tag}.js`)].filter((f) => !listed.some((l) => l.endsWith('/' + f))));
    }

    // Long words and a long name at 320 px.
    const longName = path.join(folder, 'Sicherungskopie-' + 'ü'.repeat(110) + '.nds');
    fs.writeFileSync(longName, t.filler(3000));
    for (const tag of ['de', 'ru']) {
      await load(tag);
      await b.narrow(320, async () => {
        await b.pick([longName, table[0].file, r4.file]);
        await b.settled(3);
        await b.click('#disable-all');
        await b.settled(3);
        t.check(`${tag}: 320 px in ${tag}`, [tag, 320],
          await b.run(() => [document.documentElement.lang, window.innerWidth]));
        t.check(`${tag}: 320 px, no sideways scroll with long words and a long name (pixels past the edge)`, 0,
          await b.run(() => Math.max(0, document.documentElement.scrollWidth - document.documentElement.clientWidth)));
      });
    }
  } finally {
    await b.goto(url);
    await b.run((key) => localStorage.removeItem(key), KEPT);
  }
}
