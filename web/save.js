// SPDX-License-Identifier: MIT
// Writing a toggle: in place, into the user's own file through a handle, or
// as a toggled copy made of slices of the picked file and the four new
// bytes, offered through a link or saved into a folder the user picks.
// Nothing here says what happened; it returns it, and the list says it.
'use strict';

const sigflipSave = (() => {
  const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

  // The signatures a write changes: those given (each {offset, signature,
  // replacement}, lowest first), or the one found. A driver put in (patch.js)
  // is one edit whose `signature` is every byte of the area it rewrites.
  const editsOf = (found, edits) => edits ||
    [{offset: found.offset, signature: found.signature, replacement: found.replacement}];

  // The bytes found must still be there: the file may have changed since.
  async function check(file, edits) {
    for (const edit of edits) {
      const now = new Uint8Array(await file.slice(edit.offset, edit.offset + edit.signature.length).arrayBuffer());
      if (!same(Array.from(now), edit.signature)) {
        const error = new Error('the image changed since it was read; nothing was written');
        error.name = 'ChangedError';
        throw error;
      }
    }
  }

  // Asks to write, and must be called within the user's click, before any
  // await: resolves to 'granted', 'denied', or 'blocked' when the browser
  // will not ask now (it needs a click of this row's own).
  function askToWrite(handle) {
    if (!handle.requestPermission) return Promise.resolve('granted');
    let asked;
    try {
      asked = handle.requestPermission({mode: 'readwrite'});
    } catch (error) {
      return Promise.resolve('blocked');
    }
    return asked.then((state) => state, () => 'blocked');
  }

  // Each edit's bytes into the user's file: the browser writes a full
  // copy and swaps it in when the stream closes, or leaves the file as it
  // was, so several edits land all together or not at all. Resolves to the
  // file as it is afterwards.
  async function writeInPlace(handle, found, edits) {
    const list = editsOf(found, edits);
    await check(await handle.getFile(), list);
    const writable = await handle.createWritable({keepExistingData: true});
    try {
      for (const edit of list) {
        await writable.write({type: 'write', position: edit.offset,
          data: new Uint8Array(edit.replacement)});
      }
      await writable.close();
    } catch (error) {
      await writable.abort().catch(() => {});
      throw error;
    }
    return handle.getFile();
  }

  // The copy with each edit made: nothing is copied into memory.
  async function makeCopy(file, found, edits) {
    const list = editsOf(found, edits);
    await check(file, list);
    const parts = [];
    let at = 0;
    for (const edit of list) {
      parts.push(file.slice(at, edit.offset), new Uint8Array(edit.replacement));
      at = edit.offset + edit.replacement.length;
    }
    parts.push(file.slice(at));
    return new Blob(parts, {type: 'application/octet-stream'});
  }

  // "name (1).nds", "name (2).nds", ...: a file already in the folder is
  // never written over.
  async function freeName(folder, name) {
    const dot = name.lastIndexOf('.');
    const stem = dot > 0 ? name.slice(0, dot) : name;
    const extension = dot > 0 ? name.slice(dot) : '';
    for (let i = 0; i < 1000; i++) {
      const candidate = i === 0 ? name : `${stem} (${i})${extension}`;
      try {
        await folder.getFileHandle(candidate);
      } catch (error) {
        if (error.name === 'NotFoundError') return candidate;
        throw error;
      }
    }
    const error = new Error('the folder already holds too many files named ' + name);
    error.name = 'TooManyNamesError';
    throw error;
  }

  // Writes the copy into the folder; resolves to the name it got there.
  async function saveInto(folder, name, blob) {
    const free = await freeName(folder, name);
    const handle = await folder.getFileHandle(free, {create: true});
    const writable = await handle.createWritable();
    try {
      await writable.write(blob);
      await writable.close();
    } catch (error) {
      await writable.abort().catch(() => {});
      await folder.removeEntry(free).catch(() => {});
      throw error;
    }
    return free;
  }

  return {askToWrite, writeInPlace, makeCopy, saveInto};
})();
