// SPDX-License-Identifier: MIT
// Copies: a row's toggled copy made (an image inside a zip from the zip's
// own bytes) and offered by the row's link, or discarded by its button;
// every copy on offer saved into a folder ("Save all copies to a folder"),
// or, where the browser cannot write into one, offered as one zip
// (bundle.js); and which buttons above the list can be pressed, which turns
// mostly on the copies on offer. A copy's bytes are save.js's, which bytes
// change the toggle's (toggle.js), the row's own lines the list's (app.js).
'use strict';

// Started by app.js with the rows and their helpers; gives copyRow(),
// discardCopy() and refreshActions().
function startCopies(page) {
  const {t, count, entries, say, show, announce, rowName, element, dropCopy, needs, folders, canSaveAll,
    saveAllLabel, sumCopy} = page;
  const {where, places, other, byState, buttonName, zipWords} = sigflipWords;
  const $ = (id) => document.getElementById(id);
  const disableAll = $('disable-all');
  const enableAll = $('enable-all');
  const saveAll = $('save-all');
  const clearButton = $('clear');

  // Makes the copy of one picked file; the row's own click offers it at
  // once, a click for several leaves each link for the user's own click.
  async function copyRow(entry, found, single, {edits, left}) {
    // What the copy's bytes read as: the lowest enabled signature left, if
    // any, else the state the click asked for.
    const target = left.length > 0 ? 'enabled' : other(found.state);
    const file = entry.file;
    say(entry, () => t('makingCopy'));
    let blob;
    let image = null;
    try {
      // An image inside a zip is unzipped again for its copy.
      image = file.zip ? await sigflipZip.image(file.zip, file.entry) : file;
      blob = await sigflipSave.makeCopy(image, found, edits);
    } catch (error) {
      if (image) sigflipZip.release(image);
      const {zip} = error;
      say(entry, error.name === 'ChangedError' ? () => t('noCopyChanged')
        : error.name === 'ZipError' ? () => t('noCopyBecause', {reason: zipWords(zip)})
          : error.name === 'QuotaExceededError' ? () => t('noCopyBecause', {reason: t('noSpace')})
            : () => t('noCopyUnreadable'), true);
      return;
    }
    dropCopy(entry);
    entry.copy = {state: target, name: file.name, url: URL.createObjectURL(blob), blob,
      image, savedTo: null, left};
    show(entry);
    // An image inside a zip is named with its zip, which is not changed.
    const name = file.name;
    // The save-all button's label is taken when the words are said, in the
    // page's language of the moment.
    const values = {name, zip: file.zip ? file.zip.name : '', get saveAll() { return saveAllLabel(); }};
    const inZip = file.zip ? 'Zip' : '';
    const offsets = edits.map((e) => e.offset);
    if (single) {
      entry.save.click();
      say(entry, left.length > 0 ? () => t('offeredStillEnabled' + inZip, {...values, where: places(offsets),
        next: where(left[0]), disableAll: buttonName('disableAll')})
        : () => t(byState('offered', target) + inZip, values));
    } else if (edits.length > 1) {
      say(entry, () => count('readySeveralFolder' + inZip, edits.length, {...values, places: places(offsets)}));
    } else {
      say(entry, () => t(byState('ready', target) + 'Folder' + inZip, values));
    }
    announce(t('announce', {name: rowName(file), text: entry.message.textContent}));
  }

  // Back to the picked file as it is, with its own buttons: the copy goes,
  // the file was never changed.
  function discardCopy(entry) {
    if (entry.busy || !entry.copy) return;
    dropCopy(entry);
    const file = entry.file;
    say(entry, () => t(file.zip ? 'discardedZip' : 'discarded', {name: file.name, zip: file.zip ? file.zip.name : ''}));
    show(entry);
    announce(t('announce', {name: rowName(file), text: entry.message.textContent}));
    // The button that had the focus is gone: the row's own toggle takes it.
    (entry.button.hidden ? entry.remove : entry.button).focus();
  }

  function refreshActions() {
    const idle = entries.filter((e) => !e.busy);
    disableAll.disabled = !idle.some((e) => needs(e, 'disabled'));
    enableAll.disabled = !idle.some((e) => needs(e, 'enabled'));
    saveAll.disabled = !entries.some((e) => e.copy && !e.busy);
    saveZip.disabled = zipping || !entries.some((e) => e.copy && !e.busy);
    // The zip offered is taken back once a copy in it is no longer on offer
    // (its row removed, or toggled again): it would no longer say what the
    // rows hold, and a copy's storage goes with its row.
    if (zipOffer && !zipOffer.copies.every((copy) => entries.some((e) => e.copy === copy))) dropZip();
    clearButton.disabled = (entries.length === 0 && !folders.any()) || entries.some((e) => e.busy);
  }

  saveAll.addEventListener('click', async () => {
    let folder;
    try {
      folder = await window.showDirectoryPicker({mode: 'readwrite'});
    } catch (error) {
      return;  // closing the picker is no error
    }
    for (const entry of entries.filter((e) => e.copy && !e.busy)) {
      entry.busy = true;
      show(entry);
      const {state, name} = entry.copy;
      try {
        const saved = await sigflipSave.saveInto(folder, name, entry.copy.blob);
        entry.copy.savedTo = folder.name;
        const words = byState('saved', state) + (saved === name ? '' : 'As');
        say(entry, () => t(words, {folder: folder.name, saved, name, driver: entry.copy.driver}));
      } catch (error) {
        // The browser's own reason, unless it is the page's.
        const reason = error.name === 'TooManyNamesError' ? null : error.message || error.name;
        // The browser's own words may end a sentence; the message ends it once.
        say(entry, () => t('notSaved', {folder: folder.name,
          reason: reason === null ? t('tooManyNames', {name}) : reason.replace(/[.。]+$/, '')}), true);
      } finally {
        entry.busy = false;
        show(entry);
        announce(t('announce', {name: rowName(entry.file), text: entry.message.textContent}));
      }
    }
  });

  // "Save all copies as one zip", where the browser cannot write into a
  // folder: every copy on offer in one zip (bundle.js), offered by one link.
  // Each copy is read once for its CRC-32 meanwhile, in the Worker; its row
  // waits, so that it is not removed under the zip.
  const saveZip = $('save-zip');
  const zipNote = $('zip-note');
  saveZip.hidden = canSaveAll;
  let zipping = false;
  let zipOffer = null;  // {url, file, copies}
  let zipSaid = null;  // the note's words: {text(), error}
  function showZip() {
    zipNote.hidden = zipSaid === null;
    zipNote.classList.toggle('error', Boolean(zipSaid && zipSaid.error));
    zipNote.replaceChildren(zipSaid ? zipSaid.text() : '');
    if (zipOffer) {
      const link = element('a', 'save', t('zipLink'));
      link.id = 'zip-link';
      link.href = zipOffer.url;
      link.setAttribute('download', zipOffer.file);
      zipNote.append(' ', link);
    }
  }
  function dropZip() {
    if (zipOffer) URL.revokeObjectURL(zipOffer.url);
    zipOffer = null;
    zipSaid = null;
    showZip();
  }
  sigflipI18n.onChange(showZip);

  saveZip.addEventListener('click', async () => {
    const rows = entries.filter((e) => e.copy && !e.busy);
    if (zipping || rows.length === 0) return;
    dropZip();
    zipping = true;
    for (const entry of rows) {
      entry.busy = true;
      show(entry);
    }
    zipSaid = {text: () => t('zipMaking')};
    showZip();
    const copies = rows.map((e) => e.copy);
    let made = null;
    let failedRow = null;
    try {
      made = await sigflipBundle.make(rows.map((e) => ({path: e.file.path || '', name: e.copy.name,
        blob: e.copy.blob})), sumCopy, new Date());
    } catch (error) {
      if (error.index === undefined) throw error;
      failedRow = rows[error.index];
    } finally {
      zipping = false;
      for (const entry of rows) {
        entry.busy = false;
        show(entry);
      }
    }
    if (made === null) {
      const {file} = failedRow;
      zipSaid = {error: true, text: () => t('zipNotMade', {name: rowName(file)})};
      showZip();
      announce(zipNote.textContent);
      return;
    }
    const file = t('zipFileName');
    const renamed = rows.map((e, i) => [e.file, made.names[i]]).filter((row, i) => made.numbered[i]);
    zipOffer = {url: URL.createObjectURL(made.blob), file, copies};
    zipSaid = {text: () => {
      const offered = count('zipOffered', rows.length, {file});
      if (renamed.length === 0) return offered;
      const list = sigflipI18n.list(renamed.map(([picked, saved]) => t('zipRenamedOne',
        {name: rowName(picked), saved})));
      return t('twoSentences', {first: offered, second: t('zipRenamed', {list})});
    }};
    showZip();
    zipNote.querySelector('a').click();
    announce(zipSaid.text());
    refreshActions();
  });

  return {copyRow, discardCopy, refreshActions};
}
