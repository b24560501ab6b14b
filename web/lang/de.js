// SPDX-License-Identifier: MIT
// The page in German.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).de = {
  title: 'sigflip: DLDI aktivieren oder deaktivieren',
  manifestDescription: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-ROMs und ' +
    'patcht sie mit einem DLDI-Treiber, direkt in Ihrem Browser.',
  intro: 'Aktiviert oder deaktiviert die DLDI-Signatur von Nintendo-DS-Homebrew-ROMs, zeigt, welchen ' +
    'Treiber sie jeweils enthalten, patcht sie mit einem DLDI-Treiber und extrahiert den enthaltenen Treiber. ' +
    'Alles geschieht auf dieser Seite: Es werden keine ROMs hochgeladen.',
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
  pickedImages: 'Aufgelistete ROMs',
  licence: 'MIT-Lizenz',
  offlineOnce: 'funktioniert nach dem ersten Laden auch offline',
  offlineInsecure: 'funktioniert, solange die Seite geöffnet ist; über unverschlüsseltes HTTP geladen, lässt ' +
    'sie sich weder offline verfügbar machen noch kann sie in Ihre Dateien schreiben: Stellen Sie sie über ' +
    'HTTPS bereit oder rufen Sie sie auf dem Computer, auf dem der Server läuft, unter localhost auf',
  offlineNoWorker: 'funktioniert, solange die Seite geöffnet ist; dieser Browser macht sie nicht offline verfügbar',
  offlineFile: 'als Datei geöffnet: funktioniert ohne Netzwerk, solange ihre Dateien vorhanden sind',

  wayPickDrop: 'Über „{open}“ geöffnete oder hierher gezogene ROMs werden direkt in der Datei geändert: ' +
    'Beim Umschalten ändern sich nur die vier Bytes jeder Signatur, beim Patchen mit einem Treiber nur ' +
    'der DLDI-Bereich des ROMs. Über „{choose}“ ausgewählte ROMs bleiben unverändert; Sie erhalten ' +
    'stattdessen eine Kopie, die Sie unter demselben Namen speichern können.',
  wayPick: 'Über „{open}“ geöffnete ROMs werden direkt in der Datei geändert: Beim Umschalten ändern sich ' +
    'nur die vier Bytes jeder Signatur, beim Patchen mit einem Treiber nur der DLDI-Bereich des ROMs. ' +
    'Über „{choose}“ ausgewählte ROMs bleiben unverändert; Sie erhalten stattdessen eine Kopie, die Sie ' +
    'unter demselben Namen speichern können.',
  wayDrop: 'Hierher gezogene ROMs werden direkt in der Datei geändert: Beim Umschalten ändern sich nur ' +
    'die vier Bytes jeder Signatur, beim Patchen mit einem Treiber nur der DLDI-Bereich des ROMs. Über ' +
    '„{choose}“ ausgewählte ROMs bleiben unverändert; Sie erhalten stattdessen eine Kopie, die Sie unter ' +
    'demselben Namen speichern können.',
  wayNone: 'Die Seite kann hier nicht in Ihre Dateien schreiben: Beim Umschalten und beim Patchen entsteht ' +
    'eine Kopie, die Sie unter demselben Namen speichern können; die ausgewählte Datei bleibt unverändert.',
  copiesLinkFolder: 'Kopien speichern Sie über den Link in der jeweiligen Zeile oder alle auf einmal in ' +
    'einem Ordner Ihrer Wahl.',
  twoSentences: '{first} {second}',

  queued: 'wartet',
  reading: 'wird gelesen…',
  statusEnabled: 'aktiviert: DLDI-Signatur bei Offset {where}',
  statusDisabled: 'deaktiviert: DLDI-Signatur bei Offset {where}',
  emptyFile: 'leere Datei',
  neither: 'keine DLDI-Signatur, weder aktiviert noch deaktiviert: nichts umzuschalten',
  unreadable: 'Die Datei ließ sich nicht lesen (sie wurde womöglich verschoben oder geändert, oder der ' +
    'Zugriff darauf wurde entzogen); bitte erneut auswählen',
  noMemory: 'nicht genug Arbeitsspeicher, um das ROM zu lesen',
  bytes: {one: '{n}\u00a0Byte', other: '{n}\u00a0Bytes'},
  sizeMiB: '{bytes} ({mib}\u00a0MiB)',

  notHeader: 'Signatur gefunden, aber sie leitet keinen DLDI-Header ein',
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
  notWrittenFailed: 'Nicht geschrieben: Der Browser konnte die Datei nicht schreiben ({reason}) und hat ' +
    'sie unverändert gelassen.',
  enabledInPlace: 'Bei Offset {where} direkt in der Datei aktiviert.',
  disabledInPlace: 'Bei {where} direkt in der Datei deaktiviert.',
  writtenButEnabled: 'Geschrieben, aber die erneut gelesene Datei ist aktiviert.',
  writtenButDisabled: 'Geschrieben, aber die erneut gelesene Datei ist deaktiviert.',
  writtenButNeither: 'Geschrieben, aber die erneut gelesene Datei enthält keine DLDI-Signatur, weder ' +
    'aktiviert noch deaktiviert.',
  writtenButError: 'Geschrieben, aber die Datei lässt sich jetzt nicht mehr lesen.',
  makingCopy: 'Kopie wird erstellt…',
  noCopyChanged: 'Keine Kopie erstellt: Das ROM hat sich seit dem Lesen geändert.',
  noCopyUnreadable: 'Keine Kopie erstellt: Die Datei ließ sich nicht lesen (sie wurde womöglich verschoben ' +
    'oder geändert, oder der Zugriff darauf wurde entzogen); bitte erneut auswählen.',
  offeredEnabled: 'Eine aktivierte Kopie von {name} wurde dem Browser zum Herunterladen übergeben; ' +
    'die ausgewählte Datei ist weiterhin deaktiviert. Über den Link können Sie die Kopie erneut speichern.',
  offeredDisabled: 'Eine deaktivierte Kopie von {name} wurde dem Browser zum Herunterladen übergeben; ' +
    'die ausgewählte Datei ist weiterhin aktiviert. Über den Link können Sie die Kopie erneut speichern.',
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
  tooManyNames: 'Der Ordner enthält bereits {name} und zu viele nummerierte Kopien davon',
  listEmpty: 'Die Liste ist leer.',
  coreNoWasm: 'Dieser Browser unterstützt kein WebAssembly, das diese Seite zum Lesen von ROMs braucht.',
  coreFailed: 'Dieser Browser konnte das Lesemodul der Seite nicht starten (das WebAssembly-Modul wurde ' +
    'blockiert oder ließ sich nicht laden).',
  coreBrowsers: 'Hier lassen sich keine ROMs auswählen. Die Seite funktioniert in aktuellen Versionen von ' +
    'Firefox, Chrome und Edge sowie in Safari ab Version 14 auf iPhone, iPad und Mac. Alternativ gibt es ' +
    'sigflip auch für die Kommandozeile.',
  coreRow: 'nicht gelesen: Dieser Browser kann das Lesemodul der Seite nicht ausführen (siehe Hinweis oben)',
  findingAll: 'alle aktivierten Signaturen werden gesucht…',
  notWrittenUnreadable: 'Nicht geschrieben: Die Datei ließ sich nicht lesen (sie wurde womöglich verschoben ' +
    'oder geändert, oder der Zugriff darauf wurde entzogen); bitte erneut auswählen.',
  readySeveralFolder: {
    one: 'Eine deaktivierte Kopie von {name} ({n} aktivierte Signatur deaktiviert, bei {places}) liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name} (alle {n} aktivierten Signaturen deaktiviert, bei {places}) liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; die ausgewählte Datei ist weiterhin aktiviert.',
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
  zipCutOff: 'Das ZIP ist abgeschnitten: Es endet vor den Daten, auf die sein zentrales Verzeichnis verweist; bitte erneut herunterladen',
  zipCorrupt: 'Das ZIP ist beschädigt: Sein zentrales Verzeichnis ist in sich widersprüchlich; bitte erneut herunterladen',
  zipEncrypted: 'Das ROM im ZIP ist verschlüsselt: Die Seite kann es nicht lesen; bitte zuerst mit dem Passwort entpacken',
  zipMethod: 'Das ROM im ZIP ist mit {method} komprimiert, einem Verfahren, das die Seite nicht lesen kann (sie liest nur unkomprimierte und mit Deflate komprimierte Dateien); bitte zuerst entpacken',
  zipMethodNumber: 'Das ROM im ZIP ist mit Methode Nummer {number} komprimiert, einem Verfahren, das die Seite nicht lesen kann (sie liest nur unkomprimierte und mit Deflate komprimierte Dateien); bitte zuerst entpacken',
  zipNoInflate: 'Das ROM im ZIP ist komprimiert, und der Entpacker der Seite ließ sich nicht laden (eine ihrer Dateien fehlt womöglich oder wurde blockiert); bitte zuerst das ROM entpacken oder die Seite neu laden',
  zipCrc: 'Die CRC-32 des ROMs im ZIP stimmt nicht, das ZIP ist also beschädigt; bitte erneut herunterladen',
  zipShort: {
    one: 'Das ROM im ZIP ist kleiner als die angegebene Größe ({n}\u00a0Byte), das ZIP ist also beschädigt; bitte erneut herunterladen',
    other: 'Das ROM im ZIP ist kleiner als die angegebene Größe ({n}\u00a0Bytes), das ZIP ist also beschädigt; bitte erneut herunterladen',
  },
  zipPastSize: {
    one: 'Das ROM im ZIP überschreitet beim Entpacken die angegebene Größe ({n}\u00a0Byte); das Lesen wurde dort abgebrochen (ein beschädigtes ZIP oder eine ZIP-Bombe)',
    other: 'Das ROM im ZIP überschreitet beim Entpacken die angegebene Größe ({n}\u00a0Bytes); das Lesen wurde dort abgebrochen (ein beschädigtes ZIP oder eine ZIP-Bombe)',
  },
  zipData: 'Die komprimierten Daten des ROMs im ZIP sind beschädigt; bitte erneut herunterladen',
  noSpace: 'Es ist nicht genug freier Speicherplatz vorhanden, um das ROM für die Kopie zu entpacken',
  offersZipCopy: 'bietet eine Kopie des ROMs im ZIP mit umgeschalteter Signatur an; das ZIP bleibt unverändert',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'Keine Kopie erstellt: {reason}.',
  offeredEnabledZip: 'Eine aktivierte Kopie von {name}, dem ROM in {zip}, wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert, und das ROM darin ist weiterhin deaktiviert. Über den Link können Sie die Kopie erneut speichern.',
  readyEnabledFolderZip: 'Eine aktivierte Kopie von {name}, dem ROM in {zip}, liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin deaktiviert.',
  offeredDisabledZip: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip}, wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert. Über den Link können Sie die Kopie erneut speichern.',
  readyDisabledFolderZip: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip}, liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
  readySeveralFolderZip: {
    one: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip} ({n} aktivierte Signatur deaktiviert, bei {places}), liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
    other: 'Eine deaktivierte Kopie von {name}, dem ROM in {zip} (alle {n} aktivierten Signaturen deaktiviert, bei {places}), liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert, und das ROM darin ist weiterhin aktiviert.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  ndsDetails: 'Spielcode {code} ({unit}).',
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
  driverChosen: '{file} – {driver}. Platzbedarf im DLDI-Bereich eines ROMs: {size}.',
  notDriver: '{name} ist kein DLDI-Treiber: {reason}.',
  driverNotRead: '{name} ließ sich nicht lesen: Die Datei wurde womöglich verschoben oder geändert, oder der Zugriff darauf wurde entzogen; bitte erneut auswählen.',
  driverLarge: 'die Datei ist größer als 16\u00a0MiB und damit größer als jeder Treiber',
  driverShort: 'zu kurz für einen DLDI-Header',
  driverNoHeader: 'kein DLDI-Header am Anfang',
  driverVersion: 'die DLDI-Version ist nicht 1',
  driverSectionOrder: 'der {section}-Abschnitt endet, bevor er beginnt',
  driverSectionOutside: 'der {section}-Abschnitt reicht über die angegebene Treibergröße ({size}) hinaus',
  driverTiny: 'die Daten sind kürzer als der eigene Header',
  driverBssOverlap: 'der BSS-Abschnitt überschneidet sich mit den Daten',
  driverCut: 'die Datei ist kürzer als die Daten des Treibers',
  putIn: 'Mit {driver} patchen',
  putInAll: 'Alle ROMs mit {driver} patchen',
  patchDisabled: 'Dieses ROM lässt sich nicht patchen: Die DLDI-Signatur bei {where} ist deaktiviert; aktivieren Sie sie zuerst.',
  patchUnaligned: 'Dieses ROM lässt sich nicht patchen: Der DLDI-Header bei {where} liegt nicht an einem durch 4 teilbaren Offset – nur dort suchen Loader danach.',
  patchHeaderCut: 'Dieses ROM lässt sich nicht patchen: Die Datei endet mitten im DLDI-Header bei {where}.',
  patchNotHeader: 'Dieses ROM lässt sich nicht patchen: Die Signatur bei {where} leitet keinen DLDI-Header der Version 1 ein.',
  driverNoName: 'der Name im DLDI-Header ist leer',
  driverLongName: 'der Name im DLDI-Header füllt alle 48\u00a0Bytes und ist nicht nullterminiert',
  driverNameNotAscii: 'der Name im DLDI-Header besteht nicht nur aus druckbaren ASCII-Zeichen',
  driverIoType: 'der I/O-Typ im DLDI-Header besteht nicht aus vier druckbaren ASCII-Zeichen',
  driverSpanLarge: 'samt BSS-Abschnitt über 16\u00a0MiB groß und damit größer als jeder Treiber',
  driverSecondSignature: 'die Daten enthalten bei Offset {where} eine zweite DLDI-Signatur',
  patchNoRoom: 'Kein Platz für diesen Treiber: Er braucht {need}, der DLDI-Bereich des ROMs bietet aber nur Platz für {room}.',
  patchFileEnds: 'Kein Platz für diesen Treiber: Er braucht {need}, die Datei endet aber schon {left} nach dem DLDI-Header.',
  patchSecondSignature: 'Dieses ROM lässt sich mit diesem Treiber nicht patchen: Sein DLDI-Bereich enthielte sonst bei Offset {where} eine zweite DLDI-Signatur.',
  patchAlready: 'Das ROM enthält „{driver}“ bereits: Es wurde nichts geschrieben.',
  patchedInPlace: 'Bei Offset {where} direkt gepatcht: Das ROM enthält jetzt „{driver}“.',
  patchedButReads: 'Bei Offset {where} geschrieben, aber das erneute Lesen des ROMs ergibt etwas anderes: „{now}“.',
  patchWas: 'Der bisherige Treiber war „{was}“.',
  patchOffered: 'Eine Kopie von {name} mit „{driver}“ wurde dem Browser zum Herunterladen übergeben; {name} selbst bleibt unverändert. Über den Link können Sie die Kopie erneut speichern.',
  patchOfferedZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit „{driver}“ wurde dem Browser zum Herunterladen übergeben; das ZIP bleibt unverändert. Über den Link können Sie die Kopie erneut speichern.',
  patchReadyFolder: 'Eine Kopie von {name} mit „{driver}“ liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; {name} selbst bleibt unverändert.',
  patchReadyFolderZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit „{driver}“ liegt bereit: Speichern Sie sie über den Link oder mit „{saveAll}“; das ZIP bleibt unverändert.',
  savePatched: 'Gepatchte Kopie speichern',
  savedPatched: 'Die Kopie mit „{driver}“ wurde in {folder} gespeichert.',
  savedPatchedAs: 'Die Kopie mit „{driver}“ wurde in {folder} als {saved} gespeichert, da {name} dort bereits vorhanden war.',
  saveDriver: 'Diesen Treiber speichern (.dldi)',
  takingOut: 'Treiber wird extrahiert…',
  takenOut: 'Der Treiber „{driver}“ aus {name} wurde dem Browser als {file} zum Herunterladen übergeben.',
  takeOutNot: 'Der Treiber lässt sich nicht extrahieren: Der DLDI-Bereich enthält keinen gültigen Treiber ({reason}).',
  takeOutCut: 'Der Treiber lässt sich nicht extrahieren: Die Datei endet vor dem Ende der Treiberdaten.',
  takeOutChanged: 'Der Treiber lässt sich nicht extrahieren: Das ROM hat sich seit dem Lesen geändert.',
  takeOutUnreadable: 'Der Treiber lässt sich nicht extrahieren: Die Datei ließ sich nicht lesen (sie wurde womöglich verschoben oder geändert, oder der Zugriff darauf wurde entzogen); bitte erneut auswählen.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0GiB)',
  statusEnabledSeveral: {
    one: 'aktiviert: {n} DLDI-Signatur bei Offset {places}',
    other: 'aktiviert: {n} DLDI-Signaturen bei den Offsets {places}',
  },
  offeredStillEnabled: 'Eine Kopie von {name} mit deaktivierter DLDI-Signatur bei {where} wurde dem Browser zum Herunterladen übergeben, ist aber weiterhin aktiviert: Das ROM enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen. Die ausgewählte Datei bleibt unverändert. Über den Link können Sie die Kopie erneut speichern.',
  offeredStillEnabledZip: 'Eine Kopie von {name}, dem ROM in {zip}, mit deaktivierter DLDI-Signatur bei {where} wurde dem Browser zum Herunterladen übergeben, ist aber weiterhin aktiviert: Das ROM enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen. Das ZIP bleibt unverändert. Über den Link können Sie die Kopie erneut speichern.',
  disabledOneInPlace: 'Bei Offset {where} direkt in der Datei deaktiviert, aber die Datei ist weiterhin aktiviert: Sie enthält eine weitere aktivierte Signatur bei {next}, und „{disableAll}“ deaktiviert alle Signaturen.',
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
  folderUnreadable: 'Der Ordner ließ sich nicht lesen (er wurde womöglich verschoben, oder der Zugriff darauf wurde entzogen); bitte erneut hierher ziehen',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Kopien speichern Sie über den Link in der jeweiligen Zeile oder alle auf einmal in einem ZIP.',
  saveZip: 'Alle Kopien in einem ZIP speichern',
  zipFileName: 'sigflip-Kopien.zip',
  zipMaking: 'Kopien werden in ein ZIP gepackt…',
  zipOffered: {
    one: '{n} Kopie wurde dem Browser in einem ZIP („{file}“) zum Herunterladen übergeben; über den Link können Sie das ZIP erneut speichern.',
    other: '{n} Kopien wurden dem Browser in einem ZIP („{file}“) zum Herunterladen übergeben; über den Link können Sie das ZIP erneut speichern.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'Kopien mit gleichem Namen wurden im ZIP nummeriert: {list}.',
  zipRenamedOne: '{name} als {saved}',
  zipLink: 'ZIP speichern',
  zipNotMade: 'Kein ZIP erstellt: Die Kopie von {name} ließ sich nicht lesen (die ausgewählte Datei wurde womöglich verschoben oder geändert, oder der Zugriff darauf wurde entzogen); bitte die Datei erneut auswählen.',
};
