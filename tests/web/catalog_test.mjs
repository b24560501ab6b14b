// SPDX-License-Identifier: MIT
// The page's language catalogs, under node: each holds every key the English
// one holds and no other, with the same {placeholders}, and a count in each
// plural form its language has; each is listed everywhere the page is put
// together (the page, the offline cache, the build, the manifest); and the
// choice of language, the English fallback and the forms of numbers.
// Usage: node catalog_test.mjs SOURCE-FOLDER
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const root = path.resolve(process.argv[2] || '.');
const web = path.join(root, 'web');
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

// The catalogs and the page's i18n.js in a context of their own, as the
// page's classic scripts share one global.
function load(catalogFiles, catalogs) {
  const context = vm.createContext({Intl});
  context.self = context;
  if (catalogs) context.sigflipCatalogs = catalogs;
  for (const file of catalogFiles) {
    vm.runInContext(fs.readFileSync(file, 'utf8'), context, {filename: file});
  }
  const i18n = vm.runInContext(fs.readFileSync(path.join(web, 'i18n.js'), 'utf8') + '\nsigflipI18n',
    context, {filename: 'i18n.js'});
  return {catalogs: context.sigflipCatalogs, i18n};
}

const files = fs.readdirSync(path.join(web, 'lang')).filter((f) => f.endsWith('.js')).sort();
const {catalogs, i18n} = load(files.map((f) => path.join(web, 'lang', f)));
const tags = [...i18n.TAGS];

check('the nine languages, English first', ['en', 'es', 'pt-BR', 'fr', 'de', 'it', 'ja', 'zh-CN', 'ru'], tags);
check('one catalog file a language, named by its tag', [...tags].sort(),
  files.map((f) => f.slice(0, -3)).sort());
check('each file puts its catalog under its own tag', [...tags].sort(), Object.keys(catalogs).sort());

const placeholders = (text) => [...new Set(String(text).match(/\{\w+\}/g) || [])].sort();
const english = catalogs.en;
for (const tag of tags) {
  const catalog = catalogs[tag] || {};
  const keys = Object.keys(catalog);
  check(`${tag}: no key is missing`, [], Object.keys(english).filter((k) => !keys.includes(k)));
  check(`${tag}: no key English lacks`, [], keys.filter((k) => !(k in english)));
  const categories = new Intl.PluralRules(tag).resolvedOptions().pluralCategories.sort();
  const wrong = [];
  for (const key of keys.filter((k) => k in english)) {
    const want = english[key];
    const got = catalog[key];
    if (typeof want === 'string') {
      if (typeof got !== 'string') wrong.push(`${key}: not a string`);
      else if (got.trim() === '' || got === key) wrong.push(`${key}: blank or the key's name`);
      else if (tag !== 'en' && got === want && /[A-Za-z]{2,}\s+[A-Za-z]{2,}/.test(want)) {
        wrong.push(`${key}: still in English`);
      }
      else if (JSON.stringify(placeholders(got)) !== JSON.stringify(placeholders(want))) {
        wrong.push(`${key}: ${placeholders(got)} for ${placeholders(want)}`);
      }
    } else if (typeof got !== 'object' || got === null) {
      wrong.push(`${key}: not a count`);
    } else {
      const forms = Object.keys(got).filter((form) => !/^=\d+$/.test(form)).sort();
      if (JSON.stringify(forms) !== JSON.stringify(categories)) {
        wrong.push(`${key}: forms ${forms} for ${categories}`);
      }
      for (const form of Object.keys(got)) {
        if (JSON.stringify(placeholders(got[form])) !== JSON.stringify(placeholders(want.other))) {
          wrong.push(`${key}.${form}: ${placeholders(got[form])} for ${placeholders(want.other)}`);
        }
      }
    }
  }
  check(`${tag}: every word in its form, with English's placeholders`, [], wrong);
}

// The rules of writing that hold in every catalog: a value ends in a full
// stop exactly where English's does (a row's messages are sentences; its
// status and the reasons put into messages are not), and once; quotes and
// apostrophes are typographic; in French and German a number and its unit
// are held together by a no-break space.
const STOP = /[.。]$/;
const UNIT = /(\d|\{(?:n|mib|gib|size|need|room|left)\}) (octets?|d’octets|Bytes?|Mio|Gio|MiB|GiB|KiB|Kio)\b/;
const forms = (value) => (typeof value === 'string' ? [['', value]]
  : Object.entries(value).map(([form, text]) => [`.${form}`, text]));
for (const tag of tags) {
  const catalog = catalogs[tag] || {};
  const stops = [];
  const quotes = [];
  const units = [];
  for (const key of Object.keys(english).filter((k) => k in catalog)) {
    const wantStop = STOP.test(forms(english[key])[0][1]);
    for (const [form, text] of forms(catalog[key])) {
      if (STOP.test(text) !== wantStop || /[.。]{2}$|[.。]\)?[.。]$/.test(text)) stops.push(key + form);
      if (/['"]/.test(text)) quotes.push(key + form);
      if ((tag === 'fr' || tag === 'de') && UNIT.test(text)) units.push(key + form);
    }
  }
  check(`${tag}: a full stop where English has one, and once`, [], stops);
  check(`${tag}: typographic quotes and apostrophes`, [], quotes);
  if (tag === 'fr' || tag === 'de') check(`${tag}: a no-break space between a number and its unit`, [], units);
}

// Typography of each language where a line must not break or a space not
// stand: a size in MiB or GiB held to its number everywhere, «№» to its
// number in Russian; in Japanese no space between a byte count (which ends
// in バイト) and the Japanese that follows; in Chinese no colon inside a
// sentence that has one, as a reason put into a message would make.
const BINARY = /(\d|\{(?:mib|gib)\}) (MiB|GiB|МиБ|ГиБ|Mio|Gio)/;
const ZIP_REASONS = ['zipNone', 'zip7z', 'zipRar', 'zipSplit', 'zipCutOff', 'zipCorrupt', 'zipEncrypted',
  'zipMethod', 'zipMethodNumber', 'zipNoInflate', 'zipCrc', 'zipShort', 'zipPastSize', 'zipData', 'unreadable'];
for (const tag of tags) {
  const catalog = catalogs[tag] || {};
  const wrong = [];
  for (const key of Object.keys(english).filter((k) => k in catalog)) {
    for (const [form, text] of forms(catalog[key])) {
      if (BINARY.test(text)) wrong.push(`${key}${form}: a breaking space before the unit`);
      if (tag === 'ru' && /№ /.test(text)) wrong.push(`${key}${form}: a breaking space after №`);
      if (tag === 'ja' && /\{(?:size|need|room|left)\} [^\x00-\x7f]/.test(text)) {
        wrong.push(`${key}${form}: a space after a byte count`);
      }
    }
  }
  if (tag === 'zh-CN') {
    i18n.use(tag);
    for (const reason of ZIP_REASONS) {
      const said = i18n.t('noCopyBecause', {reason: typeof english[reason] === 'string'
        ? i18n.t(reason, {method: 'LZMA', number: 7}) : i18n.count(reason, 2001)});
      if ((said.match(/：/g) || []).length > 1) wrong.push(`noCopyBecause with ${reason}: two colons`);
    }
  }
  check(`${tag}: spaces and colons as the language sets them`, [], wrong);
}

// Every catalog goes wherever the page's files are listed: a file left out
// of one would be missing from the page, the zip or the offline copy.
const read = (name) => fs.readFileSync(path.join(root, name), 'utf8');
const scripts = [...read('web/index.html').matchAll(/<script src="lang\/([^"]+)\.js"( defer)?><\/script>/g)]
  .map((m) => m[1]);
check('index.html loads every catalog', tags, scripts);
check('index.html loads the catalogs before i18n.js, and it before app.js', true,
  /lang\/ru\.js[\s\S]*i18n\.js[\s\S]*app\.js/.test(read('web/index.html')));
const cached = read('web/sw.js').match(/const FILES = \[([\s\S]*?)\];/)[1];
check('the offline cache holds every catalog and i18n.js', true,
  ['i18n.js', ...tags.map((tag) => `lang/${tag}.js`)].every((f) => cached.includes(`'${f}'`)));
const built = read('CMakeLists.txt').match(/set\(page_languages ([^)]*)\)/);
check('the build copies every catalog', tags, built ? built[1].trim().split(/\s+/) : null);
const manifest = JSON.parse(read('web/manifest.webmanifest'));
check('the manifest in English', [english.title, english.manifestDescription, 'en'],
  [manifest.name, manifest.description, manifest.lang]);
check('the manifest\'s name and description in each language',
  tags.slice(1).map((tag) => [tag, catalogs[tag].title, catalogs[tag].manifestDescription]),
  tags.slice(1).map((tag) => [tag, (manifest.translations[tag] || {}).name,
    (manifest.translations[tag] || {}).description]));

// The browser's languages, in order, to the page's language.
const choices = [
  [['de-DE', 'en'], null, 'de'], [['en-GB'], null, 'en'], [['es-MX'], null, 'es'],
  [['pt'], null, 'pt-BR'], [['pt-PT'], null, 'pt-BR'], [['pt-BR'], null, 'pt-BR'],
  [['zh-CN'], null, 'zh-CN'], [['zh-SG'], null, 'zh-CN'], [['zh-Hans'], null, 'zh-CN'],
  [['zh-Hans-HK'], null, 'zh-CN'], [['zh'], null, 'zh-CN'], [['zh-TW', 'ja'], null, 'ja'],
  [['zh-Hant-CN', 'fr'], null, 'fr'], [['zh-HK'], null, 'en'], [['nl-NL', 'it-CH'], null, 'it'],
  [['ru_RU'], null, 'ru'], [['FR-ca'], null, 'fr'], [['nl', 'sv'], null, 'en'], [[], null, 'en'],
  [['de-DE'], 'ja', 'ja'], [['de-DE'], 'xx', 'de'], [['de-DE'], '', 'de'],
];
check('the language chosen for each list of the browser\'s and each kept choice',
  choices.map(([, , want]) => want), choices.map(([list, kept]) => i18n.choose(list, kept)));

// A key a catalog lacks is said in English, a missing plural form in the
// catalog's "other", and a name holding braces is shown as it is.
{
  const partial = {en: english, de: {...catalogs.de, stub: undefined, bytes: {other: '{n} Bytes'}}};
  delete partial.de.stub;
  const {i18n: page} = load([], partial);
  page.use('de');
  check('a missing key falls back to English', english.stub, page.t('stub'));
  check('a missing plural form falls back to the catalog\'s other', '1 Bytes', page.count('bytes', 1));
  check('a placeholder\'s value is not read again', 'Reading {name}.nds',
    (page.use('en'), page.t('readingName', {name: '{name}.nds'})));
}

// Numbers and counts in each language's own forms.
const counted = (tag, n) => (i18n.use(tag), i18n.count('bytes', n));
check('Russian counts in three forms', ['1 байт', '3 байта', '5 байт', '21 байт', '1\u00a0000\u00a0000 байт'],
  [1, 3, 5, 21, 1000000].map((n) => counted('ru', n)));
check('English counts', ['0 bytes', '1 byte', '8,192 bytes'], [0, 1, 8192].map((n) => counted('en', n)));
check('Brazilian counts: zero takes the plural, as Brazilian software writes it', ['0 bytes', '1 byte', '2 bytes'],
  [0, 1, 2].map((n) => counted('pt-BR', n)));
check('French counts, millions included, held to their unit', ['0\u00a0octet', '1\u00a0octet', '2\u00a0octets',
  '1\u202f000\u202f000\u00a0octets'],
  [0, 1, 2, 1000000].map((n) => counted('fr', n)));
check('German numbers and tenths', ['4.294.979.641', '4096,0'],
  (i18n.use('de'), [i18n.number(4294979641), i18n.oneDecimal(4096)]));
check('English tenths as before, without grouping', '4096.0', (i18n.use('en'), i18n.oneDecimal(4096)));
check('lists in each language\'s own way, English with no comma before "and"',
  ['a and b', 'a, b and c', 'a, b и c', 'a、b、c', '0x200 (512) 和 0x20200 (131,584)', 'a、b 和 c'],
  [['en', ['a', 'b']], ['en', ['a', 'b', 'c']], ['ru', ['a', 'b', 'c']], ['ja', ['a', 'b', 'c']],
    ['zh-CN', ['0x200 (512)', '0x20200 (131,584)']], ['zh-CN', ['a', 'b', 'c']]]
    .map(([tag, items]) => (i18n.use(tag), i18n.list(items))));

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
