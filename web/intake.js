// SPDX-License-Identifier: MIT
// How images come to the list: the file input ("Choose ROMs"), "Open for
// writing" (handles that can be written in place), a drop anywhere on the
// page (files, handles, folders), and window.sigflip, for scripts that
// drive the page, the same ways. Each file becomes a row (app.js), each
// folder its rows (folder.js); none is taken while the reader cannot start.
'use strict';

// Started by app.js with a function that gives the reader's problem (null
// while there is none) and the list's ways to add rows.
function startIntake(page) {
  const {coreProblem, canDrop, addFile, newRow, failRow, folders} = page;
  const $ = (id) => document.getElementById(id);
  const input = $('images');
  const openButton = $('open');

  function addFiles(files) {
    if (coreProblem() !== null) return Promise.resolve();
    return Promise.all(Array.from(files, (file) => addFile(file, null, null)));
  }

  // Rows come in the order given, each made before its file is opened; a
  // folder's once it has been read (folder.js).
  function addHandles(handles) {
    if (coreProblem() !== null) return Promise.resolve();
    return Promise.all(Array.from(handles, (handle) => {
      if (!handle) return Promise.resolve();
      if (handle.kind === 'directory') return folders.addFolder(handle);
      const row = newRow(handle.name);
      return handle.getFile().then((file) => addFile(file, handle, row),
        () => failRow(row, 'unreadable'));
    }));
  }

  input.addEventListener('change', () => {
    addFiles(input.files);
    input.value = '';
  });

  openButton.addEventListener('click', async () => {
    let handles;
    try {
      handles = await window.showOpenFilePicker({multiple: true});
    } catch (error) {
      return;  // closing the picker is no error
    }
    addHandles(handles);
  });

  // The whole page takes a drop.
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    event.preventDefault();
    dragDepth++;
    document.body.classList.add('over');
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('dragleave', () => {
    if (--dragDepth <= 0) {
      dragDepth = 0;
      document.body.classList.remove('over');
    }
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dragDepth = 0;
    document.body.classList.remove('over');
    if (coreProblem() !== null) return;
    // Handles and entries must be asked for while the event lasts.
    const items = Array.from(event.dataTransfer.items || []).filter((item) => item.kind === 'file');
    if (canDrop && items.length > 0) {
      const handles = items.map((item) => item.getAsFileSystemHandle());
      Promise.all(handles).then(addHandles);
      return;
    }
    const files = Array.from(event.dataTransfer.files);
    items.forEach((item, i) => {
      const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      if (entry && entry.isDirectory) {
        folders.addFolder(entry);
      } else if (files[i]) {
        addFile(files[i], null, null);
      }
    });
    if (items.length === 0) addFiles(files);
  });

  // For scripts that drive the page: the same paths as the picker, the
  // file input and a drop (a folder: a directory handle or entry).
  const addFolder = (folder) => (coreProblem() !== null ? Promise.resolve() : folders.addFolder(folder));
  window.sigflip = {addFiles, addHandles, addFolder};
}
