// SPDX-License-Identifier: MIT
// An image inside a zip as a Blob for its copy, and the inflated images
// kept for copies in the page's own storage until their copies go. Its
// bytes are read and checked by zip-check.js's stream().
'use strict';

(() => {
  const {dataStart, stream} = sigflipZip;
  const {inUse} = sigflipInflate;
  const COPY_WINDOW = 8 * 1024 * 1024;

  // The image as a Blob for its copy. A stored image is a slice of the zip
  // itself (its CRC was checked when it was read); a deflated one is
  // inflated again, checked again, into a file of the page's own storage
  // where the browser has one that can be written as a stream (so no copy
  // of it sits in memory), else into a Blob the browser keeps as it can.
  async function image(file, entry) {
    if (entry.method === 0) {
      const start = await dataStart(file, entry);
      return file.slice(start, start + entry.size);
    }
    let handle = null;
    let folder = null;
    try {
      folder = await unzippedFolder();
      handle = folder ? await folder.getFileHandle(`${Date.now()}-${Math.random().toString(36).slice(2)}`,
        {create: true}) : null;
    } catch (error) {
      handle = null;
    }
    if (!handle || !('createWritable' in handle)) return new Response(stream(file, entry)).blob();
    let writable = null;
    const inflated = stream(file, entry);
    const reader = inflated.getReader();
    const held = {inflated, reader};
    inUse.add(held);
    try {
      writable = await handle.createWritable();
      // Each write is a trip to the browser's own process: the inflated
      // bytes go in windows of 8 MiB, not in the inflater's small chunks.
      const window = new Uint8Array(COPY_WINDOW);
      let fill = 0;
      for (;;) {
        const {value, done} = await reader.read();
        if (done) break;
        for (let at = 0; at < value.length;) {
          const take = Math.min(value.length - at, COPY_WINDOW - fill);
          window.set(value.subarray(at, at + take), fill);
          fill += take;
          at += take;
          if (fill === COPY_WINDOW) {
            await writable.write(window);
            fill = 0;
          }
        }
      }
      if (fill > 0) await writable.write(window.subarray(0, fill));
      await writable.close();
      writable = null;
      const kept = await handle.getFile();
      keptFiles.set(kept, {folder, name: handle.name});
      return kept;
    } catch (error) {
      reader.cancel().catch(() => {});
      if (writable) await writable.abort().catch(() => {});
      await folder.removeEntry(handle.name).catch(() => {});
      throw error;
    } finally {
      inUse.delete(held);
    }
  }

  // Inflated images kept for copies: one folder for each open page, held by
  // a lock while the page lives, so that a later page can clear the folders
  // that closed pages left behind and never another's.
  const keptFiles = new Map();
  let folderPromise = null;
  function unzippedFolder() {
    if (folderPromise === null) folderPromise = (async () => {
      if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.getDirectory ||
          !navigator.locks) return null;
      const root = await (await navigator.storage.getDirectory())
        .getDirectoryHandle('sigflip-unzipped', {create: true});
      const name = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
      await new Promise((resolve) => {
        navigator.locks.request(`sigflip-unzipped/${name}`, () => {
          resolve();
          return new Promise(() => {});
        });
      });
      const held = new Set((await navigator.locks.query()).held.map((lock) => lock.name));
      for await (const old of root.keys()) {
        if (old !== name && !held.has(`sigflip-unzipped/${old}`)) {
          await root.removeEntry(old, {recursive: true}).catch(() => {});
        }
      }
      return root.getDirectoryHandle(name, {create: true});
    })().catch(() => null);
    return folderPromise;
  }

  // The image's own bytes are no longer needed: its kept file goes.
  function release(blob) {
    const where = keptFiles.get(blob);
    if (!where) return;
    keptFiles.delete(blob);
    where.folder.removeEntry(where.name).catch(() => {});
  }

  Object.assign(sigflipZip, {image, release});
})();
