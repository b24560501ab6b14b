// SPDX-License-Identifier: MIT
// The page in English: every word it shows or announces. Every other
// catalog holds these keys and no others, with the same {placeholders};
// a count is an object with one entry per plural form of the language.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).en = {
  title: 'sigflip: DLDI on or off',
  manifestDescription: 'Switches the DLDI signature of Nintendo DS homebrew ROMs on or off and patches ' +
    'them with a DLDI driver, right in your browser.',
  intro: 'Switches the DLDI signature of Nintendo DS homebrew ROMs on or off, shows which ' +
    'driver each carries, patches them with a DLDI driver and extracts the driver they carry. ' +
    'Everything happens on this page: no ROM is sent anywhere.',
  language: 'Language',
  imagesHeading: 'ROMs',
  dropOr: 'Drop ROMs anywhere on this page, or',
  choose: 'Choose ROMs',
  open: 'Open for writing',
  allImages: 'All ROMs',
  disableAll: 'Disable all',
  enableAll: 'Enable all',
  saveAll: 'Save all copies to a folder…',
  clear: 'Clear the list',
  pickedImages: 'Listed ROMs',
  licence: 'MIT licence',
  offlineOnce: 'works offline once loaded',
  offlineInsecure: 'works while this page is open; served over plain http, it cannot be kept for ' +
    'offline use or write to your files: serve it over https, or open it at localhost on the computer ' +
    'that serves it',
  offlineNoWorker: 'works while this page is open; this browser does not keep it for offline use',
  offlineFile: 'opened as a file: works without a network for as long as its files are kept',

  wayPickDrop: 'ROMs opened with “{open}” or dropped here are written in place: a toggle changes only ' +
    'the four bytes of each signature, and a patch only the ROM’s DLDI area. ROMs ' +
    'picked with “{choose}” get a copy to save under the same name, and the picked file is not changed.',
  wayPick: 'ROMs opened with “{open}” are written in place: a toggle changes only the four bytes of ' +
    'each signature, and a patch only the ROM’s DLDI area. ROMs picked with ' +
    '“{choose}” get a copy to save under the same name, and the picked file is not changed.',
  wayDrop: 'ROMs dropped here are written in place: a toggle changes only the four bytes of each ' +
    'signature, and a patch only the ROM’s DLDI area. ROMs picked with “{choose}” ' +
    'get a copy to save under the same name, and the picked file is not changed.',
  wayNone: 'The page cannot write to your files here: a toggle or a patch makes a copy to save under ' +
    'the same name, and the picked file is not changed.',
  copiesLinkFolder: 'Save copies with the link on each row, or all at once into a folder you pick.',
  twoSentences: '{first} {second}',

  queued: 'waiting',
  reading: 'reading…',
  statusEnabled: 'enabled: DLDI signature at offset {where}',
  statusDisabled: 'disabled: DLDI signature at offset {where}',
  emptyFile: 'empty file',
  neither: 'no DLDI signature, enabled or disabled: nothing to toggle',
  unreadable: 'the file could not be read (it may have been moved or changed, or access to it ' +
    'withdrawn); pick it again',
  noMemory: 'not enough memory to read the ROM',
  bytes: {one: '{n} byte', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib}\u00a0MiB)',

  notHeader: 'signature found, but it does not begin a DLDI header',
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
    'as large as the ROM and takes a few seconds on large ones)',

  // A row's messages are sentences, each ending in a full stop; its status
  // and the reasons put into messages are not.
  askingPermission: 'asking for permission to write…',
  notWrittenClick: 'Not written: click “{button}” on this row to allow writing.',
  notWrittenDenied: 'Not written: writing to the ROM was not allowed.',
  writing: 'writing…',
  notWrittenChanged: 'Not written: the ROM has changed since it was read.',
  notWrittenFailed: 'Not written: the browser could not write the file ({reason}) and left it as it was.',
  // {where}: one offset, or after "Disable all" the list of them.
  enabledInPlace: 'Enabled in place at {where}.',
  disabledInPlace: 'Disabled in place at {where}.',
  writtenButEnabled: 'Written, but reading the file back shows it enabled.',
  writtenButDisabled: 'Written, but reading the file back shows it disabled.',
  writtenButNeither: 'Written, but reading the file back shows no DLDI signature, enabled or disabled.',
  writtenButError: 'Written, but the file can no longer be read.',
  makingCopy: 'making the copy…',
  noCopyChanged: 'No copy made: the ROM has changed since it was read.',
  noCopyUnreadable: 'No copy made: the file could not be read (it may have been moved or changed, or ' +
    'access to it withdrawn); pick it again.',
  offeredEnabled: 'An enabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still disabled. Use the link to save it again.',
  offeredDisabled: 'A disabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still enabled. Use the link to save it again.',
  readyEnabledFolder: 'An enabled copy of {name} is ready: save it with its link or with “{saveAll}”; ' +
    'the picked file is still disabled.',
  readyDisabledFolder: 'A disabled copy of {name} is ready: save it with its link or with “{saveAll}”; ' +
    'the picked file is still enabled.',
  waitingTurn: 'waiting for its turn…',
  savedEnabled: 'The enabled copy was saved to {folder}.',
  savedEnabledAs: 'The enabled copy was saved to {folder} as {saved}, since {name} was there already.',
  savedDisabled: 'The disabled copy was saved to {folder}.',
  savedDisabledAs: 'The disabled copy was saved to {folder} as {saved}, since {name} was there already.',
  notSaved: 'Not saved to {folder}: {reason}.',
  tooManyNames: 'the folder already holds {name} and too many numbered copies of it',
  listEmpty: 'The list is empty.',
  coreNoWasm: 'This browser does not support WebAssembly, which this page needs to read ROMs.',
  coreFailed: 'This browser did not start the page’s ROM reader (its WebAssembly module was blocked ' +
    'or failed to load).',
  coreBrowsers: 'ROMs cannot be picked here. The page works in current Firefox, Chrome and Edge, and ' +
    'in Safari 14 or later on iPhone, iPad and Mac. Or use sigflip on the command line.',
  coreRow: 'not read: this browser cannot run the page’s ROM reader (see the note above)',
  findingAll: 'finding every enabled signature…',
  notWrittenUnreadable: 'Not written: the file could not be read (it may have been moved or changed, or ' +
    'access to it withdrawn); pick it again.',
  readySeveralFolder: {
    one: 'A disabled copy of {name} ({n} enabled signature disabled, at {places}) is ready: save it with its link or with “{saveAll}”; the picked file is still enabled.',
    other: 'A disabled copy of {name} (all {n} enabled signatures disabled, at {places}) is ready: save it with its link or with “{saveAll}”; the picked file is still enabled.',
  },
  notWrittenTooMany: {
    one: 'Not written: the ROM holds more than {n} enabled signature; one click changes at most {n}.',
    other: 'Not written: the ROM holds more than {n} enabled signatures; one click changes at most {n}.',
  },
  noCopyTooMany: {
    one: 'No copy made: the ROM holds more than {n} enabled signature; one click changes at most {n}.',
    other: 'No copy made: the ROM holds more than {n} enabled signatures; one click changes at most {n}.',
  },
  zipNone: 'a zip with no .nds, .dsi or .srl ROM in it: nothing to toggle',
  zip7z: 'a 7z archive: the page opens zips only; extract the ROM from it first',
  zipRar: 'a RAR archive: the page opens zips only; extract the ROM from it first',
  zipSplit: 'part of a split zip: the page cannot join the parts; extract the ROM first',
  zipCutOff: 'the zip is truncated: it ends before the data its central directory points to; download it again',
  zipCorrupt: 'the zip is corrupt: its central directory is inconsistent; download it again',
  zipEncrypted: 'the ROM in the zip is encrypted: the page cannot read it; extract it with its password first',
  zipMethod: 'the ROM in the zip is compressed with {method}, a method the page cannot read (it reads ' +
    'only stored and deflated files); extract it first',
  zipMethodNumber: 'the ROM in the zip is compressed with method number {number}, a method the page ' +
    'cannot read (it reads only stored and deflated files); extract it first',
  zipNoInflate: 'the ROM in the zip is compressed, and the page’s unzipper did not load (one of the ' +
    'page’s files may be missing or blocked); extract the ROM first, or reload the page',
  zipCrc: 'the ROM in the zip does not match its CRC-32, so the zip is corrupt; download it again',
  zipShort: {
    one: 'the ROM in the zip is shorter than the size the zip declares ({n} byte), so the zip is corrupt; download it again',
    other: 'the ROM in the zip is shorter than the size the zip declares ({n} bytes), so the zip is corrupt; download it again',
  },
  zipPastSize: {
    one: 'the ROM in the zip inflates past the size the zip declares ({n} byte); reading stopped there (a corrupt zip or a zip bomb)',
    other: 'the ROM in the zip inflates past the size the zip declares ({n} bytes); reading stopped there (a corrupt zip or a zip bomb)',
  },
  zipData: 'the ROM’s compressed data in the zip is corrupt; download it again',
  noSpace: 'there is not enough free space to unzip the ROM for its copy',
  offersZipCopy: 'offers a toggled copy of the ROM inside the zip; the zip is not changed',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'No copy made: {reason}.',
  offeredEnabledZip: 'An enabled copy of {name}, the ROM inside {zip}, was offered to the browser as a download; the zip is not changed and the ROM in it is still disabled. Use the link to save it again.',
  readyEnabledFolderZip: 'An enabled copy of {name}, the ROM inside {zip}, is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still disabled.',
  offeredDisabledZip: 'A disabled copy of {name}, the ROM inside {zip}, was offered to the browser as a download; the zip is not changed and the ROM in it is still enabled. Use the link to save it again.',
  readyDisabledFolderZip: 'A disabled copy of {name}, the ROM inside {zip}, is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
  readySeveralFolderZip: {
    one: 'A disabled copy of {name}, the ROM inside {zip} ({n} enabled signature disabled, at {places}), is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
    other: 'A disabled copy of {name}, the ROM inside {zip} (all {n} enabled signatures disabled, at {places}), is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  // What the ROM's own header and banner say, and what of them is
  // missing or damaged.
  ndsDetails: 'Game code {code} ({unit}).',
  unitDs: 'DS',
  unitDsiEnhanced: 'DSi-enhanced',
  unitDsiOnly: 'DSi only',
  iconOf: 'Icon of {name}',
  notNds: 'Not a DS ROM: it does not start with a DS header, so there is no icon or title to show.',
  headerCrcBad: 'The header’s CRC does not match: the header may be damaged.',
  bannerNone: 'This ROM has no banner: no icon or title to show.',
  bannerPastEnd: 'The header points to a banner past the end of the file: no icon or title to show.',
  bannerInHeader: 'The header points to a banner inside the header itself: no icon or title to show.',
  bannerCutShort: 'The banner is truncated: it is shorter than its version requires.',
  bannerUnknown: 'The banner’s version ({version}) is unknown: no icon or title to show.',
  bannerBad: 'The banner’s CRC does not match: its icon and titles are not shown.',
  bannerChineseBad: 'The Chinese title’s CRC does not match: it is not shown.',
  bannerKoreanBad: 'The Korean title’s CRC does not match: it is not shown.',
  bannerAnimatedBad: 'The animated icon’s CRC does not match: the still icon is shown instead.',
  // A cart's driver (patch.js).
  chooseDriver: 'Choose a driver (.dldi)…',
  readingDriver: 'reading the driver…',
  driverChosen: '{file} — {driver}. It needs {size} in a ROM’s DLDI area.',
  notDriver: '{name} is not a DLDI driver: {reason}.',
  driverNotRead: '{name} could not be read: it may have been moved or changed, or access to it withdrawn; pick it again.',
  // Why a file is not a driver; also why a ROM’s DLDI area holds no valid one (takeOutNot).
  driverLarge: 'it is over 16\u00a0MiB, larger than any driver',
  driverShort: 'it is shorter than a DLDI header',
  driverNoHeader: 'it does not begin with a DLDI header',
  driverVersion: 'its DLDI version is not 1',
  driverSectionOrder: 'its {section} section ends before it starts',
  driverSectionOutside: 'its {section} section goes past the driver’s declared size ({size})',
  driverTiny: 'its data is shorter than its own header',
  driverBssOverlap: 'its BSS section overlaps its data',
  driverCut: 'the file is shorter than the driver’s data',
  putIn: 'Patch with {driver}',
  putInAll: 'Patch all with {driver}',
  patchDisabled: 'This ROM cannot be patched: the DLDI signature at {where} is disabled; enable it first.',
  patchUnaligned: 'This ROM cannot be patched: the DLDI header at {where} is not 4-byte aligned, and loaders look for it only at offsets that are a multiple of 4.',
  patchHeaderCut: 'This ROM cannot be patched: the file ends inside the DLDI header at {where}.',
  patchNotHeader: 'This ROM cannot be patched: the signature at {where} does not begin a DLDI header of version 1.',
  patchNoRoom: 'No room for this driver: it needs {need}, but the ROM’s DLDI area has room for only {room}.',
  patchFileEnds: 'No room for this driver: it needs {need}, but the file ends {left} after the DLDI header.',
  driverNoName: 'its name is empty',
  driverLongName: 'its name fills all 48 bytes and is not null-terminated',
  driverNameNotAscii: 'its name is not printable ASCII',
  driverIoType: 'its I/O type is not four printable ASCII characters',
  driverSpanLarge: 'with its BSS it is over 16\u00a0MiB, larger than any driver',
  driverSecondSignature: 'it holds a second DLDI signature, at {where}',
  patchSecondSignature: 'This ROM cannot be patched: with this driver, its DLDI area would hold a second DLDI signature, at {where}.',
  patchAlready: 'The ROM already carries “{driver}”: nothing was written.',
  patchedInPlace: 'Patched in place at {where}: the ROM now carries “{driver}”.',
  patchedButReads: 'Written at {where}, but reading the ROM back shows something else: “{now}”.',
  // Follows a message about a write or a copy, where a driver is replaced.
  patchWas: 'The previous driver was “{was}”.',
  patchOffered: 'A copy of {name} carrying “{driver}” was offered to the browser as a download; {name} itself is not changed. Use the link to save it again.',
  patchOfferedZip: 'A copy of {name}, the ROM inside {zip}, carrying “{driver}” was offered to the browser as a download; the zip is not changed. Use the link to save it again.',
  patchReadyFolder: 'A copy of {name} carrying “{driver}” is ready: save it with its link or with “{saveAll}”; {name} itself is not changed.',
  patchReadyFolderZip: 'A copy of {name}, the ROM inside {zip}, carrying “{driver}” is ready: save it with its link or with “{saveAll}”; the zip is not changed.',
  savePatched: 'Save the patched copy',
  savedPatched: 'The copy carrying “{driver}” was saved to {folder}.',
  savedPatchedAs: 'The copy carrying “{driver}” was saved to {folder} as {saved}, since {name} was there already.',
  saveDriver: 'Save this driver (.dldi)',
  takingOut: 'extracting the driver…',
  takenOut: 'The driver “{driver}” that {name} carries was offered to the browser as a download named {file}.',
  takeOutNot: 'The driver cannot be extracted: the DLDI area does not hold a valid driver ({reason}).',
  takeOutCut: 'The driver cannot be extracted: the file ends before the driver’s data does.',
  takeOutChanged: 'The driver cannot be extracted: the ROM has changed since it was read.',
  takeOutUnreadable: 'The driver cannot be extracted: the file could not be read (it may have been moved or changed, or access to it withdrawn); pick it again.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0GiB)',
  statusEnabledSeveral: {
    one: 'enabled: {n} DLDI signature, at {places}',
    other: 'enabled: {n} DLDI signatures, at {places}',
  },
  offeredStillEnabled: 'A copy of {name} with the DLDI signature at {where} disabled was offered to the browser as a download, but the copy is still enabled: the ROM holds another enabled signature, at {next}, and “{disableAll}” disables every one. The picked file is not changed. Use the link to save it again.',
  offeredStillEnabledZip: 'A copy of {name}, the ROM inside {zip}, with the DLDI signature at {where} disabled was offered to the browser as a download, but the copy is still enabled: the ROM holds another enabled signature, at {next}, and “{disableAll}” disables every one. The zip is not changed. Use the link to save it again.',
  disabledOneInPlace: 'Disabled in place at {where}, but the file is still enabled: it holds another enabled signature, at {next}, and “{disableAll}” disables every one.',
  saveStillEnabled: 'Save the copy (still enabled)',
  discard: 'Discard the copy',
  discarded: 'The copy was discarded; {name} itself was never changed.',
  discardedZip: 'The copy was discarded; {zip} and the ROM in it were never changed.',
  // Dropped folders, and the lines of zips and folders above the list.
  containersLabel: 'Zips and folders',
  containerRoms: {one: '{n} ROM', other: '{n} ROMs'},
  containerZips: {one: '{n} zip', other: '{n} zips'},
  containerBoth: '{roms} and {zips}',
  containerNone: 'no ROM and no zip',
  containerLeftOut: {one: '{found}; {n} other file left out', other: '{found}; {n} other files left out'},
  folderReading: 'reading the folder…',
  folderUnreadable: 'the folder could not be read: it may have been moved, or access to it withdrawn; drop it again',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Save copies with the link on each row, or all at once as one zip.',
  saveZip: 'Save all copies as one zip',
  zipFileName: 'sigflip copies.zip',
  zipMaking: 'packing the copies into one zip…',
  zipOffered: {
    one: '{n} copy was offered to the browser as one zip, “{file}”. Use the link to save it again.',
    other: '{n} copies were offered to the browser as one zip, “{file}”. Use the link to save it again.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'Copies with the same name were numbered in the zip: {list}.',
  zipRenamedOne: '{name} as {saved}',
  zipLink: 'Save the zip',
  zipNotMade: 'No zip was made: the copy of {name} could not be read (its picked file may have been moved or changed, or access to it withdrawn); pick the file again.',
};
