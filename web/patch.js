// SPDX-License-Identifier: MIT
// A cart's DLDI driver put into the listed images: the driver chosen in the
// header, "Put DRIVER in" on each row whose image has an enabled DLDI area,
// "Put DRIVER in all", and "Save this driver (.dldi)" on each row whose
// image carries one. What the bytes become is decided by the core, the same
// C++ as sigflip-patch's; this file reads the bytes, hands them over and says
// what came of it. Writes and copies take the toggle's way (save.js): in
// place where the row has a handle, else a copy, a zip's image included.
'use strict';

const sigflipPatch = (() => {
  // As sigflip-patch: a file larger than this is no driver.
  const DRIVER_LIMIT = 16 * 1024 * 1024;
  const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

  // The core's words for a driver file that is not one, or an area that does
  // not read as a carried driver, as the page's keys.
  const DRIVER_WORDS = [
    [/^it is shorter than a DLDI header$/, 'driverShort'],
    [/^it does not begin with a DLDI header$/, 'driverNoHeader'],
    [/^its DLDI version is not 1$/, 'driverVersion'],
    [/^its (\w+) section ends before it starts$/, 'driverSectionOrder'],
    [/^its (\w+) section lies outside its 2\^(\d+) bytes$/, 'driverSectionOutside'],
    [/^its data is shorter than its own header$/, 'driverTiny'],
    [/^its BSS section overlaps its data$/, 'driverBssOverlap'],
    [/^the file is shorter than the driver's data$/, 'driverCut'],
    [/^its name is empty$/, 'driverNoName'],
    [/^its name fills all 48 bytes, with no zero to end it$/, 'driverLongName'],
    [/^its name is not printable ASCII$/, 'driverNameNotAscii'],
    [/^its I\/O type is not four printable ASCII characters$/, 'driverIoType'],
    [/^it spans over 16 MiB with its BSS, larger than any driver$/, 'driverSpanLarge'],
    [/^it holds a second DLDI signature, at 0x([0-9a-f]+)$/, 'driverSecondSignature'],
  ];
  // Why an area is refused, from read_area and check_room.
  const AREA_WORDS = [
    [/is not at a multiple of 4/, 'patchUnaligned'],
    [/^the file ends inside the DLDI header/, 'patchHeaderCut'],
    [/does not begin a DLDI header of version 1$/, 'patchNotHeader'],
    [/^the driver needs (\d+) bytes and the image's DLDI area has room for (\d+)$/, 'patchNoRoom'],
    [/^the driver needs (\d+) bytes and the file ends (\d+) bytes after the DLDI header$/, 'patchFileEnds'],
  ];

  function start(page) {
    const {t, count, entries, show, say, read, finish, announce, where, rowName, describeDriver,
      label, element, zipWords, buttonName, saveAllLabel, dropCopy} = page;
    const $ = (id) => document.getElementById(id);
    const input = $('driver-file');
    const note = $('driver-note');
    const putAll = $('put-all');
    let core = null;
    // The chosen driver: its bytes and layout kept in the core's memory.
    let driver = null;
    let driverWords = null;

    const text = (at) => cString(core.HEAPU8, at, 160);
    const reason = () => text(core._sigflip_patch_reason());

    function words(table, why, values) {
      for (const [pattern, key] of table) {
        const m = pattern.exec(why);
        if (!m) continue;
        if (key === 'driverSectionOrder') return t(key, {section: m[1]});
        if (key === 'driverSectionOutside') return t(key, {section: m[1], size: count('bytes', 2 ** Number(m[2]))});
        if (key === 'driverSecondSignature') return t(key, {where: where(parseInt(m[1], 16))});
        const need = m[1] && count('bytes', Number(m[1]));
        if (key === 'patchNoRoom') return t(key, {need, room: count('bytes', Number(m[2]))});
        if (key === 'patchFileEnds') return t(key, {need, left: count('bytes', Number(m[2]))});
        return t(key, values);
      }
      return why;
    }

    // Runs `fn` with `arrays` copied into the core's memory; every pointer is
    // freed afterwards.
    function inCore(arrays, fn) {
      const pointers = arrays.map((a) => core._malloc(Math.max(a.length, 1)));
      try {
        if (pointers.some((p) => !p)) throw new Error('not enough memory');
        arrays.forEach((a, i) => core.HEAPU8.set(a, pointers[i]));
        return fn(...pointers);
      } finally {
        pointers.forEach((p) => p && core._free(p));
      }
    }

    // What a header reads as, by the reader sigflip-info uses.
    function headerOf(at, n) {
      const h = core._sigflip_header_read(at, n);
      return h ? {name: cString(core.HEAPU8, core._sigflip_header_name(h), 48),
        ioType: cString(core.HEAPU8, core._sigflip_header_io_type(h), 4),
        features: core._sigflip_header_features(h) >>> 0, stub: core._sigflip_header_stub(h) === 1} : null;
    }
    const carriedName = (header) => (header && !header.stub ? header.name : null);

    // A driver is let go of when another is chosen, but its memory only once
    // no row is still being patched with it.
    function letGo(chosen) {
      if (chosen.dropped && chosen.uses === 0) {
        core._free(chosen.bytes);
        core._sigflip_layout_free(chosen.layout);
      }
    }
    function forget() {
      if (driver) {
        driver.dropped = true;
        letGo(driver);
      }
      driver = null;
    }

    function showDriver() {
      note.textContent = driver ? t('driverChosen', {file: driver.file,
        driver: describeDriver(driver.header), size: count('bytes', driver.span)}) : driverWords ? driverWords() : '';
      note.classList.toggle('error', !driver && driverWords !== null && driverWords !== readingWords);
      putAll.hidden = driver === null;
      if (driver) putAll.textContent = t('putInAll', {driver: driver.name});
      putAll.disabled = !entries.some((e) => !e.busy && canPut(e));
    }
    const readingWords = () => t('readingDriver');

    async function choose(file) {
      forget();
      driverWords = readingWords;
      showDriver();
      let bytes = null;
      try {
        if (file.size <= DRIVER_LIMIT) bytes = new Uint8Array(await file.arrayBuffer());
        core = await loadCore();
      } catch (error) {
        driverWords = error.name === 'CoreError' ? () => t('coreFailed')
          : () => t('driverNotRead', {name: file.name});
      }
      if (core && bytes === null && file.size > DRIVER_LIMIT) {
        driverWords = () => t('notDriver', {name: file.name, reason: t('driverLarge')});
      } else if (core && bytes) {
        const at = core._malloc(Math.max(bytes.length, 1));
        const layout = core._sigflip_layout_new();
        if (!at || !layout) {
          if (at) core._free(at);
          if (layout) core._sigflip_layout_free(layout);
          driverWords = () => t('driverNotRead', {name: file.name});
        } else {
          core.HEAPU8.set(bytes, at);
          if (core._sigflip_driver_read(at, bytes.length, layout) !== 0) {
            const why = reason();
            driverWords = () => t('notDriver', {name: file.name, reason: words(DRIVER_WORDS, why)});
            core._free(at);
            core._sigflip_layout_free(layout);
          } else {
            const header = headerOf(at, bytes.length);
            driver = {bytes: at, layout, file: file.name, header, name: header ? header.name : file.name,
              span: core._sigflip_driver_span(layout), uses: 0, dropped: false};
            driverWords = null;
          }
        }
      }
      showDriver();
      entries.forEach(show);
      announce(note.textContent);
    }

    // Whether the chosen driver can go into the row's image: null where the
    // row offers nothing, {ok: true}, or {words} saying why not.
    function verdict(entry) {
      if (!driver || !entry.file || !entry.found) return null;
      const {found} = entry;
      if (entry.state === 'disabled') return {words: () => t('patchDisabled', {where: where(found.offset)})};
      if (entry.state !== 'enabled' || !found.area) return null;
      if (found.verdictFor === driver) return found.verdict;
      const size = entry.file.size;
      let why;
      try {
        why = refusal(found, size);
      } catch (error) {
        return {words: () => t('noMemory')};
      }
      found.verdictFor = driver;
      found.verdict = why === null ? {ok: true} : {words: () => words(AREA_WORDS, why, {where: where(found.offset)})};
      return found.verdict;
    }

    // Whether a click puts the chosen driver into the row's image: it can
    // take it, and no copy with it is offered yet (its link saves it again).
    function canPut(entry) {
      const v = verdict(entry);
      return Boolean(v && v.ok) && !(entry.copy && entry.copy.by === driver);
    }

    // The core's reason the chosen driver cannot go into the area found, or
    // null when it can.
    function refusal(found, size) {
      return inCore([found.area], (at) => {
        const area = core._sigflip_layout_new();
        if (!area) throw new Error('not enough memory');
        try {
          if (core._sigflip_area_read(at, found.area.length, found.offset, area) !== 0 ||
              core._sigflip_room_check(driver.layout, area, size - found.offset) !== 0) {
            return reason();
          }
          return null;
        } finally {
          core._sigflip_layout_free(area);
        }
      });
    }

    // The row's part: its button, its refusal, its driver to save.
    function showRow(entry) {
      if (!entry.patch) {
        const put = element('button', 'patch');
        put.type = 'button';
        const out = element('button', 'save-driver');
        out.type = 'button';
        entry.controls.insertBefore(put, entry.remove);
        entry.controls.insertBefore(out, entry.remove);
        const refused = entry.li.insertBefore(element('span', 'patch-note'), entry.controls);
        // Saved by a click of its own; kept so that the driver's bytes can be
        // read back through it.
        const link = entry.controls.appendChild(element('a', 'driver-link'));
        link.hidden = true;
        put.addEventListener('click', () => putIn([entry], true));
        out.addEventListener('click', () => takeOut(entry));
        entry.patch = {put, out, refused, link, url: null};
      }
      const {put, out, refused} = entry.patch;
      const v = entry.file ? verdict(entry) : null;
      const name = entry.file ? rowName(entry.file) : '';
      put.hidden = !canPut(entry);
      put.disabled = entry.busy;
      if (driver) label(put, t('putIn', {driver: driver.name}), name);
      refused.textContent = v && v.words ? v.words() : '';
      const header = entry.found && entry.found.header;
      out.hidden = !(entry.state === 'enabled' && carriedName(header) !== null);
      out.disabled = entry.busy;
      label(out, t('saveDriver'), name);
      if (putAll) putAll.disabled = !entries.some((e) => !e.busy && canPut(e));
    }

    // The area's bytes as the patch finds them, and what they become. The
    // bytes just past them are read too, as sigflip-patch reads them: the
    // patched area must hold no second signature, nor begin one there.
    async function plan(image, found, chosen) {
      const changed = () => Object.assign(new Error('the image changed since it was read'), {name: 'ChangedError'});
      const span = chosen.span;
      const tail = Math.max(0, Math.min(10, image.size - found.offset - span));
      const read = new Uint8Array(await image.slice(found.offset, found.offset + span + tail).arrayBuffer());
      if (read.length !== span + tail || !same(read.subarray(0, found.area.length), found.area)) throw changed();
      const before = read.slice(0, span);
      return inCore([read], (at) => {
        const area = core._sigflip_layout_new();
        const out = core._malloc(span + tail);
        try {
          if (!out || core._sigflip_area_read(at, read.length, found.offset, area) !== 0 ||
              core._sigflip_room_check(chosen.layout, area, image.size - found.offset) !== 0) {
            throw changed();
          }
          core._sigflip_patch_area(chosen.bytes, chosen.layout, at, area, out);
          core.HEAPU8.copyWithin(out + span, at + span, at + span + tail);
          const second = core._sigflip_second_signature(out, span + tail);
          if (second >= 0) throw Object.assign(new Error('a second signature'), {name: 'SecondError', at: second});
          const after = core.HEAPU8.slice(out, out + span);
          return {before, after, carries: carriedName(headerOf(out, span))};
        } finally {
          if (out) core._free(out);
          core._sigflip_layout_free(area);
        }
      });
    }

    // Puts the chosen driver into each row that can take it, from what it
    // showed when clicked; called within the click, so that permission is
    // asked for before any await.
    function putIn(rows, single) {
      const chosen = driver;
      const now = performance.now();
      const work = rows.filter((e) => !e.busy && now >= e.quietUntil && canPut(e));
      const jobs = work.map((entry) => {
        entry.busy = true;
        say(entry, () => t('waitingTurn'));
        show(entry);
        return {entry, found: entry.found, asked: entry.handle ? sigflipSave.askToWrite(entry.handle) : null};
      });
      if (jobs.length === 0) return Promise.resolve();
      chosen.uses++;
      return (async () => {
        try {
          for (const {entry, found, asked} of jobs) {
            try {
              await patchRow(entry, found, asked, single, chosen);
            } finally {
              finish(entry);
            }
            announce(t('announce', {name: rowName(entry.file), text: entry.message.textContent}));
          }
        } finally {
          chosen.uses--;
          letGo(chosen);
        }
      })();
    }

    // "The previous driver was X." after a message, where a driver is replaced.
    const withWas = (first, was) => (was === null ? first : t('twoSentences', {first, second: t('patchWas', {was})}));

    async function patchRow(entry, found, asked, single, chosen) {
      const file = entry.file;
      const was = carriedName(found.header);
      const values = {name: file.name, zip: file.zip ? file.zip.name : '', driver: chosen.name,
        where: where(found.offset), get saveAll() { return saveAllLabel(); }};
      let image = null;
      let planned;
      say(entry, () => t(entry.handle ? 'writing' : 'makingCopy'));
      try {
        image = file.zip ? await sigflipZip.image(file.zip, file.entry) : file;
        planned = await plan(image, found, chosen);
      } catch (error) {
        if (image && image !== file) sigflipZip.release(image);
        const {zip} = error;
        const {at} = error;
        say(entry, error.name === 'ChangedError' ? () => t(entry.handle ? 'notWrittenChanged' : 'noCopyChanged')
          : error.name === 'ZipError' ? () => t('noCopyBecause', {reason: zipWords(zip)})
            : error.name === 'SecondError' ? () => t('patchSecondSignature', {where: where(found.offset + at)})
              : () => t(entry.handle ? 'notWrittenUnreadable' : 'noCopyUnreadable'), true);
        return;
      }
      const edit = [{offset: found.offset, signature: Array.from(planned.before),
        replacement: Array.from(planned.after)}];
      if (same(planned.before, planned.after)) {
        if (image !== file) sigflipZip.release(image);
        say(entry, () => t('patchAlready', {driver: chosen.name}));
      } else if (entry.handle) {
        say(entry, () => t('askingPermission'));
        const permission = await asked;
        if (permission !== 'granted') {
          say(entry, permission === 'blocked' ? () => t('notWrittenClick', {button: t('putIn', {driver: chosen.name})})
            : () => t('notWrittenDenied'), true);
          return;
        }
        say(entry, () => t('writing'));
        try {
          entry.file = await sigflipSave.writeInPlace(entry.handle, found, edit);
        } catch (error) {
          const because = error.message || error.name;
          say(entry, error.name === 'ChangedError' ? () => t('notWrittenChanged')
            : () => t('notWrittenFailed', {reason: because}), true);
          return;
        }
        await read(entry);
        // What the image now carries, read again as the row reads it.
        const carries = entry.state === 'enabled' ? carriedName(entry.found.header) : null;
        if (carries === planned.carries) {
          say(entry, () => withWas(t('patchedInPlace', {...values, driver: carries}), was));
        } else {
          say(entry, () => t('patchedButReads', {...values, now: entry.status.textContent}), true);
        }
      } else {
        let blob;
        try {
          blob = await sigflipSave.makeCopy(image, found, edit);
        } catch (error) {
          if (image !== file) sigflipZip.release(image);
          say(entry, error.name === 'ChangedError' ? () => t('noCopyChanged') : () => t('noCopyUnreadable'), true);
          return;
        }
        dropCopy(entry);
        entry.copy = {state: 'patched', name: file.name, url: URL.createObjectURL(blob), blob, image,
          savedTo: null, driver: planned.carries, by: chosen};
        show(entry);
        const inZip = file.zip ? 'Zip' : '';
        const key = single ? 'patchOffered' + inZip : 'patchReadyFolder' + inZip;
        if (single) entry.save.click();
        say(entry, () => withWas(t(key, {...values, driver: planned.carries}), was));
      }
    }

    // The carried driver's bytes as a .dldi file: {bytes, header}, or {why}
    // from the core, or {key} of the page's words.
    async function extracted(image, found) {
      if (found.area.length < core._sigflip_area_header_length()) return {key: 'takeOutCut'};
      const carried = core._sigflip_layout_new();
      try {
        const why = inCore([found.area], (head) =>
          (core._sigflip_carried_read(head, found.area.length, carried) !== 0 ? reason() : null));
        if (why !== null) return {why};
        const length = core._sigflip_driver_length(carried);
        if (found.offset + length > image.size) return {key: 'takeOutCut'};
        const bytes = new Uint8Array(await image.slice(found.offset, found.offset + length).arrayBuffer());
        if (bytes.length !== length || !same(bytes.subarray(0, found.area.length), found.area)) {
          return {key: 'takeOutChanged'};
        }
        return inCore([bytes], (at) => {
          const out = core._malloc(length);
          if (!out) return {key: 'takeOutUnreadable'};
          try {
            core._sigflip_extract_driver(at, carried, out);
            return {bytes: core.HEAPU8.slice(out, out + length), header: headerOf(out, length)};
          } finally {
            core._free(out);
          }
        });
      } finally {
        core._sigflip_layout_free(carried);
      }
    }

    // The driver the row's image carries, as a .dldi file linked where
    // drivers are built, offered as a download.
    async function takeOut(entry) {
      if (entry.busy) return;
      const {file, found} = entry;
      entry.busy = true;
      show(entry);
      say(entry, () => t('takingOut'));
      let image = null;
      try {
        core = await loadCore();
        image = file.zip ? await sigflipZip.image(file.zip, file.entry) : file;
        const got = await extracted(image, found);
        if (got.why) {
          say(entry, () => t('takeOutNot', {reason: words(DRIVER_WORDS, got.why)}), true);
        } else if (got.key) {
          say(entry, () => t(got.key), true);
        } else {
          const {link} = entry.patch;
          if (entry.patch.url) URL.revokeObjectURL(entry.patch.url);
          entry.patch.url = URL.createObjectURL(new Blob([got.bytes], {type: 'application/octet-stream'}));
          const io = (got.header ? got.header.ioType : '').toLowerCase().replace(/[^a-z0-9]/g, '');
          const saved = (io || 'driver') + '.dldi';
          link.href = entry.patch.url;
          link.setAttribute('download', saved);
          link.click();
          const named = got.header ? got.header.name : '';
          say(entry, () => t('takenOut', {driver: named, name: rowName(file), file: saved}));
        }
      } catch (error) {
        say(entry, () => t('takeOutUnreadable'), true);
      } finally {
        if (image && image !== file) sigflipZip.release(image);
        finish(entry);
      }
      announce(t('announce', {name: rowName(file), text: entry.message.textContent}));
    }

    input.addEventListener('change', () => {
      if (input.files.length > 0) choose(input.files[0]);
      input.value = '';
    });
    putAll.addEventListener('click', () => putIn(entries.slice(), false));
    sigflipI18n.onChange(showDriver);

    // A row taken away, or given another file, lets go of its driver's link.
    function drop(entry) {
      if (entry.patch && entry.patch.url) {
        URL.revokeObjectURL(entry.patch.url);
        entry.patch.url = null;
        entry.patch.link.removeAttribute('href');
      }
    }
    return {showRow, drop, choose};
  }

  return {start};
})();
