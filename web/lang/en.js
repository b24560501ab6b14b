// SPDX-License-Identifier: MIT
// The page in English: every word it shows or announces. Every other
// catalog holds these keys and no others, with the same {placeholders};
// a count is an object with one entry per plural form of the language.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).en = {
  title: 'sigflip: DLDI on or off',
  manifestDescription: 'Switches the DLDI signature of Nintendo DS homebrew images on or off, in the page.',
  intro: 'Switches the DLDI signature of Nintendo DS homebrew images on or off, and shows which ' +
    'driver each carries. Everything happens in this page: no image is sent anywhere.',
  language: 'Language',
  imagesHeading: 'Images',
  dropOr: 'Drop images anywhere on this page, or',
  choose: 'Choose images',
  open: 'Open for writing',
  allImages: 'All images',
  disableAll: 'Disable all',
  enableAll: 'Enable all',
  saveAll: 'Save all copies to a folder…',
  clear: 'Clear the list',
  pickedImages: 'Picked images',
  licence: 'MIT licence',
  offlineOnce: 'works offline once loaded',

  wayPickDrop: 'Images opened with "{open}" or dropped here are changed in place: four bytes of the ' +
    'file itself. Images picked with "{choose}" get a toggled copy to save under the same name, ' +
    'and the picked file is not changed.',
  wayPick: 'Images opened with "{open}" are changed in place: four bytes of the file itself. ' +
    'Images picked with "{choose}" get a toggled copy to save under the same name, and the picked ' +
    'file is not changed.',
  wayDrop: 'Images dropped here are changed in place: four bytes of the file itself. Images picked ' +
    'with "{choose}" get a toggled copy to save under the same name, and the picked file is not changed.',
  wayNone: 'This browser cannot write to your files: each toggle offers a toggled copy to save under ' +
    'the same name, and the picked file is not changed.',
  copiesLink: 'Copies are saved with the link on each image.',
  copiesLinkFolder: 'Copies are saved with the link on each image, or all at once into a folder you pick.',
  twoSentences: '{first} {second}',

  queued: 'waiting',
  reading: 'reading…',
  statusEnabled: 'enabled: DLDI signature at offset {where}',
  statusDisabled: 'disabled: marker at offset {where}',
  emptyFile: 'empty file',
  neither: 'neither form of the signature: nothing to toggle',
  unreadable: 'the file could not be read: it was moved, changed or is no longer allowed; pick it again',
  noMemory: 'not enough memory to read the image',
  folder: 'folders are not opened: drop the images inside it',
  bytes: {one: '{n} byte', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib} MiB)',

  notHeader: 'signature found; the header after it is not a DLDI header',
  stub: 'no driver patched in (the default stub)',
  driver: 'driver: {name} ({ioType}), {io}',
  driverSlots: 'driver: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'reads and writes',
  readsOnly: 'reads only',
  writesOnly: 'writes only',
  noReadsWrites: 'neither reads nor writes',
  slotGba: 'GBA slot',
  slotDs: 'DS slot',
  slotBoth: 'GBA slot and DS slot',

  enable: 'Enable',
  disable: 'Disable',
  remove: 'Remove',
  saveEnabled: 'Save the enabled copy',
  saveDisabled: 'Save the disabled copy',
  readingName: 'Reading {name}',
  writesInPlace: 'writes in place',
  offersCopy: 'offers a toggled copy',
  inPlaceNote: '(the browser writes a full copy of the file and swaps it in, so it needs free space ' +
    'as large as the image and takes a few seconds on large ones)',

  askingPermission: 'asking for permission to write…',
  notWrittenClick: 'Not written: click {button} on this row to allow writing.',
  notWrittenDenied: 'Not written: writing to the image was not allowed; nothing was written.',
  writing: 'writing…',
  notWrittenChanged: 'Not written: the image changed since it was read; nothing was written',
  notWrittenFailed: 'Not written: the file could not be written ({reason}); the browser leaves it as it was',
  enabledInPlace: 'Enabled in place at {where}.',
  disabledInPlace: 'Disabled in place at {where}.',
  writtenButEnabled: 'Written, but the file now reads as enabled.',
  writtenButDisabled: 'Written, but the file now reads as disabled.',
  writtenButNeither: 'Written, but the file now reads as neither.',
  writtenButError: 'Written, but the file now reads as error.',
  makingCopy: 'making the copy…',
  noCopyChanged: 'No copy made: the image changed since it was read; nothing was written',
  noCopyUnreadable: 'No copy made: the file could not be read: it was moved, changed or is no ' +
    'longer allowed; pick it again',
  offeredEnabled: 'A enabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still disabled. The link saves it again.',
  offeredDisabled: 'A disabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still enabled. The link saves it again.',
  readyEnabled: 'A enabled copy of {name} is ready: save it with its link; the picked file is still disabled.',
  readyEnabledFolder: 'A enabled copy of {name} is ready: save it with its link or with "{saveAll}"; ' +
    'the picked file is still disabled.',
  readyDisabled: 'A disabled copy of {name} is ready: save it with its link; the picked file is still enabled.',
  readyDisabledFolder: 'A disabled copy of {name} is ready: save it with its link or with "{saveAll}"; ' +
    'the picked file is still enabled.',
  waitingTurn: 'waiting for its turn…',
  savedEnabled: 'The enabled copy was saved to {folder}.',
  savedEnabledAs: 'The enabled copy was saved to {folder} as {saved}, since {name} was there already.',
  savedDisabled: 'The disabled copy was saved to {folder}.',
  savedDisabledAs: 'The disabled copy was saved to {folder} as {saved}, since {name} was there already.',
  notSaved: 'Not saved to {folder}: {reason}.',
  tooManyNames: 'the folder already holds too many files named {name}',
  listEmpty: 'The list is empty.',
  coreNoWasm: 'This browser has no WebAssembly, which this page needs to read images.',
  coreFailed: 'This browser did not start the page\'s image reader (its WebAssembly was refused or failed to load).',
  coreBrowsers: 'Images cannot be picked here. The page works in current Firefox, Chrome, Edge and Safari (14 or later, on iPhone, iPad and Mac), and in sigflip on the command line.',
  coreRow: 'not read: this browser cannot run the page\'s image reader (see the note above)',
  findingAll: 'finding every enabled signature…',
  notWrittenChangedSince: 'Not written: the image changed since it was read; nothing was written.',
  notWrittenUnreadable: 'Not written: the file could not be read: it was moved, changed or is no longer allowed; pick it again',
  readySeveral: {
    one: 'A disabled copy of {name} (all {n} enabled signatures disabled, at {places}) is ready: save it with its link; the picked file is still enabled.',
    other: 'A disabled copy of {name} (all {n} enabled signatures disabled, at {places}) is ready: save it with its link; the picked file is still enabled.',
  },
  readySeveralFolder: {
    one: 'A disabled copy of {name} (all {n} enabled signatures disabled, at {places}) is ready: save it with its link or with "{saveAll}"; the picked file is still enabled.',
    other: 'A disabled copy of {name} (all {n} enabled signatures disabled, at {places}) is ready: save it with its link or with "{saveAll}"; the picked file is still enabled.',
  },
  notWrittenTooMany: {
    one: 'Not written: the image holds more than {n} enabled signatures, more than one click sets; nothing was written.',
    other: 'Not written: the image holds more than {n} enabled signatures, more than one click sets; nothing was written.',
  },
  zipNone: 'a zip with no .nds, .dsi or .srl image in it: nothing to toggle',
  zip7z: 'a 7z archive: the page opens zips only; extract the image from it first',
  zipRar: 'a RAR archive: the page opens zips only; extract the image from it first',
  zipSplit: 'a part of a split zip: the page cannot join its parts; extract the image first',
  zipCutOff: 'the zip is cut off: it ends before what its directory says; download it again',
  zipCorrupt: 'the zip is corrupt: its directory does not hold together; download it again',
  zipEncrypted: 'the image is encrypted in the zip: the page cannot read it; extract it with its password first',
  zipMethod: 'the image is compressed with {method} in the zip, which the page cannot read (only stored and deflated images); extract it first',
  zipNoInflate: 'the image is deflated in the zip, and this browser cannot inflate (it has no DecompressionStream); extract it first, or use a newer browser',
  zipCrc: 'the image in the zip does not match its CRC-32: the zip is corrupt; download it again',
  zipShort: {
    one: 'the image in the zip ends before the {n} byte the zip declares: the zip is corrupt; download it again',
    other: 'the image in the zip ends before the {n} bytes the zip declares: the zip is corrupt; download it again',
  },
  zipPastSize: {
    one: 'the image in the zip inflates past the {n} byte the zip declares; reading stopped there (a corrupt zip or a zip bomb)',
    other: 'the image in the zip inflates past the {n} bytes the zip declares; reading stopped there (a corrupt zip or a zip bomb)',
  },
  zipData: 'the image\'s compressed data in the zip is corrupt; download it again',
  noSpace: 'there is not enough free space to unzip the image for its copy',
  offersZipCopy: 'offers a toggled copy of the image inside the zip; the zip is not changed',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'No copy made: {reason}',
  offeredEnabledZip: 'A enabled copy of {name}, the image inside {zip}, was offered to the browser as a download; the zip is not changed and the image in it is still disabled. The link saves it again.',
  readyEnabledZip: 'A enabled copy of {name}, the image inside {zip}, is ready: save it with its link; the zip is not changed and the image in it is still disabled.',
  readyEnabledFolderZip: 'A enabled copy of {name}, the image inside {zip}, is ready: save it with its link or with "{saveAll}"; the zip is not changed and the image in it is still disabled.',
  offeredDisabledZip: 'A disabled copy of {name}, the image inside {zip}, was offered to the browser as a download; the zip is not changed and the image in it is still enabled. The link saves it again.',
  readyDisabledZip: 'A disabled copy of {name}, the image inside {zip}, is ready: save it with its link; the zip is not changed and the image in it is still enabled.',
  readyDisabledFolderZip: 'A disabled copy of {name}, the image inside {zip}, is ready: save it with its link or with "{saveAll}"; the zip is not changed and the image in it is still enabled.',
  readySeveralZip: {
    one: 'A disabled copy of {name}, the image inside {zip} (all {n} enabled signatures disabled, at {places}), is ready: save it with its link; the zip is not changed and the image in it is still enabled.',
    other: 'A disabled copy of {name}, the image inside {zip} (all {n} enabled signatures disabled, at {places}), is ready: save it with its link; the zip is not changed and the image in it is still enabled.',
  },
  readySeveralFolderZip: {
    one: 'A disabled copy of {name}, the image inside {zip} (all {n} enabled signatures disabled, at {places}), is ready: save it with its link or with "{saveAll}"; the zip is not changed and the image in it is still enabled.',
    other: 'A disabled copy of {name}, the image inside {zip} (all {n} enabled signatures disabled, at {places}), is ready: save it with its link or with "{saveAll}"; the zip is not changed and the image in it is still enabled.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
};
