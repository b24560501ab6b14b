// SPDX-License-Identifier: MIT
// The page in German.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).de = {
  title: 'sigflip: DLDI aktivieren oder deaktivieren',
  manifestDescription: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-ROMs, ' +
    'direkt in Ihrem Browser.',
  intro: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-ROMs und zeigt, ' +
    'welchen Treiber sie jeweils enthalten. Alles geschieht auf dieser Seite: Es werden keine ROMs hochgeladen.',
  language: 'Sprache',
  imagesHeading: 'ROMs',
  dropOr: 'ROMs irgendwo auf diese Seite ziehen oder',
  choose: 'ROMs auswählen',
  open: 'Mit Schreibzugriff öffnen',
  allImages: 'Alle ROMs',
  disableAll: 'Alle deaktivieren',
  enableAll: 'Alle aktivieren',
  saveAll: 'Alle Kopien in einem Ordner speichern…',
  clear: 'Liste leeren',
  pickedImages: 'Ausgewählte ROMs',
  licence: 'MIT-Lizenz',
  offlineOnce: 'funktioniert nach dem ersten Laden auch offline',

  wayPickDrop: 'Über „{open}“ geöffnete oder hierher gezogene ROMs werden direkt geändert: Es ändern ' +
    'sich nur die vier Bytes jeder Signatur. Über „{choose}“ ausgewählte ROMs bleiben ' +
    'unverändert; Sie erhalten stattdessen eine Kopie mit umgeschalteter Signatur, die Sie unter ' +
    'demselben Namen speichern können.',
  wayPick: 'Über „{open}“ geöffnete ROMs werden direkt geändert: Es ändern sich nur die ' +
    'vier Bytes jeder Signatur. Über „{choose}“ ausgewählte ROMs bleiben unverändert; Sie erhalten stattdessen ' +
    'eine Kopie mit umgeschalteter Signatur, die Sie unter demselben Namen speichern können.',
  wayDrop: 'Hierher gezogene ROMs werden direkt geändert: Es ändern sich nur die vier Bytes ' +
    'jeder Signatur. Über „{choose}“ ausgewählte ROMs bleiben unverändert; Sie erhalten stattdessen eine ' +
    'Kopie mit umgeschalteter Signatur, die Sie unter demselben Namen speichern können.',
  wayNone: 'Dieser Browser kann nicht in Ihre Dateien schreiben: Bei jedem Klick wird Ihnen eine Kopie ' +
    'mit umgeschalteter Signatur angeboten, die Sie unter demselben Namen speichern können; die ' +
    'ausgewählte Datei bleibt unverändert.',
  copiesLinkFolder: 'Kopien speichern Sie über den Link in der jeweiligen Zeile oder alle auf einmal in ' +
    'einem Ordner Ihrer Wahl.',
  twoSentences: '{first} {second}',

  queued: 'wartet',
  reading: 'wird gelesen…',
  statusEnabled: 'aktiviert: DLDI-Signatur bei Offset {where}',
  statusDisabled: 'deaktiviert: Markierung bei Offset {where}',
  emptyFile: 'leere Datei',
  neither: 'weder aktivierte noch deaktivierte Signatur gefunden: nichts umzuschalten',
  unreadable: 'die Datei ließ sich nicht lesen (sie wurde verschoben oder geändert, oder der Zugriff ' +
    'darauf ist nicht mehr erlaubt); bitte erneut auswählen',
  noMemory: 'nicht genug Arbeitsspeicher, um das ROM zu lesen',
  bytes: {one: '{n}\u00a0Byte', other: '{n}\u00a0Bytes'},
  sizeMiB: '{bytes} ({mib}\u00a0MiB)',

  notHeader: 'Signatur gefunden, aber der Header dahinter ist kein DLDI-Header',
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
  offersCopy: 'bietet eine Kopie mit umgeschalteter Signatur an',
  inPlaceNote: '(der Browser schreibt eine vollständige Kopie der Datei und ersetzt damit das Original; ' +
    'dafür braucht er so viel freien Speicherplatz, wie das ROM groß ist, und bei großen ROMs dauert ' +
    'das einige Sekunden)',

  askingPermission: 'Schreibberechtigung wird angefordert…',
  notWrittenClick: 'Nicht geschrieben: Klicken Sie in dieser Zeile auf „{button}“, um das Schreiben ' +
    'zu erlauben.',
  notWrittenDenied: 'Nicht geschrieben: Der Schreibzugriff auf das ROM wurde verweigert.',
  writing: 'wird geschrieben…',
  notWrittenChanged: 'Nicht geschrieben: Das ROM hat sich seit dem Lesen geändert.',
  notWrittenFailed: 'Nicht geschrieben: Die Datei konnte nicht geschrieben werden ({reason}); der Browser ' +
    'hat sie unverändert gelassen.',
  enabledInPlace: 'Bei {where} direkt in der Datei aktiviert.',
  disabledInPlace: 'Bei {where} direkt in der Datei deaktiviert.',
  writtenButEnabled: 'Geschrieben, aber die Datei wird jetzt als aktiviert erkannt.',
  writtenButDisabled: 'Geschrieben, aber die Datei wird jetzt als deaktiviert erkannt.',
  writtenButNeither: 'Geschrieben, aber die Datei enthält jetzt weder eine aktivierte noch eine ' +
    'deaktivierte Signatur.',
  writtenButError: 'Geschrieben, aber die Datei lässt sich jetzt nicht mehr lesen.',
  makingCopy: 'Kopie wird erstellt…',
  noCopyChanged: 'Keine Kopie erstellt: Das ROM hat sich seit dem Lesen geändert.',
  noCopyUnreadable: 'Keine Kopie erstellt: Die Datei ließ sich nicht lesen (sie wurde verschoben oder ' +
    'geändert, oder der Zugriff darauf ist nicht mehr erlaubt); bitte erneut auswählen.',
  offeredEnabled: 'Eine aktivierte Kopie von {name} wurde dem Browser zum Herunterladen übergeben; ' +
    'die ausgewählte Datei ist weiterhin deaktiviert. Über den Link lässt sich die Kopie erneut speichern.',
  offeredDisabled: 'Eine deaktivierte Kopie von {name} wurde dem Browser zum Herunterladen übergeben; ' +
    'die ausgewählte Datei ist weiterhin aktiviert. Über den Link lässt sich die Kopie erneut speichern.',
  readyEnabledFolder: 'Eine aktivierte Kopie von {name} liegt bereit: Speichern Sie sie über den Link ' +
    'oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin deaktiviert.',
  readyDisabledFolder: 'Eine deaktivierte Kopie von {name} liegt bereit: Speichern Sie sie über den ' +
    'Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
  waitingTurn: 'wartet, bis es an der Reihe ist…',
  savedEnabled: 'Die aktivierte Kopie wurde in {folder} gespeichert.',
  savedEnabledAs: 'Die aktivierte Kopie wurde in {folder} als {saved} gespeichert, da {name} dort ' +
    'bereits vorhanden war.',
  savedDisabled: 'Die deaktivierte Kopie wurde in {folder} gespeichert.',
  savedDisabledAs: 'Die deaktivierte Kopie wurde in {folder} als {saved} gespeichert, da {name} dort ' +
    'bereits vorhanden war.',
  notSaved: 'Nicht in {folder} gespeichert: {reason}.',
  tooManyNames: 'der Ordner enthält bereits {name} und zu viele nummerierte Kopien davon',
  listEmpty: 'Die Liste ist leer.',
  coreNoWasm: 'Dieser Browser unterstützt kein WebAssembly, das diese Seite zum Lesen von ROMs braucht.',
  coreFailed: 'Dieser Browser konnte das Lesemodul der Seite nicht starten (das WebAssembly-Modul wurde ' +
    'blockiert oder ließ sich nicht laden).',
  coreBrowsers: 'Hier lassen sich keine ROMs auswählen. Die Seite funktioniert in aktuellen Versionen von ' +
    'Firefox, Chrome, Edge und Safari (ab Version 14, auf iPhone, iPad und Mac); alternativ gibt es sigflip ' +
    'auch für die Kommandozeile.',
  coreRow: 'nicht gelesen: Dieser Browser kann das Lesemodul der Seite nicht ausführen (siehe Hinweis oben)',
  findingAll: 'alle aktivierten Signaturen werden gesucht…',
  notWrittenUnreadable: 'Nicht geschrieben: Die Datei ließ sich nicht lesen (sie wurde verschoben oder ' +
    'geändert, oder der Zugriff darauf ist nicht mehr erlaubt); bitte erneut auswählen.',
  readySeveralFolder: {
    one: 'Eine deaktivierte Kopie von {name} (alle aktivierten Signaturen deaktiviert, insgesamt {n}, bei {places}) liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name} (alle aktivierten Signaturen deaktiviert, insgesamt {n}, bei {places}) liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
  },
  notWrittenTooMany: {
    one: 'Nicht geschrieben: Das ROM enthält mehr aktivierte Signaturen, als ein einzelner Klick ändern kann (höchstens {n}).',
    other: 'Nicht geschrieben: Das ROM enthält mehr aktivierte Signaturen, als ein einzelner Klick ändern kann (höchstens {n}).',
  },
  noCopyTooMany: {
    one: 'Keine Kopie erstellt: Das ROM enthält mehr aktivierte Signaturen, als ein einzelner Klick ändern kann (höchstens {n}).',
    other: 'Keine Kopie erstellt: Das ROM enthält mehr aktivierte Signaturen, als ein einzelner Klick ändern kann (höchstens {n}).',
  },
  zipNone: 'ein ZIP ohne ROM (.nds, .dsi oder .srl): nichts umzuschalten',
  zip7z: 'ein 7z-Archiv: Die Seite öffnet nur ZIP-Dateien; bitte zuerst das ROM daraus entpacken',
  zipRar: 'ein RAR-Archiv: Die Seite öffnet nur ZIP-Dateien; bitte zuerst das ROM daraus entpacken',
  zipSplit: 'ein Teil eines mehrteiligen ZIP-Archivs: Die Seite kann die Teile nicht zusammenfügen; bitte zuerst das ROM entpacken',
  zipCutOff: 'das ZIP ist abgeschnitten: Es endet vor der Stelle, auf die sein zentrales Verzeichnis verweist; bitte erneut herunterladen',
  zipCorrupt: 'das ZIP ist beschädigt: Sein zentrales Verzeichnis ist in sich widersprüchlich; bitte erneut herunterladen',
  zipEncrypted: 'das ROM ist im ZIP verschlüsselt: Die Seite kann es nicht lesen; bitte zuerst mit dem Passwort entpacken',
  zipMethod: 'das ROM ist im ZIP mit {method} komprimiert, einem Verfahren, das die Seite nicht lesen kann (sie liest nur unkomprimierte und mit Deflate komprimierte Dateien); bitte zuerst entpacken',
  zipMethodNumber: 'das ROM ist im ZIP mit Methode Nummer {number} komprimiert, einem Verfahren, das die Seite nicht lesen kann (sie liest nur unkomprimierte und mit Deflate komprimierte Dateien); bitte zuerst entpacken',
  zipNoInflate: 'das ROM ist im ZIP komprimiert, und der Entpacker der Seite ließ sich nicht laden (eine ihrer Dateien fehlt oder wurde blockiert); bitte zuerst das ROM entpacken oder die Seite neu laden',
  zipCrc: 'die CRC-32 des ROMs im ZIP stimmt nicht: Das ZIP ist beschädigt; bitte erneut herunterladen',
  zipShort: {
    one: 'das ROM im ZIP ist kleiner als die angegebene Größe ({n}\u00a0Byte): Das ZIP ist beschädigt; bitte erneut herunterladen',
    other: 'das ROM im ZIP ist kleiner als die angegebene Größe ({n}\u00a0Bytes): Das ZIP ist beschädigt; bitte erneut herunterladen',
  },
  zipPastSize: {
    one: 'das ROM im ZIP überschreitet beim Entpacken die angegebene Größe ({n}\u00a0Byte); das Lesen wurde dort abgebrochen (ein beschädigtes ZIP oder eine ZIP-Bombe)',
    other: 'das ROM im ZIP überschreitet beim Entpacken die angegebene Größe ({n}\u00a0Bytes); das Lesen wurde dort abgebrochen (ein beschädigtes ZIP oder eine ZIP-Bombe)',
  },
  zipData: 'die komprimierten Daten des ROMs im ZIP sind beschädigt; bitte erneut herunterladen',
  noSpace: 'es ist nicht genug freier Speicherplatz vorhanden, um das ROM für die Kopie zu entpacken',
  offersZipCopy: 'bietet eine Kopie des ROMs im ZIP mit umgeschalteter Signatur an; das ZIP bleibt unverändert',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'Keine Kopie erstellt: {reason}.',
  offeredEnabledZip: 'Eine aktivierte Kopie von {name}, dem ROM in {zip}, wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert, und das ROM darin ist weiterhin deaktiviert. Über den Link lässt sich die Kopie erneut speichern.',
  readyEnabledFolderZip: 'Eine aktivierte Kopie von {name}, dem ROM in {zip}, liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin deaktiviert.',
  offeredDisabledZip: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip}, wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert. Über den Link lässt sich die Kopie erneut speichern.',
  readyDisabledFolderZip: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip}, liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
  readySeveralFolderZip: {
    one: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip} (alle aktivierten Signaturen deaktiviert, insgesamt {n}, bei {places}), liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip} (alle aktivierten Signaturen deaktiviert, insgesamt {n}, bei {places}), liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  ndsDetails: 'Spielcode {code}, {unit}.',
  unitDs: 'DS',
  unitDsiEnhanced: 'DSi-erweitert',
  unitDsiOnly: 'nur DSi',
  iconOf: 'Icon von {name}',
  notNds: 'Kein DS-ROM: Die Datei beginnt nicht mit einem DS-Header, daher lassen sich weder Icon noch Titel anzeigen.',
  headerCrcBad: 'Die CRC des Headers stimmt nicht: Der Header ist womöglich beschädigt.',
  bannerNone: 'Dieses ROM hat kein Banner: Icon und Titel lassen sich nicht anzeigen.',
  bannerPastEnd: 'Der Header verweist auf ein Banner hinter dem Dateiende: Icon und Titel lassen sich nicht anzeigen.',
  bannerInHeader: 'Der Header verweist auf ein Banner innerhalb des Headers selbst: Icon und Titel lassen sich nicht anzeigen.',
  bannerCutShort: 'Das Banner ist abgeschnitten: Es ist kürzer, als seine Version vorsieht.',
  bannerUnknown: 'Die Version des Banners ({version}) ist unbekannt: Icon und Titel lassen sich nicht anzeigen.',
  bannerBad: 'Die CRC des Banners stimmt nicht: Icon und Titel werden nicht angezeigt.',
  bannerChineseBad: 'Die CRC des chinesischen Titels stimmt nicht: Er wird nicht angezeigt.',
  bannerKoreanBad: 'Die CRC des koreanischen Titels stimmt nicht: Er wird nicht angezeigt.',
  bannerAnimatedBad: 'Die CRC des animierten Icons stimmt nicht: Stattdessen wird das statische Icon angezeigt.',
  // A cart's driver (patch.js).
  chooseDriver: 'Treiber auswählen (.dldi)…',
  readingDriver: 'Treiber wird gelesen…',
  driverChosen: '{file}: {driver}; Platzbedarf im DLDI-Bereich eines ROMs: {size}.',
  notDriver: '{name} ist kein DLDI-Treiber: {reason}.',
  driverNotRead: '{name} ließ sich nicht lesen: Die Datei wurde verschoben oder geändert, oder der Zugriff darauf ist nicht mehr erlaubt; bitte erneut auswählen.',
  driverLarge: 'die Datei ist größer als 16\u00a0MiB und damit größer als jeder Treiber',
  driverShort: 'zu kurz für einen DLDI-Header',
  driverNoHeader: 'kein DLDI-Header am Anfang',
  driverVersion: 'die DLDI-Version ist nicht 1',
  driverSectionOrder: 'der {section}-Abschnitt endet, bevor er beginnt',
  driverSectionOutside: 'der {section}-Abschnitt liegt außerhalb der angegebenen Treibergröße ({size})',
  driverTiny: 'seine Daten sind kürzer als sein eigener Header',
  driverBssOverlap: 'der BSS-Abschnitt überschneidet sich mit den Daten',
  driverCut: 'die Datei ist kürzer als die Daten des Treibers',
  putIn: '{driver} einbinden',
  putInAll: '{driver} in alle ROMs einbinden',
  patchDisabled: 'Hier lässt sich kein Treiber einbinden: Die DLDI-Signatur bei {where} ist deaktiviert; aktivieren Sie sie zuerst.',
  patchUnaligned: 'Hier lässt sich kein Treiber einbinden: Der DLDI-Header bei {where} liegt nicht an einem durch 4 teilbaren Offset – nur dort suchen Loader danach.',
  patchHeaderCut: 'Hier lässt sich kein Treiber einbinden: Die Datei endet mitten im DLDI-Header bei {where}.',
  patchNotHeader: 'Hier lässt sich kein Treiber einbinden: Die Signatur bei {where} leitet keinen DLDI-Header der Version 1 ein.',
  patchNoRoom: 'Kein Platz für diesen Treiber: Er braucht {need}, der DLDI-Bereich des ROMs bietet aber nur Platz für {room}.',
  patchFileEnds: 'Kein Platz für diesen Treiber: Er braucht {need}, die Datei endet aber schon {left} nach dem DLDI-Header.',
  patchAlready: 'Das ROM enthält „{driver}“ bereits: Es wurde nichts geschrieben.',
  patchedInPlace: 'Bei {where} direkt eingebunden: Das ROM enthält jetzt „{driver}“.',
  patchedButReads: 'Bei {where} geschrieben, aber das ROM wird jetzt anders erkannt ({now}).',
  patchWas: 'Der bisherige Treiber war „{was}“.',
  patchOffered: 'Eine Kopie von {name} mit „{driver}“ wurde dem Browser zum Herunterladen übergeben; {name} selbst bleibt unverändert. Über den Link lässt sich die Kopie erneut speichern.',
  patchOfferedZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit „{driver}“ wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert. Über den Link lässt sich die Kopie erneut speichern.',
  patchReadyFolder: 'Eine Kopie von {name} mit „{driver}“ liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; {name} selbst bleibt unverändert.',
  patchReadyFolderZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit „{driver}“ liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert.',
  savePatched: 'Kopie mit Treiber speichern',
  savedPatched: 'Die Kopie mit „{driver}“ wurde in {folder} gespeichert.',
  savedPatchedAs: 'Die Kopie mit „{driver}“ wurde in {folder} als {saved} gespeichert, da {name} dort bereits vorhanden war.',
  saveDriver: 'Diesen Treiber speichern (.dldi)',
  takingOut: 'Treiber wird extrahiert…',
  takenOut: 'Der Treiber „{driver}“ aus {name} wurde dem Browser als {file} zum Herunterladen übergeben.',
  takeOutNot: 'Der Treiber lässt sich nicht extrahieren: Der DLDI-Bereich enthält keinen gültigen Treiber ({reason}).',
  takeOutCut: 'Der Treiber lässt sich nicht extrahieren: Die Datei endet vor dem Ende der Treiberdaten.',
  takeOutChanged: 'Der Treiber lässt sich nicht extrahieren: Das ROM hat sich seit dem Lesen geändert.',
  takeOutUnreadable: 'Der Treiber lässt sich nicht extrahieren: Die Datei ließ sich nicht lesen (sie wurde verschoben oder geändert, oder der Zugriff darauf ist nicht mehr erlaubt); bitte erneut auswählen.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0GiB)',
  statusEnabledSeveral: {
    one: 'aktiviert: {n} DLDI-Signatur bei Offset {places}',
    other: 'aktiviert: {n} DLDI-Signaturen bei den Offsets {places}',
  },
  offeredStillEnabled: 'Eine Kopie von {name} mit deaktivierter DLDI-Signatur bei {where} wurde dem Browser zum Herunterladen übergeben, wird aber weiterhin als aktiviert erkannt: Das ROM enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen. Die ausgewählte Datei bleibt unverändert. Über den Link lässt sich die Kopie erneut speichern.',
  offeredStillEnabledZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit deaktivierter DLDI-Signatur bei {where} wurde dem Browser zum Herunterladen übergeben, wird aber weiterhin als aktiviert erkannt: Das ROM enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen. Das ZIP bleibt unverändert. Über den Link lässt sich die Kopie erneut speichern.',
  disabledOneInPlace: 'Bei {where} direkt in der Datei deaktiviert, aber die Datei wird weiterhin als aktiviert erkannt: Sie enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen.',
  saveStillEnabled: 'Kopie speichern (noch aktiviert)',
  discard: 'Kopie verwerfen',
  discarded: 'Die Kopie wurde verworfen; {name} selbst blieb unverändert.',
  discardedZip: 'Die Kopie wurde verworfen; {zip} und das ROM darin blieben unverändert.',
  // Dropped folders, and the lines of zips and folders above the list.
  containersLabel: 'ZIPs und Ordner',
  containerRoms: {one: '{n} ROM', other: '{n} ROMs'},
  containerZips: {one: '{n} ZIP', other: '{n} ZIPs'},
  containerBoth: '{roms} und {zips}',
  containerNone: 'weder ROMs noch ZIPs',
  containerLeftOut: {one: '{found}; {n} andere Datei übersprungen', other: '{found}; {n} andere Dateien übersprungen'},
  folderReading: 'Ordner wird gelesen…',
  folderUnreadable: 'der Ordner ließ sich nicht lesen (er wurde verschoben, oder der Zugriff darauf ist nicht mehr erlaubt); bitte erneut hierher ziehen',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Kopien speichern Sie über den Link in der jeweiligen Zeile oder alle auf einmal in einem ZIP.',
  saveZip: 'Alle Kopien in einem ZIP speichern',
  zipFileName: 'sigflip-Kopien.zip',
  zipMaking: 'Kopien werden in ein ZIP gepackt…',
  zipOffered: {
    one: '{n} Kopie wurde dem Browser in einem ZIP ({file}) zum Herunterladen übergeben; über den Link lässt sich das ZIP erneut speichern.',
    other: '{n} Kopien wurden dem Browser in einem ZIP ({file}) zum Herunterladen übergeben; über den Link lässt sich das ZIP erneut speichern.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'Mehrfach vorkommende Namen wurden im ZIP nummeriert: {list}.',
  zipRenamedOne: '{name} als {saved}',
  zipLink: 'ZIP speichern',
  zipNotMade: 'Kein ZIP erstellt: Die Kopie von {name} ließ sich nicht lesen, da die ausgewählte Datei verschoben oder geändert wurde oder der Zugriff darauf nicht mehr erlaubt ist; bitte die Datei erneut auswählen.',
};
