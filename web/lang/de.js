// SPDX-License-Identifier: MIT
// The page in German.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).de = {
  title: 'sigflip: DLDI aktivieren oder deaktivieren',
  manifestDescription: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-Images, ' +
    'direkt auf der Seite.',
  intro: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-Images und zeigt, ' +
    'welchen Treiber jedes enthält. Alles geschieht auf dieser Seite: Kein Image wird irgendwohin gesendet.',
  language: 'Sprache',
  imagesHeading: 'Images',
  dropOr: 'Images irgendwo auf diese Seite ziehen oder',
  choose: 'Images auswählen',
  open: 'Zum Schreiben öffnen',
  allImages: 'Alle Images',
  disableAll: 'Alle deaktivieren',
  enableAll: 'Alle aktivieren',
  saveAll: 'Alle Kopien in einem Ordner speichern…',
  clear: 'Liste leeren',
  pickedImages: 'Ausgewählte Images',
  licence: 'MIT-Lizenz',
  offlineOnce: 'funktioniert nach dem ersten Laden auch offline',

  wayPickDrop: 'Mit „{open}“ geöffnete oder hierher gezogene Images werden direkt geändert: Es ändern ' +
    'sich vier Bytes der Datei selbst. Für mit „{choose}“ ausgewählte Images gibt es eine umgeschaltete ' +
    'Kopie zum Speichern unter demselben Namen; die ausgewählte Datei bleibt unverändert.',
  wayPick: 'Mit „{open}“ geöffnete Images werden direkt geändert: Es ändern sich vier Bytes der Datei ' +
    'selbst. Für mit „{choose}“ ausgewählte Images gibt es eine umgeschaltete Kopie zum Speichern unter ' +
    'demselben Namen; die ausgewählte Datei bleibt unverändert.',
  wayDrop: 'Hierher gezogene Images werden direkt geändert: Es ändern sich vier Bytes der Datei selbst. ' +
    'Für mit „{choose}“ ausgewählte Images gibt es eine umgeschaltete Kopie zum Speichern unter ' +
    'demselben Namen; die ausgewählte Datei bleibt unverändert.',
  wayNone: 'Dieser Browser kann nicht in Ihre Dateien schreiben: Jedes Umschalten bietet eine ' +
    'umgeschaltete Kopie zum Speichern unter demselben Namen an; die ausgewählte Datei bleibt unverändert.',
  copiesLink: 'Kopien speichern Sie über den Link beim jeweiligen Image.',
  copiesLinkFolder: 'Kopien speichern Sie über den Link beim jeweiligen Image oder alle auf einmal in ' +
    'einem Ordner Ihrer Wahl.',
  twoSentences: '{first} {second}',

  queued: 'wartet',
  reading: 'wird gelesen…',
  statusEnabled: 'aktiviert: DLDI-Signatur an Position {where}',
  statusDisabled: 'deaktiviert: Markierung an Position {where}',
  emptyFile: 'leere Datei',
  neither: 'keine Form der Signatur: nichts umzuschalten',
  unreadable: 'die Datei ließ sich nicht lesen – verschoben, geändert oder nicht mehr freigegeben; ' +
    'bitte erneut auswählen',
  noMemory: 'nicht genug Speicher, um das Image zu lesen',
  folder: 'Ordner werden nicht geöffnet: bitte die Images darin hierher ziehen',
  bytes: {one: '{n} Byte', other: '{n} Bytes'},
  sizeMiB: '{bytes} ({mib} MiB)',

  notHeader: 'Signatur gefunden; dahinter steht kein DLDI-Header',
  stub: 'kein Treiber eingebunden (der Standard-Stub)',
  driver: 'Treiber: {name} ({ioType}), {io}',
  driverSlots: 'Treiber: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'Lesen und Schreiben',
  readsOnly: 'nur Lesen',
  writesOnly: 'nur Schreiben',
  noReadsWrites: 'weder Lesen noch Schreiben',
  slotGba: 'GBA-Slot',
  slotDs: 'DS-Slot',
  slotBoth: 'GBA-Slot und DS-Slot',

  enable: 'Aktivieren',
  disable: 'Deaktivieren',
  remove: 'Entfernen',
  saveEnabled: 'Aktivierte Kopie speichern',
  saveDisabled: 'Deaktivierte Kopie speichern',
  readingName: '{name} wird gelesen',
  writesInPlace: 'ändert die Datei direkt',
  offersCopy: 'bietet eine umgeschaltete Kopie an',
  inPlaceNote: '(der Browser schreibt eine vollständige Kopie der Datei und tauscht sie dann aus; ' +
    'dafür braucht er so viel freien Speicher, wie das Image groß ist, und bei großen Images einige ' +
    'Sekunden)',

  askingPermission: 'Schreibberechtigung wird angefragt…',
  notWrittenClick: 'Nicht geschrieben: Klicken Sie in dieser Zeile auf „{button}“, um das Schreiben ' +
    'zu erlauben.',
  notWrittenDenied: 'Nicht geschrieben: Das Schreiben in das Image wurde nicht erlaubt; es wurde ' +
    'nichts geschrieben.',
  writing: 'wird geschrieben…',
  notWrittenChanged: 'Nicht geschrieben: Das Image hat sich seit dem Lesen geändert; es wurde nichts ' +
    'geschrieben',
  notWrittenFailed: 'Nicht geschrieben: Die Datei ließ sich nicht schreiben ({reason}); der Browser ' +
    'lässt sie, wie sie war',
  enabledInPlace: 'Direkt in der Datei aktiviert, an {where}.',
  disabledInPlace: 'Direkt in der Datei deaktiviert, an {where}.',
  writtenButEnabled: 'Geschrieben, aber die Datei liest sich jetzt als aktiviert.',
  writtenButDisabled: 'Geschrieben, aber die Datei liest sich jetzt als deaktiviert.',
  writtenButNeither: 'Geschrieben, aber die Datei enthält jetzt keine Form der Signatur.',
  writtenButError: 'Geschrieben, aber die Datei lässt sich jetzt nicht lesen.',
  makingCopy: 'Kopie wird erstellt…',
  noCopyChanged: 'Keine Kopie erstellt: Das Image hat sich seit dem Lesen geändert; es wurde nichts ' +
    'geschrieben',
  noCopyUnreadable: 'Keine Kopie erstellt: Die Datei ließ sich nicht lesen – verschoben, geändert oder ' +
    'nicht mehr freigegeben; bitte erneut auswählen',
  offeredEnabled: 'Eine aktivierte Kopie von {name} wurde dem Browser zum Herunterladen angeboten; ' +
    'die ausgewählte Datei ist weiterhin deaktiviert. Über den Link lässt sie sich erneut speichern.',
  offeredDisabled: 'Eine deaktivierte Kopie von {name} wurde dem Browser zum Herunterladen angeboten; ' +
    'die ausgewählte Datei ist weiterhin aktiviert. Über den Link lässt sie sich erneut speichern.',
  readyEnabled: 'Eine aktivierte Kopie von {name} ist bereit: Speichern Sie sie über ihren Link; die ' +
    'ausgewählte Datei ist weiterhin deaktiviert.',
  readyEnabledFolder: 'Eine aktivierte Kopie von {name} ist bereit: Speichern Sie sie über ihren Link ' +
    'oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin deaktiviert.',
  readyDisabled: 'Eine deaktivierte Kopie von {name} ist bereit: Speichern Sie sie über ihren Link; die ' +
    'ausgewählte Datei ist weiterhin aktiviert.',
  readyDisabledFolder: 'Eine deaktivierte Kopie von {name} ist bereit: Speichern Sie sie über ihren ' +
    'Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
  waitingTurn: 'wartet, bis es an der Reihe ist…',
  savedEnabled: 'Die aktivierte Kopie wurde in {folder} gespeichert.',
  savedEnabledAs: 'Die aktivierte Kopie wurde in {folder} als {saved} gespeichert, da dort schon ' +
    '{name} lag.',
  savedDisabled: 'Die deaktivierte Kopie wurde in {folder} gespeichert.',
  savedDisabledAs: 'Die deaktivierte Kopie wurde in {folder} als {saved} gespeichert, da dort schon ' +
    '{name} lag.',
  notSaved: 'Nicht in {folder} gespeichert: {reason}.',
  tooManyNames: 'der Ordner enthält schon zu viele Dateien namens {name}',
  listEmpty: 'Die Liste ist leer.',
  coreNoWasm: 'Dieser Browser hat kein WebAssembly, das diese Seite zum Lesen von Images braucht.',
  coreFailed: 'Dieser Browser hat den Image-Leser der Seite nicht gestartet (sein WebAssembly wurde abgelehnt oder ließ sich nicht laden).',
  coreBrowsers: 'Hier lassen sich keine Images auswählen. Die Seite funktioniert in aktuellen Versionen von Firefox, Chrome, Edge und Safari (ab 14, auf iPhone, iPad und Mac), und sigflip gibt es auch für die Kommandozeile.',
  coreRow: 'nicht gelesen: Dieser Browser kann den Image-Leser der Seite nicht ausführen (siehe den Hinweis oben)',
  findingAll: 'alle aktivierten Signaturen werden gesucht…',
  notWrittenChangedSince: 'Nicht geschrieben: Das Image hat sich seit dem Lesen geändert; es wurde nichts geschrieben.',
  notWrittenUnreadable: 'Nicht geschrieben: Die Datei ließ sich nicht lesen – verschoben, geändert oder nicht mehr freigegeben; bitte erneut auswählen',
  readySeveral: {
    one: 'Eine deaktivierte Kopie von {name} (alle {n} aktivierten Signaturen deaktiviert, an {places}) ist bereit: Speichern Sie sie über ihren Link; die ausgewählte Datei ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name} (alle {n} aktivierten Signaturen deaktiviert, an {places}) ist bereit: Speichern Sie sie über ihren Link; die ausgewählte Datei ist weiterhin aktiviert.',
  },
  readySeveralFolder: {
    one: 'Eine deaktivierte Kopie von {name} (alle {n} aktivierten Signaturen deaktiviert, an {places}) ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name} (alle {n} aktivierten Signaturen deaktiviert, an {places}) ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
  },
  notWrittenTooMany: {
    one: 'Nicht geschrieben: Das Image enthält mehr als {n} aktivierte Signaturen, mehr als ein Klick ändert; es wurde nichts geschrieben.',
    other: 'Nicht geschrieben: Das Image enthält mehr als {n} aktivierte Signaturen, mehr als ein Klick ändert; es wurde nichts geschrieben.',
  },
  zipNone: 'ein ZIP ohne .nds-, .dsi- oder .srl-Image darin: nichts umzuschalten',
  zip7z: 'ein 7z-Archiv: Die Seite öffnet nur ZIP-Dateien; bitte zuerst das Image daraus entpacken',
  zipRar: 'ein RAR-Archiv: Die Seite öffnet nur ZIP-Dateien; bitte zuerst das Image daraus entpacken',
  zipSplit: 'ein Teil eines geteilten ZIP: Die Seite kann die Teile nicht zusammenfügen; bitte zuerst das Image entpacken',
  zipCutOff: 'das ZIP ist abgeschnitten: Es endet vor dem, was sein Verzeichnis angibt; bitte erneut herunterladen',
  zipCorrupt: 'das ZIP ist beschädigt: Sein Verzeichnis ist nicht stimmig; bitte erneut herunterladen',
  zipEncrypted: 'das Image ist im ZIP verschlüsselt: Die Seite kann es nicht lesen; bitte zuerst mit seinem Passwort entpacken',
  zipMethod: 'das Image ist im ZIP mit {method} komprimiert, was die Seite nicht lesen kann (nur unkomprimierte und mit Deflate komprimierte Images); bitte zuerst entpacken',
  zipNoInflate: 'das Image ist im ZIP mit Deflate komprimiert, und dieser Browser kann es nicht entpacken (ihm fehlt DecompressionStream); bitte zuerst entpacken oder einen neueren Browser nehmen',
  zipCrc: 'das Image im ZIP passt nicht zu seiner CRC-32: Das ZIP ist beschädigt; bitte erneut herunterladen',
  zipShort: {
    one: 'das Image im ZIP endet vor dem {n} Byte, das das ZIP angibt: Das ZIP ist beschädigt; bitte erneut herunterladen',
    other: 'das Image im ZIP endet vor den {n} Bytes, die das ZIP angibt: Das ZIP ist beschädigt; bitte erneut herunterladen',
  },
  zipPastSize: {
    one: 'das Image im ZIP wird beim Entpacken größer als das {n} Byte, das das ZIP angibt; das Lesen wurde dort beendet (ein beschädigtes ZIP oder eine ZIP-Bombe)',
    other: 'das Image im ZIP wird beim Entpacken größer als die {n} Bytes, die das ZIP angibt; das Lesen wurde dort beendet (ein beschädigtes ZIP oder eine ZIP-Bombe)',
  },
  zipData: 'die komprimierten Daten des Images im ZIP sind beschädigt; bitte erneut herunterladen',
  noSpace: 'es ist nicht genug freier Speicher da, um das Image für seine Kopie zu entpacken',
  offersZipCopy: 'bietet eine umgeschaltete Kopie des Images im ZIP an; das ZIP bleibt unverändert',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'Keine Kopie erstellt: {reason}',
  offeredEnabledZip: 'Eine aktivierte Kopie von {name}, dem Image in {zip}, wurde dem Browser zum Herunterladen angeboten; das ZIP bleibt unverändert, und das Image darin ist weiterhin deaktiviert. Über den Link lässt sie sich erneut speichern.',
  readyEnabledZip: 'Eine aktivierte Kopie von {name}, dem Image in {zip}, ist bereit: Speichern Sie sie über ihren Link; das ZIP bleibt unverändert, und das Image darin ist weiterhin deaktiviert.',
  readyEnabledFolderZip: 'Eine aktivierte Kopie von {name}, dem Image in {zip}, ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das Image darin ist weiterhin deaktiviert.',
  offeredDisabledZip: 'Eine deaktivierte Kopie von {name}, dem Image in {zip}, wurde dem Browser zum Herunterladen angeboten; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert. Über den Link lässt sie sich erneut speichern.',
  readyDisabledZip: 'Eine deaktivierte Kopie von {name}, dem Image in {zip}, ist bereit: Speichern Sie sie über ihren Link; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
  readyDisabledFolderZip: 'Eine deaktivierte Kopie von {name}, dem Image in {zip}, ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
  readySeveralZip: {
    one: 'Eine deaktivierte Kopie von {name}, dem Image in {zip} (alle {n} aktivierten Signaturen deaktiviert, an {places}), ist bereit: Speichern Sie sie über ihren Link; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name}, dem Image in {zip} (alle {n} aktivierten Signaturen deaktiviert, an {places}), ist bereit: Speichern Sie sie über ihren Link; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
  },
  readySeveralFolderZip: {
    one: 'Eine deaktivierte Kopie von {name}, dem Image in {zip} (alle {n} aktivierten Signaturen deaktiviert, an {places}), ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name}, dem Image in {zip} (alle {n} aktivierten Signaturen deaktiviert, an {places}), ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das Image darin ist weiterhin aktiviert.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  // A cart's driver (patch.js).
  chooseDriver: 'Treiber wählen (.dldi)…',
  readingDriver: 'Treiber wird gelesen…',
  driverChosen: '{file}: {driver}; er braucht {size} im DLDI-Bereich eines Images.',
  notDriver: '{name} ist kein DLDI-Treiber: {reason}.',
  driverUnreadable: 'die Datei ließ sich nicht lesen',
  driverLarge: 'sie ist größer als jeder Treiber (16 MiB)',
  driverShort: 'sie ist kürzer als ein DLDI-Header',
  driverNoHeader: 'sie beginnt nicht mit einem DLDI-Header',
  driverVersion: 'ihre DLDI-Version ist nicht 1',
  driverSectionOrder: 'ihr {section}-Abschnitt endet, bevor er beginnt',
  driverSectionOutside: 'ihr {section}-Abschnitt liegt außerhalb ihrer {size}',
  driverTiny: 'ihre Daten sind kürzer als ihr eigener Header',
  driverBssOverlap: 'ihr BSS-Abschnitt überlappt ihre Daten',
  driverCut: 'die Datei ist kürzer als die Daten des Treibers',
  putIn: '{driver} einbinden',
  putInAll: '{driver} in alle einbinden',
  patchDisabled: 'Kein Treiber einbindbar: Die DLDI-Signatur bei {where} ist deaktiviert; aktivieren Sie sie zuerst.',
  patchUnaligned: 'Kein Treiber einbindbar: Der DLDI-Header bei {where} liegt nicht auf einem Vielfachen von 4, wo Loader suchen.',
  patchHeaderCut: 'Kein Treiber einbindbar: Die Datei endet mitten im DLDI-Header bei {where}.',
  patchNotHeader: 'Kein Treiber einbindbar: Die Signatur bei {where} leitet keinen DLDI-Header der Version 1 ein.',
  patchNoRoom: 'Kein Platz für diesen Treiber: Er braucht {need}, der DLDI-Bereich des Images bietet Platz für {room}.',
  patchFileEnds: 'Kein Platz für diesen Treiber: Er braucht {need}, die Datei endet {left} nach dem DLDI-Header.',
  patchAlready: 'Das Image enthält „{driver}“ bereits: Es wurde nichts geschrieben.',
  patchedInPlace: 'Direkt bei {where} eingebunden: Das Image enthält jetzt „{driver}“.',
  patchedButReads: 'Bei {where} geschrieben, aber das Image liest sich jetzt so: {now}',
  patchWas: 'Er ersetzt „{was}“.',
  patchOffered: 'Eine Kopie von {name} mit „{driver}“ wurde dem Browser zum Herunterladen angeboten; {name} selbst bleibt unverändert. Der Link speichert sie erneut.',
  patchOfferedZip: 'Eine Kopie von {name}, dem Image in {zip}, mit „{driver}“ wurde dem Browser zum Herunterladen angeboten; das ZIP bleibt unverändert. Der Link speichert sie erneut.',
  patchReady: 'Eine Kopie von {name} mit „{driver}“ ist bereit: Speichern Sie sie über ihren Link; {name} selbst bleibt unverändert.',
  patchReadyFolder: 'Eine Kopie von {name} mit „{driver}“ ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; {name} selbst bleibt unverändert.',
  patchReadyZip: 'Eine Kopie von {name}, dem Image in {zip}, mit „{driver}“ ist bereit: Speichern Sie sie über ihren Link; das ZIP bleibt unverändert.',
  patchReadyFolderZip: 'Eine Kopie von {name}, dem Image in {zip}, mit „{driver}“ ist bereit: Speichern Sie sie über ihren Link oder mit „{saveAll}“; das ZIP bleibt unverändert.',
  savePatched: 'Kopie mit Treiber speichern',
  savedPatched: 'Die Kopie mit „{driver}“ wurde in {folder} gespeichert.',
  savedPatchedAs: 'Die Kopie mit „{driver}“ wurde in {folder} als {saved} gespeichert, da dort schon {name} lag.',
  saveDriver: 'Diesen Treiber speichern (.dldi)',
  takingOut: 'Treiber wird herausgelöst…',
  takenOut: 'Der Treiber „{driver}“ aus {name} wurde dem Browser als {file} zum Herunterladen angeboten.',
  takeOutNot: 'Der Treiber lässt sich nicht herauslösen: Der DLDI-Bereich liest sich nicht als Treiber: {reason}.',
  takeOutCut: 'Der Treiber lässt sich nicht herauslösen: Die Datei endet vor den Daten des Treibers.',
  takeOutChanged: 'Der Treiber lässt sich nicht herauslösen: Das Image hat sich seit dem Lesen geändert.',
  takeOutUnreadable: 'Der Treiber lässt sich nicht herauslösen: Die Datei ließ sich nicht lesen – verschoben, geändert oder nicht mehr erlaubt; wählen Sie sie erneut.',
};
