// SPDX-License-Identifier: MIT
// The page in English: every word it shows or announces. Every other
// catalog holds these keys and no others, with the same {placeholders};
// a count is an object with one entry per plural form of the language.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).en = {
  title: 'sigflip: DLDI on or off',
  manifestDescription: 'Switches the DLDI signature of Nintendo DS homebrew ROMs on or off, right in your browser.',
  intro: 'Switches the DLDI signature of Nintendo DS homebrew ROMs on or off, and shows which ' +
    'driver each carries. Everything happens on this page: no ROM is sent anywhere.',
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
  pickedImages: 'Picked ROMs',
  licence: 'MIT licence',
  offlineOnce: 'works offline once loaded',

  wayPickDrop: 'ROMs opened with “{open}” or dropped here are changed in place: only the four bytes ' +
    'of each signature change. ROMs picked with “{choose}” get a toggled copy to save ' +
    'under the same name, and the picked file is not changed.',
  wayPick: 'ROMs opened with “{open}” are changed in place: only the four bytes of each signature ' +
    'change. ROMs picked with “{choose}” get a toggled copy to save under the same name, and ' +
    'the picked file is not changed.',
  wayDrop: 'ROMs dropped here are changed in place: only the four bytes of each signature change. ' +
    'ROMs picked with “{choose}” get a toggled copy to save under the same name, and the picked ' +
    'file is not changed.',
  wayNone: 'This browser cannot write to your files: each click offers a toggled copy to save under ' +
    'the same name, and the picked file is not changed.',
  copiesLinkFolder: 'Copies are saved with the link on each row, or all at once into a folder you pick.',
  twoSentences: '{first} {second}',

  queued: 'waiting',
  reading: 'reading…',
  statusEnabled: 'enabled: DLDI signature at offset {where}',
  statusDisabled: 'disabled: marker at offset {where}',
  emptyFile: 'empty file',
  neither: 'neither form of the signature: nothing to toggle',
  unreadable: 'the file could not be read: it was moved or changed, or access to it is no longer ' +
    'allowed; pick it again',
  noMemory: 'not enough memory to read the ROM',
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
    'as large as the ROM and takes a few seconds on large ones)',

  // A row's messages are sentences, each ending in a full stop; its status
  // and the reasons put into messages are not.
  askingPermission: 'asking for permission to write…',
  notWrittenClick: 'Not written: click “{button}” on this row to allow writing.',
  notWrittenDenied: 'Not written: writing to the ROM was not allowed.',
  writing: 'writing…',
  notWrittenChanged: 'Not written: the ROM changed since it was read.',
  notWrittenFailed: 'Not written: the file could not be written ({reason}); the browser left it as it was.',
  // {where}: one offset, or after "Disable all" the list of them.
  enabledInPlace: 'Enabled in place at {where}.',
  disabledInPlace: 'Disabled in place at {where}.',
  writtenButEnabled: 'Written, but the file now reads as enabled.',
  writtenButDisabled: 'Written, but the file now reads as disabled.',
  writtenButNeither: 'Written, but the file now has neither form of the signature.',
  writtenButError: 'Written, but the file can no longer be read.',
  makingCopy: 'making the copy…',
  noCopyChanged: 'No copy made: the ROM changed since it was read.',
  noCopyUnreadable: 'No copy made: the file could not be read (it was moved or changed, or access to ' +
    'it is no longer allowed); pick it again.',
  offeredEnabled: 'An enabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still disabled. The link saves the copy again.',
  offeredDisabled: 'A disabled copy of {name} was offered to the browser as a download; the picked ' +
    'file is still enabled. The link saves the copy again.',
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
  coreBrowsers: 'ROMs cannot be picked here. The page works in current Firefox, Chrome, Edge and ' +
    'Safari (14 or later, on iPhone, iPad and Mac); or use sigflip on the command line.',
  coreRow: 'not read: this browser cannot run the page’s ROM reader (see the note above)',
  findingAll: 'finding every enabled signature…',
  notWrittenUnreadable: 'Not written: the file could not be read (it was moved or changed, or access ' +
    'to it is no longer allowed); pick it again.',
  readySeveralFolder: {
    one: 'A disabled copy of {name} (every enabled signature disabled, {n} in all, at {places}) is ready: save it with its link or with “{saveAll}”; the picked file is still enabled.',
    other: 'A disabled copy of {name} (every enabled signature disabled, {n} in all, at {places}) is ready: save it with its link or with “{saveAll}”; the picked file is still enabled.',
  },
  notWrittenTooMany: {
    one: 'Not written: the ROM holds more than {n} enabled signature, more than one click can change.',
    other: 'Not written: the ROM holds more than {n} enabled signatures, more than one click can change.',
  },
  noCopyTooMany: {
    one: 'No copy made: the ROM holds more than {n} enabled signature, more than one click can change.',
    other: 'No copy made: the ROM holds more than {n} enabled signatures, more than one click can change.',
  },
  zipNone: 'a zip with no .nds, .dsi or .srl ROM in it: nothing to toggle',
  zip7z: 'a 7z archive: the page opens zips only; extract the ROM from it first',
  zipRar: 'a RAR archive: the page opens zips only; extract the ROM from it first',
  zipSplit: 'a part of a split zip: the page cannot join its parts; extract the ROM first',
  zipCutOff: 'the zip is cut off: it ends before the place its directory points to; download it again',
  zipCorrupt: 'the zip is corrupt: its directory does not hold together; download it again',
  zipEncrypted: 'the ROM is encrypted in the zip: the page cannot read it; extract it with its password first',
  zipMethod: 'the ROM is compressed with {method} in the zip, a method the page cannot read (it reads ' +
    'only stored and deflated files); extract it first',
  zipMethodNumber: 'the ROM is compressed with method number {number} in the zip, a method the page ' +
    'cannot read (it reads only stored and deflated files); extract it first',
  zipNoInflate: 'the ROM is compressed in the zip, and the page’s unzipper did not load (one of the page’s ' +
    'files is missing or blocked); extract the ROM first, or get the page again',
  zipCrc: 'the ROM in the zip does not match its CRC-32: the zip is corrupt; download it again',
  zipShort: {
    one: 'the ROM in the zip is shorter than the size the zip declares ({n} byte): the zip is corrupt; download it again',
    other: 'the ROM in the zip is shorter than the size the zip declares ({n} bytes): the zip is corrupt; download it again',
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
  offeredEnabledZip: 'An enabled copy of {name}, the ROM inside {zip}, was offered to the browser as a download; the zip is not changed and the ROM in it is still disabled. The link saves the copy again.',
  readyEnabledFolderZip: 'An enabled copy of {name}, the ROM inside {zip}, is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still disabled.',
  offeredDisabledZip: 'A disabled copy of {name}, the ROM inside {zip}, was offered to the browser as a download; the zip is not changed and the ROM in it is still enabled. The link saves the copy again.',
  readyDisabledFolderZip: 'A disabled copy of {name}, the ROM inside {zip}, is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
  readySeveralFolderZip: {
    one: 'A disabled copy of {name}, the ROM inside {zip} (every enabled signature disabled, {n} in all, at {places}), is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
    other: 'A disabled copy of {name}, the ROM inside {zip} (every enabled signature disabled, {n} in all, at {places}), is ready: save it with its link or with “{saveAll}”; the zip is not changed and the ROM in it is still enabled.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  // What the ROM's own header and banner say, and what of them is
  // missing or damaged.
  ndsDetails: 'Game code {code}, {unit}.',
  unitDs: 'DS',
  unitDsiEnhanced: 'DSi-enhanced',
  unitDsiOnly: 'DSi only',
  iconOf: 'Icon of {name}',
  notNds: 'Not a DS ROM: it does not start with a DS header, so there is no icon or title to show.',
  headerCrcBad: 'The header’s CRC does not match: the header may be damaged.',
  bannerNone: 'This ROM has no banner: no icon or title to show.',
  bannerPastEnd: 'The header points to a banner past the end of the file: no icon or title to show.',
  bannerInHeader: 'The header points to a banner inside the header itself: no icon or title to show.',
  bannerCutShort: 'The banner is cut short: it is shorter than its version requires.',
  bannerUnknown: 'The banner’s version ({version}) is unknown: no icon or title to show.',
  bannerBad: 'The banner’s CRC does not match: its icon and titles are not shown.',
  bannerChineseBad: 'The Chinese title’s CRC does not match: it is not shown.',
  bannerKoreanBad: 'The Korean title’s CRC does not match: it is not shown.',
  bannerAnimatedBad: 'The animated icon’s CRC does not match: the still icon is shown instead.',
  // A cart's driver (patch.js).
  chooseDriver: 'Choose a driver (.dldi)…',
  readingDriver: 'reading the driver…',
  driverChosen: '{file}: {driver}; it needs {size} in a ROM’s DLDI area.',
  notDriver: '{name} is not a DLDI driver: {reason}.',
  driverNotRead: '{name} could not be read: it was moved or changed, or access to it is no longer allowed; pick it again.',
  // Why a file is not a driver; also why a ROM's DLDI area does not read as one (takeOutNot).
  driverLarge: 'it is over 16 MiB, larger than any driver',
  driverShort: 'it is shorter than a DLDI header',
  driverNoHeader: 'it does not begin with a DLDI header',
  driverVersion: 'its DLDI version is not 1',
  driverSectionOrder: 'its {section} section ends before it starts',
  driverSectionOutside: 'its {section} section lies outside its {size}',
  driverTiny: 'its data is shorter than its own header',
  driverBssOverlap: 'its BSS section overlaps its data',
  driverCut: 'the file is shorter than the driver’s data',
  driverNoName: 'its name is empty',
  driverLongName: 'its name fills all 48 bytes, with no zero to end it',
  driverNameNotAscii: 'its name is not printable ASCII',
  driverIoType: 'its I/O type is not four printable ASCII characters',
  driverSpanLarge: 'it spans over 16 MiB with its BSS, larger than any driver',
  driverSecondSignature: 'it holds a second DLDI signature, at {where}',
  putIn: 'Put {driver} in',
  putInAll: 'Put {driver} in all',
  patchDisabled: 'A driver cannot be put in: the DLDI signature at {where} is disabled; enable it first.',
  patchUnaligned: 'A driver cannot be put in: the DLDI header at {where} is not at a multiple of 4, where loaders look.',
  patchHeaderCut: 'A driver cannot be put in: the file ends inside the DLDI header at {where}.',
  patchNotHeader: 'A driver cannot be put in: the signature at {where} does not begin a DLDI header of version 1.',
  patchNoRoom: 'No room for this driver: it needs {need} and the ROM’s DLDI area has room for {room}.',
  patchFileEnds: 'No room for this driver: it needs {need} and the file ends {left} after the DLDI header.',
  patchSecondSignature: 'A driver cannot be put in: the ROM’s DLDI area would then hold a second DLDI signature, at {where}.',
  patchAlready: 'The ROM already carries “{driver}”: nothing was written.',
  patchedInPlace: 'Put in place at {where}: the ROM now carries “{driver}”.',
  patchedButReads: 'Written at {where}, but the ROM now reads otherwise ({now}).',
  // Follows a message about a write or a copy, where a driver is replaced.
  patchWas: 'The previous driver was “{was}”.',
  patchOffered: 'A copy of {name} carrying “{driver}” was offered to the browser as a download; {name} itself is not changed. The link saves the copy again.',
  patchOfferedZip: 'A copy of {name}, the ROM inside {zip}, carrying “{driver}” was offered to the browser as a download; the zip is not changed. The link saves the copy again.',
  patchReadyFolder: 'A copy of {name} carrying “{driver}” is ready: save it with its link or with “{saveAll}”; {name} itself is not changed.',
  patchReadyFolderZip: 'A copy of {name}, the ROM inside {zip}, carrying “{driver}” is ready: save it with its link or with “{saveAll}”; the zip is not changed.',
  savePatched: 'Save the copy with the driver',
  savedPatched: 'The copy carrying “{driver}” was saved to {folder}.',
  savedPatchedAs: 'The copy carrying “{driver}” was saved to {folder} as {saved}, since {name} was there already.',
  saveDriver: 'Save this driver (.dldi)',
  takingOut: 'taking the driver out…',
  takenOut: 'The driver “{driver}” that {name} carries was offered to the browser as a download, as {file}.',
  takeOutNot: 'The driver cannot be taken out: the DLDI area does not read as a driver ({reason}).',
  takeOutCut: 'The driver cannot be taken out: the file ends before the driver’s data does.',
  takeOutChanged: 'The driver cannot be taken out: the ROM changed since it was read.',
  takeOutUnreadable: 'The driver cannot be taken out: the file could not be read (it was moved or changed, or access to it is no longer allowed); pick it again.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib} GiB)',
  statusEnabledSeveral: {
    one: 'enabled: {n} DLDI signature, at {places}',
    other: 'enabled: {n} DLDI signatures, at {places}',
  },
  offeredStillEnabled: 'A copy of {name} with the DLDI signature at {where} disabled was offered to the browser as a download, but the copy still reads as enabled: the ROM holds another enabled signature, at {next}, and “{disableAll}” disables every one. The picked file is not changed. The link saves the copy again.',
  offeredStillEnabledZip: 'A copy of {name}, the ROM inside {zip}, with the DLDI signature at {where} disabled was offered to the browser as a download, but the copy still reads as enabled: the ROM holds another enabled signature, at {next}, and “{disableAll}” disables every one. The zip is not changed. The link saves the copy again.',
  disabledOneInPlace: 'Disabled in place at {where}, but the file still reads as enabled: it holds another enabled signature, at {next}, and “{disableAll}” disables every one.',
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
  folderUnreadable: 'the folder could not be read: it was moved, or access to it is no longer allowed; drop it again',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Copies are saved with the link on each row, or all at once as one zip.',
  saveZip: 'Save all copies as one zip',
  zipFileName: 'sigflip copies.zip',
  zipMaking: 'putting the copies into one zip…',
  zipOffered: {
    one: '{n} copy was offered to the browser as one zip, {file}; the link saves it again.',
    other: '{n} copies were offered to the browser as one zip, {file}; the link saves it again.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'Names that came twice are numbered in it: {list}.',
  zipRenamedOne: '{name} as {saved}',
  zipLink: 'Save the zip',
  zipNotMade: 'No zip was made: the copy of {name} could not be read, as its picked file was moved or changed, or access to it is no longer allowed; pick the file again.',
};
