// SPDX-License-Identifier: MIT
// The words for what a read found, in the page's language: sizes, offsets,
// states and the verbs that change them, a DLDI header's description of its
// driver, what is wrong with a zip, and a button's name as a sentence quotes
// it. It reads no file and holds no row: the list (app.js) and the scripts
// beside it put these words where they belong.
'use strict';

const sigflipWords = (() => {
  const {t, count} = sigflipI18n;
  // A button's name as sentences quote it: without the ellipsis that says
  // it opens a dialog.
  const buttonName = (key) => t(key).replace(/\s*…$/u, '');

  // What is wrong with a zip, or with an image inside one, by the code that
  // zip.js gives it.
  const ZIP_WORDS = {'none': 'zipNone', '7z': 'zip7z', 'rar': 'zipRar', 'split': 'zipSplit',
    'cut-off': 'zipCutOff', 'corrupt': 'zipCorrupt', 'encrypted': 'zipEncrypted', 'method': 'zipMethod',
    'no-inflate': 'zipNoInflate', 'crc': 'zipCrc', 'short': 'zipShort', 'past-size': 'zipPastSize',
    'data': 'zipData'};
  function zipWords(problem) {
    const key = ZIP_WORDS[problem.code];
    if (!key) return t('unreadable');
    if (problem.code === 'short' || problem.code === 'past-size') return count(key, problem.size || 0);
    if (problem.code === 'method' && problem.method === null) {
      return t('zipMethodNumber', {number: sigflipI18n.number(problem.number)});
    }
    return t(key, {method: problem.method});
  }

  const hexBytes = (bytes) =>
    bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
  // The hex offset as it is everywhere; the decimal as the user writes numbers.
  const where = (offset) => `0x${offset.toString(16)} (${sigflipI18n.number(offset)})`;
  // "0x100 (256)", "0x100 (256) and 0x1000 (4,096)", "a, b and c", as the
  // language lists things.
  const places = (offsets) => sigflipI18n.list(offsets.map(where));
  const other = (state) => (state === 'enabled' ? 'disabled' : 'enabled');
  const verb = (state) => t(state === 'enabled' ? 'enable' : 'disable');
  // A word for each state, from keys that end in the state's name.
  const byState = (prefix, state) => prefix + state[0].toUpperCase() + state.slice(1);

  // From 1 GiB on, sizes are in GiB: "1,073,741,824 bytes (1.0 GiB)".
  function describeSize(size) {
    const bytes = count('bytes', size);
    if (size >= 1024 * 1024 * 1024) {
      return t('sizeGiB', {bytes, gib: sigflipI18n.oneDecimal(size / (1024 * 1024 * 1024))});
    }
    return size >= 1024 * 1024
      ? t('sizeMiB', {bytes, mib: sigflipI18n.oneDecimal(size / (1024 * 1024))}) : bytes;
  }

  function describeDriver(header) {
    if (!header) return t('notHeader');
    if (header.stub) return t('stub');
    const f = header.features;
    const io = t((f & 1) && (f & 2) ? 'readsWrites' : (f & 1) ? 'readsOnly'
      : (f & 2) ? 'writesOnly' : 'noReadsWrites');
    const slots = (f & 0x30) === 0x30 ? 'slotBoth' : (f & 0x10) ? 'slotGba' : (f & 0x20) ? 'slotDs' : '';
    const values = {name: header.name, ioType: header.ioType, io};
    return slots ? t('driverSlots', {...values, slots: t(slots)}) : t('driver', values);
  }

  return {buttonName, zipWords, hexBytes, where, places, other, verb, byState, describeSize, describeDriver};
})();
