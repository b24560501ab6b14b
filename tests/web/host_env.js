// SPDX-License-Identifier: MIT
// The wasm build of the unit tests sees none of the host's environment: hand
// it the temporary folder the run was given.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  for (const name of ['TMPDIR', 'TEST_TMPDIR']) {
    if (process.env[name]) ENV[name] = process.env[name];
  }
});
