// SPDX-License-Identifier: MIT
// The page's words in its user's language. Each language is a catalog of
// plain data in lang/TAG.js, loaded with the page as a classic script (so
// that the page works opened as a file and offline) and put in
// self.sigflipCatalogs under its tag. A word a catalog lacks is said in
// English. The language is the one kept from the user's last choice, else
// the first of the browser's languages the page has, else English.
'use strict';

const sigflipI18n = (() => {
  // The page's languages, each with its own name for the picker.
  const LANGUAGES = [['en', 'English'], ['es', 'Español'], ['pt-BR', 'Português'],
    ['fr', 'Français'], ['de', 'Deutsch'], ['it', 'Italiano'], ['ja', '日本語'],
    ['zh-CN', '简体中文'], ['ru', 'Русский']];
  const TAGS = LANGUAGES.map(([tag]) => tag);
  const KEPT = 'sigflip-language';
  const catalogs = (typeof self !== 'undefined' && self.sigflipCatalogs) || {};
  const english = catalogs.en || {};

  // The page's tag for one of the browser's, or null: by language, then by
  // region or script where a language has more than one form.
  function match(tag) {
    const parts = String(tag).toLowerCase().split(/[-_]/);
    const language = parts[0];
    const rest = parts.slice(1);
    // Any Portuguese is read in Brazil's: the only one the page has.
    if (language === 'pt') return 'pt-BR';
    if (language === 'zh') {
      // The script decides where it is given; else the region; a bare zh is
      // most often written in Simplified characters.
      if (rest.includes('hans')) return 'zh-CN';
      if (rest.includes('hant')) return null;
      const region = rest.find((part) => part.length === 2 || /^\d{3}$/.test(part));
      return region === undefined || region === 'cn' || region === 'sg' ? 'zh-CN' : null;
    }
    return TAGS.find((ours) => ours === language) || null;
  }

  // The language for a page whose user last chose `kept` (or nothing) and
  // whose browser prefers `preferred`, in order.
  function choose(preferred, kept) {
    if (TAGS.includes(kept)) return kept;
    for (const tag of preferred || []) {
      const ours = match(tag);
      if (ours) return ours;
    }
    return 'en';
  }

  let current = 'en';
  let numbers = new Intl.NumberFormat('en');
  let tenths = null;
  let percents = null;
  let plurals = null;
  const listeners = [];

  const lookup = (key) => {
    const catalog = catalogs[current];
    return catalog && Object.prototype.hasOwnProperty.call(catalog, key) ? catalog[key] : english[key];
  };

  // One pass, so that a file name holding "{name}" is shown as it is.
  const fill = (text, values) => String(text).replace(/\{(\w+)\}/g,
    (whole, name) => (values && name in values ? String(values[name]) : whole));

  function t(key, values) {
    const text = lookup(key);
    return fill(typeof text === 'string' ? text : (text && text.other) || '', values);
  }

  // A count's words in the plural form its number takes in this language,
  // or in a form for that very number ("=0") where the language's plural
  // rules put it with others it is not written like; {n} is the number as
  // this language writes it.
  function count(key, n, values) {
    const forms = lookup(key);
    const form = typeof forms === 'string' ? forms
      : forms[`=${n}`] || forms[plurals.select(n)] || forms.other || english[key].other;
    return fill(form, {...values, n: numbers.format(n)});
  }

  const number = (n) => numbers.format(n);
  // Items joined as the language lists them: "a, b and c". English as the
  // page has always written it, with no comma before "and".
  // In Chinese the page puts a space between Chinese and Latin text, and the
  // items are offsets, so "和" gets one on each side.
  function list(items) {
    if (typeof Intl.ListFormat !== 'function') return items.join(', ');
    const parts = new Intl.ListFormat(current === 'en' ? 'en-GB' : current, {type: 'conjunction'})
      .formatToParts(items);
    return parts.map(({type, value}) => (type === 'literal' && current === 'zh-CN'
      ? value.replace(/\s*和\s*/, ' 和 ') : value)).join('');
  }
  // One decimal, without grouping, as sizes in MiB are shown.
  const oneDecimal = (n) => tenths.format(n);
  // A whole percentage as the language writes it: "42%", "42 %".
  const percent = (fraction) => percents.format(fraction);

  function use(tag) {
    current = TAGS.includes(tag) ? tag : 'en';
    numbers = new Intl.NumberFormat(current);
    tenths = new Intl.NumberFormat(current,
      {minimumFractionDigits: 1, maximumFractionDigits: 1, useGrouping: false});
    plurals = new Intl.PluralRules(current);
    percents = new Intl.NumberFormat(current, {style: 'percent', maximumFractionDigits: 0});
  }
  use('en');

  // The page's own words: text of [data-l10n], the accessible name of
  // [data-l10n-label], the title and <html lang>.
  function apply() {
    document.documentElement.lang = current;
    document.title = t('title');
    for (const node of document.querySelectorAll('[data-l10n]')) node.textContent = t(node.dataset.l10n);
    for (const node of document.querySelectorAll('[data-l10n-label]')) {
      node.setAttribute('aria-label', t(node.dataset.l10nLabel));
    }
  }

  function set(tag) {
    use(tag);
    apply();
    for (const listener of listeners) listener(current);
  }

  const kept = () => {
    try {
      return localStorage.getItem(KEPT);
    } catch (error) {
      return null;  // storage refused (a private window, a file page in some browsers)
    }
  };
  const keep = (tag) => {
    try {
      localStorage.setItem(KEPT, tag);
    } catch (error) {
      // Not kept: the next visit follows the browser's languages again.
    }
  };

  // Fills the picker and puts the page in its language. Only a choice made
  // in the picker is kept, so that a user who never made one follows the
  // browser's languages.
  function start(picker) {
    for (const [tag, name] of LANGUAGES) {
      const option = document.createElement('option');
      option.value = tag;
      option.lang = tag;
      option.textContent = name;
      picker.append(option);
    }
    use(choose(navigator.languages || [navigator.language], kept()));
    picker.value = current;
    apply();
    picker.addEventListener('change', () => {
      keep(picker.value);
      set(picker.value);
    });
  }

  return {LANGUAGES, TAGS, match, choose, t, count, number, oneDecimal, percent, list, use, set, start,
    tag: () => current, onChange: (listener) => listeners.push(listener)};
})();
