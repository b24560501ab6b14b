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
  zipArchive: 'ein ZIP-Archiv: bitte zuerst das Image daraus entpacken',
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
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
};
