// SPDX-License-Identifier: MIT
// A toggle written into the user's own file: the permission asked for
// within the click, the bytes written (save.js), the file read again, and
// the row told exactly what the file reads as now. Which bytes to write is
// the toggle's (toggle.js); a row without a handle gets a copy (copies.js).
'use strict';

// Started by app.js with the row's helpers; gives writeRow().
function startInPlace(page) {
  const {t, say, read, announce, rowName} = page;
  const {where, places, other, verb, byState, buttonName} = sigflipWords;

  // Writes one in-place row; `asked` is the permission asked for within
  // the click.
  async function writeRow(entry, found, asked, {edits, left}) {
    say(entry, () => t('askingPermission'));
    const permission = await asked;
    if (permission === 'blocked') {
      say(entry, () => t('notWrittenClick', {button: verb(other(found.state))}), true);
      return;
    }
    if (permission !== 'granted') {
      say(entry, () => t('notWrittenDenied'), true);
      return;
    }
    say(entry, () => t('writing'));
    const target = other(found.state);
    try {
      entry.file = await sigflipSave.writeInPlace(entry.handle, found, edits);
    } catch (error) {
      // The browser's own reason, in the browser's words.
      const reason = error.message || error.name;
      say(entry, error.name === 'ChangedError' ? () => t('notWrittenChanged')
        : () => t('notWrittenFailed', {reason}), true);
      return;
    }
    await read(entry);
    const now = entry.state;
    const offsets = edits.map((e) => e.offset);
    // Another enabled signature left as it was: the file reads as enabled
    // there, as expected, and the row says so rather than call it a fault.
    if (left.length > 0 && now === 'enabled' && entry.found.offset === left[0]) {
      say(entry, () => t('disabledOneInPlace', {where: places(offsets), next: where(left[0]),
        disableAll: buttonName('disableAll')}));
    } else {
      const result = now === target ? target + 'InPlace'
        : byState('writtenBut', ['enabled', 'disabled', 'neither'].includes(now) ? now : 'error');
      say(entry, () => t(result, {where: places(offsets)}), now !== target);
    }
    announce(t('announce', {name: rowName(entry.file), text: entry.message.textContent}));
  }

  return {writeRow};
}
