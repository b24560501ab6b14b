// SPDX-License-Identifier: MIT
// The toggle: which signatures a click writes in each image (a row's own
// button the one found, "Disable all" every enabled one, the image read
// again first to be sure it is as its row showed it), the rows taken one
// after another, and the "Disable all" and "Enable all" buttons. Each image
// is then written in place (in-place.js) or copied (copies.js).
'use strict';

// Started by app.js with the rows and their helpers; gives act(), which a
// row's own button calls.
function startToggle(page) {
  const {t, count, entries, say, show, scan, finish, needs, writeRow, copyRow} = page;
  const {startProgress, showProgress} = sigflipProgress;
  const $ = (id) => document.getElementById(id);
  const disableAll = $('disable-all');
  const enableAll = $('enable-all');

  // The signatures a click writes in one image, and the enabled ones it
  // leaves. A row's own button toggles, as sigflip does: the signature
  // found. "Disable all" leaves no enabled signature, as sigflip-set does.
  // An image with another inside it holds two, so a click that disables
  // reads the whole file for every one: "Disable all" to write them all, a
  // row's own button to say truly that its result still reads as enabled.
  // Null when the image is no longer as the row showed it (the row then
  // says so).
  async function editsFor(entry, found, target, single) {
    const edit = (offset) => ({offset, signature: found.signature, replacement: found.replacement});
    if (target !== 'disabled') return {edits: [edit(found.offset)], left: []};
    say(entry, () => t('findingAll'));
    // The whole file is read again: its bar shows how far, as the first read's does.
    startProgress(entry);
    entry.finding = true;
    show(entry);
    // A row that writes in place says what it did not write; a copy row
    // writes nothing, so it says what it did not make.
    const words = entry.handle ? {tooMany: 'notWrittenTooMany', unreadable: 'notWrittenUnreadable',
      changed: 'notWrittenChanged'}
      : {tooMany: 'noCopyTooMany', unreadable: 'noCopyUnreadable', changed: 'noCopyChanged'};
    let full;
    try {
      full = await scan(entry.file, (done) => showProgress(entry, done), () => {}, true);
    } catch (error) {
      say(entry, () => t(words.unreadable), true);
      return null;
    } finally {
      entry.finding = false;
      show(entry);
    }
    if (full.state !== 'enabled' || full.offset !== found.offset) {
      say(entry, () => t(words.changed), true);
      return null;
    }
    // More than "Disable all" writes at once: nothing is written, as
    // sigflip-set writes nothing then. A row's own button needs only the next.
    if (full.more && !single) {
      say(entry, () => count(words.tooMany, full.more), true);
      return null;
    }
    // The row shows every enabled signature the whole read found.
    if (entry.found === found && !full.more) found.enabled = full.enabled;
    if (!single) return {edits: full.enabled.map(edit), left: []};
    return {edits: [edit(found.offset)], left: full.enabled.filter((offset) => offset !== found.offset)};
  }

  // Sets each row to `target`, from the state it showed when clicked.
  // Called within the click: permissions are asked for before any await.
  function act(rows, target, single) {
    const now = performance.now();
    const work = rows.filter((e) => !e.busy && now >= e.quietUntil && needs(e, target));
    const jobs = work.map((entry) => {
      const found = entry.found;
      entry.busy = true;
      say(entry, () => t('waitingTurn'));
      show(entry);
      const asked = entry.handle ? sigflipSave.askToWrite(entry.handle) : null;
      return {entry, found, asked};
    });
    return (async () => {
      for (const {entry, found, asked} of jobs) {
        try {
          const plan = await editsFor(entry, found, target, single);
          if (plan === null) continue;
          if (entry.handle) await writeRow(entry, found, asked, plan);
          else await copyRow(entry, found, single, plan);
        } finally {
          finish(entry);
        }
      }
    })();
  }

  disableAll.addEventListener('click', () => act(entries.slice(), 'disabled', false));
  enableAll.addEventListener('click', () => act(entries.slice(), 'enabled', false));

  return {act};
}
