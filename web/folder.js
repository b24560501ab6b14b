// SPDX-License-Identifier: MIT
// Dropped folders and the lines of zips and folders above the list. A
// dropped folder is read with its subfolders for ROMs and zips, each a row
// named by its path in the folder ("card/games/Game.nds"). Where the drop
// gave a directory handle that can be written (Chromium), its ROMs are
// changed in place after one permission asked for the folder; elsewhere
// (the entry API of webkitGetAsEntry) they get copies, as picked files do.
// Each zip and folder has a line that says what it held and what was left
// out, with a Remove that takes its rows with it.
'use strict';

const sigflipFolder = (() => {
  const ROM = /\.(nds|dsi|srl)$/i;
  const ZIP = /\.zip$/i;
  const byPath = (a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0);

  // Every file under a directory handle, subfolders included: [{path, handle}].
  async function filesOfHandle(folder, prefix, into) {
    for await (const handle of folder.values()) {
      const path = `${prefix}/${handle.name}`;
      if (handle.kind === 'directory') await filesOfHandle(handle, path, into);
      else into.push({path, handle});
    }
    return into;
  }

  // A directory reader gives its entries a batch at a time (Chromium 100 a
  // call) until a call gives none.
  const batchOf = (reader) => new Promise((resolve, reject) => reader.readEntries(resolve, reject));
  async function filesOfEntry(folder, prefix, into) {
    const reader = folder.createReader();
    for (;;) {
      const batch = await batchOf(reader);
      if (batch.length === 0) return into;
      for (const entry of batch) {
        const path = `${prefix}/${entry.name}`;
        if (entry.isDirectory) await filesOfEntry(entry, path, into);
        else if (entry.isFile) into.push({path, entry});
      }
    }
  }

  // A file of a folder knows its path in the folder and the folder's line,
  // for the row's name and key and for the line's Remove.
  function tag(file, path, line) {
    file.folderPath = path;
    file.folderLine = line;
    return file;
  }

  // One permission for the whole folder: the rows of one click share the
  // one asked for within it, and a later click asks again (the browser
  // answers at once once it is granted).
  function askerFor(folder) {
    let asked = null;
    return () => {
      if (asked === null) {
        asked = folder.requestPermission ? folder.requestPermission({mode: 'readwrite'})
          : Promise.resolve('granted');
        setTimeout(() => { asked = null; }, 0);
      }
      return asked;
    };
  }

  // A file handle as save.js writes it, whose file carries its path and
  // whose permission is the folder's.
  function handleIn(handle, path, line, ask) {
    return {kind: 'file', name: handle.name,
      getFile: () => handle.getFile().then((file) => tag(file, path, line)),
      createWritable: (options) => handle.createWritable(options),
      requestPermission: () => ask()};
  }

  function start(page) {
    const {t, count, element, label, announce, entries, newRow, addFile, failRow, removeEntry,
      keyOf, rowName, writable} = page;
    const list = element('ul');
    list.id = 'sources';
    list.hidden = true;
    const files = document.getElementById('files');
    files.parentNode.insertBefore(list, files);
    const lines = [];

    // Whether a row's file came from the line's zip or folder.
    function owns(line, file) {
      if (line.kind === 'zip') return Boolean(file.zip) && keyOf(file.zip) === line.key;
      return file.folderLine === line || Boolean(file.zip && file.zip.folderLine === line);
    }

    function found(c) {
      const roms = count('containerRoms', c.roms);
      if (c.zips === undefined || c.zips === 0) return c.roms === 0 && c.zips === 0 ? t('containerNone') : roms;
      const zips = count('containerZips', c.zips);
      return c.roms === 0 ? zips : t('containerBoth', {roms, zips});
    }

    function show(line) {
      const name = line.kind === 'zip' ? rowName(line.source) : `${line.source.name}/`;
      line.nameNode.textContent = name;
      const c = line.counts;
      line.counted.textContent = line.error ? t(line.error) : c === null ? t('folderReading')
        : c.others > 0 ? count('containerLeftOut', c.others, {found: found(c)}) : found(c);
      line.counted.classList.toggle('error', Boolean(line.error));
      label(line.remove, t('remove'), name);
      list.setAttribute('aria-label', t('containersLabel'));
      list.hidden = lines.length === 0;
    }

    function drop(line) {
      const at = lines.indexOf(line);
      if (at < 0) return;
      lines.splice(at, 1);
      line.li.remove();
      list.hidden = lines.length === 0;
      page.changed();
    }

    // Removes the rows of the line (a busy one stays), and the line and the
    // lines of the zips in its folder once none of theirs is left.
    function remove(line) {
      for (const entry of entries.slice()) if (entry.file && owns(line, entry.file)) removeEntry(entry);
      const inside = lines.filter((l) => l === line || (l.kind === 'zip' && l.source.folderLine === line));
      for (const l of inside) if (!entries.some((e) => e.file && owns(l, e.file))) drop(l);
    }

    // The line of `key`, kept in its place when its zip or folder comes again.
    function lineFor(kind, key, source) {
      let line = lines.find((l) => l.key === key);
      if (!line) {
        const li = list.appendChild(element('li', 'container'));
        line = {kind, key, li, counts: null, error: null};
        line.nameNode = li.appendChild(element('span', 'name'));
        line.counted = li.appendChild(element('span', 'counts'));
        line.remove = li.appendChild(element('button', 'remove'));
        line.remove.type = 'button';
        line.remove.addEventListener('click', () => remove(line));
        lines.push(line);
      }
      line.source = source;
      line.counts = null;
      line.error = null;
      return line;
    }

    // The lines in the order of their first rows (zips open in the order
    // they finish); a line with none yet stays last. Moved only when out of
    // order, so that a focused Remove keeps its focus.
    function order() {
      const first = (line) => {
        const at = entries.findIndex((e) => e.file && owns(line, e.file));
        return at < 0 ? Infinity : at;
      };
      const ranked = lines.map((line, i) => [first(line), i, line]).sort((a, b) => a[0] - b[0] || a[1] - b[1])
        .map((r) => r[2]);
      if (ranked.every((line, i) => line === lines[i])) return;
      lines.splice(0, lines.length, ...ranked);
      for (const line of lines) list.appendChild(line.li);
    }

    function said(line) {
      show(line);
      announce(t('announce', {name: line.nameNode.textContent, text: line.counted.textContent}));
    }

    // A zip whose ROMs became rows: how many, and how many other files it held.
    function zipLine(zip, images) {
      const line = lineFor('zip', keyOf(zip), zip);
      line.counts = {roms: images.length, others: images.leftOut || 0};
      order();
      said(line);
      page.changed();
    }

    // A dropped folder: a FileSystemDirectoryHandle, or a directory entry of
    // webkitGetAsEntry. Its rows come once it has been read, in its paths' order.
    async function addFolder(folder) {
      const line = lineFor('folder', `folder\u0000${folder.name}`, folder);
      show(line);
      page.changed();
      let all;
      try {
        all = folder.createReader ? await filesOfEntry(folder, folder.name, [])
          : await filesOfHandle(folder, folder.name, []);
      } catch (error) {
        if (line.source !== folder) return;
        line.error = 'folderUnreadable';
        said(line);
        return;
      }
      // Dropped again or removed meanwhile: that one is the folder now.
      if (line.source !== folder || !lines.includes(line)) return;
      all.sort(byPath);
      const roms = all.filter((f) => ROM.test(f.path));
      const zips = all.filter((f) => ZIP.test(f.path));
      line.counts = {roms: roms.length, zips: zips.length, others: all.length - roms.length - zips.length};
      said(line);
      const ask = folder.createReader || !writable ? null : askerFor(folder);
      const rows = all.filter((f) => ROM.test(f.path) || ZIP.test(f.path)).map((f) => [f, newRow(f.path)]);
      await Promise.all(rows.map(([f, row]) => {
        const opened = f.entry ? new Promise((resolve, reject) => f.entry.file(resolve, reject))
          : f.handle.getFile();
        return opened.then((file) => addFile(tag(file, f.path, line),
          ask ? handleIn(f.handle, f.path, line, ask) : null, row).then(order),
        () => failRow(row, 'unreadable'));
      }));
    }

    // "Clear the list": the lines left with no row go with it.
    function clear() {
      for (const line of lines.slice()) if (!entries.some((e) => e.file && owns(line, e.file))) drop(line);
    }

    return {addFolder, zipLine, clear, any: () => lines.length > 0, showAll: () => lines.forEach(show)};
  }

  return {start};
})();
