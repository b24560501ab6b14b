// SPDX-License-Identifier: MIT
// In place, on origin-private file handles: the path that the open picker
// and dropped files take, which a test cannot drive itself. "Enable all"
// writes exactly four bytes of each; two clicks 80 ms apart toggle once.
export default async function (b, t) {
  const {ENABLED, DISABLED} = t;
  await b.goto(`${t.origin}/index.html`);
  const can = await b.run(() => Boolean(navigator.storage && navigator.storage.getDirectory) &&
    typeof FileSystemFileHandle !== 'undefined' && 'createWritable' in FileSystemFileHandle.prototype);
  if (!can) {
    t.skip('in place', `${t.engine} has no writable origin-private files (File System Access API)`);
    return;
  }
  const opfs = [['in place a.nds', 20000, 4094, DISABLED], ['in place b.nds', 9000, 300, ENABLED],
    ['in place c.nds', 5000, 4990 - 11, DISABLED]].map(([name, size, at, form]) => {
    const bytes = t.filler(size);
    form.copy(bytes, at);
    return {name, bytes, at, form};
  });
  await b.run(async (list) => {
    const root = await navigator.storage.getDirectory();
    const handles = [];
    for (const [name, base64] of list) {
      const handle = await root.getFileHandle(name, {create: true});
      const writable = await handle.createWritable();
      await writable.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
      await writable.close();
      handles.push(handle);
    }
    await window.sigflip.addHandles(handles);
  }, opfs.map((o) => [o.name, o.bytes.toString('base64')]));
  const readOpfs = async (name) => Buffer.from(await b.run(async (n) => {
    const root = await navigator.storage.getDirectory();
    const bytes = new Uint8Array(await (await (await root.getFileHandle(n)).getFile()).arrayBuffer());
    return btoa(String.fromCharCode(...bytes));
  }, name), 'base64');
  await b.settled(3);
  let now = await b.rows();
  t.check('in place: states and way', opfs.map((o) => [o.form === ENABLED ? 'enabled' : 'disabled', 'writes in place']),
    now.map((r) => [r.state, r.way]));
  await b.click('#enable-all');
  await b.settled(3);
  now = await b.rows();
  t.check('in place: enable all leaves every row enabled', ['enabled', 'enabled', 'enabled'], now.map((r) => r.state));
  for (const o of opfs) {
    const want = Buffer.from(o.bytes);
    ENABLED.copy(want, o.at, 0, 4);
    t.check(`in place: ${o.name} holds exactly its bytes, enabled`, true, (await readOpfs(o.name)).equals(want));
  }
  t.check('in place: the rows say what was done', true,
    now[0].message.startsWith('Enabled in place at 0xffe') && now[1].message === '');

  const target = opfs[1];
  await b.run(() => {
    const button = [...document.querySelectorAll('#files li')][1].querySelector('button.toggle');
    button.click();
    setTimeout(() => button.click(), 80);
  });
  await t.pause(400);
  await b.settled(3);
  const once = Buffer.from(target.bytes);
  DISABLED.copy(once, target.at, 0, 4);
  t.check('double click: toggled once', [true, 'disabled'],
    [(await readOpfs(target.name)).equals(once), (await b.rows())[1].state]);
  await b.click('#clear');
}
