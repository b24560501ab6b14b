// SPDX-License-Identifier: MIT
// How far a row's read is: its bar, the percentage beside it, and the value
// that screen readers read. The row's other parts are the list's (app.js);
// the reads that move the bar are app.js's and the toggle's (toggle.js).
'use strict';

const sigflipProgress = (() => {
  // How far a read is: the bar, its percentage beside it, and the same in
  // whole tens for screen readers, which read a bar's value when they come
  // to it, so that a long read is not announced at every window.
  function showPercent(entry) {
    entry.percentNode.textContent = sigflipI18n.percent(entry.percent / 100);
    entry.progress.setAttribute('aria-valuetext', sigflipI18n.percent(Math.floor(entry.percent / 10) / 10));
  }
  function showProgress(entry, done) {
    const whole = Math.floor(Math.min(1, done / entry.progress.max) * 100);
    if (whole !== entry.percent) {
      entry.percent = whole;
      showPercent(entry);
    }
    entry.progress.value = done;
  }
  function startProgress(entry) {
    entry.progress.max = Math.max(entry.file.size, 1);
    entry.percent = -1;
    showProgress(entry, 0);
  }

  return {showPercent, showProgress, startProgress};
})();
