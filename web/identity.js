// SPDX-License-Identifier: MIT
// A row's identity from the image's own header and banner: its icon (an
// animated DSi icon plays unless motion is reduced), its title in the
// page's language, the game code and unit, and what is missing or damaged
// there. Drawn from what the reader gave: no image is read again. The row
// itself and its other lines are the list's (app.js).
'use strict';

// Started by app.js with the rows; gives showIdentity(), which the row's
// show() calls.
function startIdentity(page) {
  const {t, element, rowName, entries, show} = page;

  // The banner's title for the page's language: its own slot where the
  // banner has one (Brazilian Portuguese and Russian have none: English),
  // an empty slot English's, then Japanese's. [text, language] or null.
  const TITLE_SLOTS = {'ja': 'ja', 'en': 'en', 'fr': 'fr', 'de': 'de', 'it': 'it', 'es': 'es',
    'zh-CN': 'zh', 'pt-BR': 'en', 'ru': 'en'};
  const SLOT_LANGUAGES = {ja: 'ja', en: 'en', fr: 'fr', de: 'de', it: 'it', es: 'es', zh: 'zh-CN', ko: 'ko'};
  function bannerTitle(nds) {
    if (!nds) return null;
    for (const slot of [TITLE_SLOTS[sigflipI18n.tag()], 'en', 'ja']) {
      if (nds.titles[slot]) return [nds.titles[slot], SLOT_LANGUAGES[slot]];
    }
    return null;
  }
  const UNIT_WORDS = {'DS': 'unitDs', 'DSi-enhanced': 'unitDsiEnhanced', 'DSi-only': 'unitDsiOnly'};
  const PART_WORDS = {base: 'bannerBad', zh: 'bannerChineseBad', ko: 'bannerKoreanBad',
    animated: 'bannerAnimatedBad'};

  // What the image's own header and banner say is missing or damaged, in
  // sentences; the first says why a row has no icon, where it has none.
  function identityProblems(nds) {
    if (!nds) return [t('notNds')];
    const problems = [];
    if (!nds.headerCrcOk) problems.push(t('headerCrcBad'));
    if (nds.place === 'none') problems.push(t('bannerNone'));
    else if (nds.place === 'past-end') problems.push(t('bannerPastEnd'));
    else if (nds.place === 'in-header') problems.push(t('bannerInHeader'));
    else if (!nds.banner) problems.push(t('bannerCutShort'));
    else if (!nds.banner.known) problems.push(t('bannerUnknown', {version: `0x${nds.banner.version.toString(16).padStart(4, '0')}`}));
    else {
      const parts = Object.entries(nds.banner.parts);
      for (const [part, state] of parts) if (state === 'bad-crc') problems.push(t(PART_WORDS[part]));
      if (parts.some(([, state]) => state === 'cut-short')) problems.push(t('bannerCutShort'));
    }
    return problems;
  }

  // The icon at twice its size, each pixel a 2x2 block, so that it stays
  // crisp in every engine whatever it does with scaled canvases; colour 0
  // stays transparent.
  const ICON_SCALE = 2;
  function iconImage(context, rgba) {
    const side = 32 * ICON_SCALE;
    const image = context.createImageData(side, side);
    for (let y = 0; y < side; y++) {
      for (let x = 0; x < side; x++) {
        const from = ((y >> 1) * 32 + (x >> 1)) * 4;
        image.data.set(rgba.subarray(from, from + 4), (y * side + x) * 4);
      }
    }
    return image;
  }
  const stillMotion = () => typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  // A change of the system's setting starts or stops every animated icon.
  if (typeof window.matchMedia === 'function') {
    const motion = window.matchMedia('(prefers-reduced-motion: reduce)');
    if (motion && typeof motion.addEventListener === 'function') {
      motion.addEventListener('change', () => entries.forEach((entry) => {
        clearTimeout(entry.iconTimer);
        entry.iconShown = null;
        show(entry);
      }));
    }
  }

  // Draws a row's icon, or its placeholder; an animated DSi icon plays its
  // sequence (each frame its ticks at 60 Hz) unless motion is reduced, and
  // then shows its first frame.
  function showIcon(entry) {
    const nds = entry.found ? entry.found.nds : null;
    const icon = nds && nds.icon;
    const key = icon ? icon : null;
    if (entry.iconShown !== key) {
      clearTimeout(entry.iconTimer);
      entry.iconShown = key;
      if (!icon) {
        entry.icon.replaceChildren();
        entry.icon.className = 'icon placeholder';
        entry.icon.removeAttribute('role');
        entry.icon.setAttribute('aria-hidden', 'true');
      } else {
        const canvas = element('canvas');
        canvas.width = canvas.height = 32 * ICON_SCALE;
        const context = canvas.getContext('2d');
        const frames = icon.frames.length > 0 ? icon.frames : [{rgba: icon.still, ticks: 0}];
        const images = frames.map((frame) => iconImage(context, frame.rgba));
        context.putImageData(images[0], 0, 0);
        entry.icon.replaceChildren(canvas);
        entry.icon.className = 'icon';
        entry.icon.setAttribute('role', 'img');
        entry.icon.removeAttribute('aria-hidden');
        entry.icon.dataset.frame = '0';
        if (images.length > 1 && !stillMotion()) {
          let at = 0;
          const next = () => {
            entry.iconTimer = setTimeout(() => {
              if (entry.iconShown !== key) return;
              at = (at + 1) % images.length;
              context.putImageData(images[at], 0, 0);
              entry.icon.dataset.frame = String(at);
              next();
            }, frames[at].ticks * 1000 / 60);
          };
          next();
        }
      }
    }
  }

  // The row's title, icon and the image's own details, in the page's
  // language, from what was read: no image is read again.
  function showIdentity(entry) {
    const read = entry.found && entry.state !== 'error';
    const nds = read ? entry.found.nds : null;
    const title = bannerTitle(nds);
    entry.title.textContent = title ? title[0] : '';
    if (title) entry.title.lang = title[1];
    else entry.title.removeAttribute('lang');
    entry.li.classList.toggle('titled', Boolean(title));
    showIcon(entry);
    const name = entry.file ? rowName(entry.file) : entry.nameNode.textContent;
    if (nds && nds.icon) {
      entry.icon.setAttribute('aria-label', title ? title[0].replace(/\s*\n\s*/g, ' — ') : t('iconOf', {name}));
    } else {
      entry.icon.removeAttribute('aria-label');
    }
    if (nds) {
      entry.li.dataset.gameCode = nds.gameCode;
      entry.li.dataset.unit = nds.unit;
    } else {
      delete entry.li.dataset.gameCode;
      delete entry.li.dataset.unit;
    }
    const details = nds ? [t('ndsDetails', {code: nds.gameCode, unit: t(UNIT_WORDS[nds.unit])})] : [];
    const problems = read && !entry.found.empty && !entry.found.zip ? identityProblems(nds) : [];
    entry.identity.textContent = [...details, ...problems].join(' ');
  }

  return {showIdentity};
}
