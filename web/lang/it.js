// SPDX-License-Identifier: MIT
// The page in Italian.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).it = {
  title: 'sigflip: attivare o disattivare DLDI',
  manifestDescription: 'Attiva o disattiva la firma DLDI delle immagini homebrew per Nintendo DS, ' +
    'direttamente nella pagina.',
  intro: 'Attiva o disattiva la firma DLDI delle immagini homebrew per Nintendo DS e mostra quale ' +
    'driver contiene ciascuna. Tutto avviene in questa pagina: nessuna immagine viene inviata altrove.',
  language: 'Lingua',
  imagesHeading: 'Immagini',
  dropOr: 'Trascina le immagini in un punto qualsiasi della pagina, oppure',
  choose: 'Scegli immagini',
  open: 'Apri in scrittura',
  allImages: 'Tutte le immagini',
  disableAll: 'Disattiva tutte',
  enableAll: 'Attiva tutte',
  saveAll: 'Salva tutte le copie in una cartella…',
  clear: 'Svuota l’elenco',
  pickedImages: 'Immagini scelte',
  licence: 'Licenza MIT',
  offlineOnce: 'funziona offline dopo il primo caricamento',

  wayPickDrop: 'Le immagini aperte con «{open}» o trascinate qui vengono modificate direttamente: ' +
    'cambiano quattro byte del file stesso. Per quelle scelte con «{choose}» viene preparata una copia ' +
    'modificata da salvare con lo stesso nome, e il file scelto non viene toccato.',
  wayPick: 'Le immagini aperte con «{open}» vengono modificate direttamente: cambiano quattro byte del ' +
    'file stesso. Per quelle scelte con «{choose}» viene preparata una copia modificata da salvare con ' +
    'lo stesso nome, e il file scelto non viene toccato.',
  wayDrop: 'Le immagini trascinate qui vengono modificate direttamente: cambiano quattro byte del file ' +
    'stesso. Per quelle scelte con «{choose}» viene preparata una copia modificata da salvare con lo ' +
    'stesso nome, e il file scelto non viene toccato.',
  wayNone: 'Questo browser non può scrivere nei tuoi file: ogni modifica offre una copia modificata da ' +
    'salvare con lo stesso nome, e il file scelto non viene toccato.',
  copiesLink: 'Le copie si salvano con il link di ogni immagine.',
  copiesLinkFolder: 'Le copie si salvano con il link di ogni immagine, oppure tutte insieme in una ' +
    'cartella a tua scelta.',
  twoSentences: '{first} {second}',

  queued: 'in attesa',
  reading: 'lettura…',
  statusEnabled: 'attivata: firma DLDI alla posizione {where}',
  statusDisabled: 'disattivata: marcatore alla posizione {where}',
  emptyFile: 'file vuoto',
  neither: 'nessuna delle due forme della firma: niente da modificare',
  unreadable: 'impossibile leggere il file: è stato spostato, modificato o non è più consentito; ' +
    'sceglilo di nuovo',
  noMemory: 'memoria insufficiente per leggere l’immagine',
  folder: 'le cartelle non vengono aperte: trascina le immagini che contengono',
  bytes: {one: '{n} byte', many: '{n} di byte', other: '{n} byte'},
  sizeMiB: '{bytes} ({mib} MiB)',

  notHeader: 'firma trovata; ciò che segue non è un’intestazione DLDI',
  stub: 'nessun driver applicato (lo stub predefinito)',
  driver: 'driver: {name} ({ioType}), {io}',
  driverSlots: 'driver: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'lettura e scrittura',
  readsOnly: 'sola lettura',
  writesOnly: 'sola scrittura',
  noReadsWrites: 'né lettura né scrittura',
  slotGba: 'slot GBA',
  slotDs: 'slot DS',
  slotBoth: 'slot GBA e slot DS',

  enable: 'Attiva',
  disable: 'Disattiva',
  remove: 'Rimuovi',
  saveEnabled: 'Salva la copia attivata',
  saveDisabled: 'Salva la copia disattivata',
  readingName: 'Lettura di {name}',
  writesInPlace: 'modifica il file direttamente',
  offersCopy: 'offre una copia modificata',
  inPlaceNote: '(il browser scrive una copia completa del file e la mette al suo posto: serve quindi ' +
    'spazio libero pari alla dimensione dell’immagine, e con quelle grandi ci vuole qualche secondo)',

  askingPermission: 'richiesta del permesso di scrittura…',
  notWrittenClick: 'Non scritto: fai clic su «{button}» in questa riga per consentire la scrittura.',
  notWrittenDenied: 'Non scritto: la scrittura nell’immagine non è stata consentita; non è stato ' +
    'scritto nulla.',
  writing: 'scrittura…',
  notWrittenChanged: 'Non scritto: l’immagine è cambiata da quando è stata letta; non è stato scritto ' +
    'nulla',
  notWrittenFailed: 'Non scritto: impossibile scrivere il file ({reason}); il browser lo lascia com’era',
  enabledInPlace: 'Attivata direttamente nel file, a {where}.',
  disabledInPlace: 'Disattivata direttamente nel file, a {where}.',
  writtenButEnabled: 'Scritto, ma ora il file risulta attivato.',
  writtenButDisabled: 'Scritto, ma ora il file risulta disattivato.',
  writtenButNeither: 'Scritto, ma ora il file non contiene nessuna delle due forme della firma.',
  writtenButError: 'Scritto, ma ora il file non si riesce a leggere.',
  makingCopy: 'creazione della copia…',
  noCopyChanged: 'Nessuna copia creata: l’immagine è cambiata da quando è stata letta; non è stato ' +
    'scritto nulla',
  noCopyUnreadable: 'Nessuna copia creata: impossibile leggere il file: è stato spostato, modificato o ' +
    'non è più consentito; sceglilo di nuovo',
  offeredEnabled: 'Una copia attivata di {name} è stata offerta al browser come download; il file ' +
    'scelto è ancora disattivato. Il link la salva di nuovo.',
  offeredDisabled: 'Una copia disattivata di {name} è stata offerta al browser come download; il file ' +
    'scelto è ancora attivato. Il link la salva di nuovo.',
  readyEnabled: 'Una copia attivata di {name} è pronta: salvala con il suo link; il file scelto è ' +
    'ancora disattivato.',
  readyEnabledFolder: 'Una copia attivata di {name} è pronta: salvala con il suo link o con ' +
    '«{saveAll}»; il file scelto è ancora disattivato.',
  readyDisabled: 'Una copia disattivata di {name} è pronta: salvala con il suo link; il file scelto è ' +
    'ancora attivato.',
  readyDisabledFolder: 'Una copia disattivata di {name} è pronta: salvala con il suo link o con ' +
    '«{saveAll}»; il file scelto è ancora attivato.',
  waitingTurn: 'in attesa del proprio turno…',
  savedEnabled: 'La copia attivata è stata salvata in {folder}.',
  savedEnabledAs: 'La copia attivata è stata salvata in {folder} come {saved}, perché {name} c’era già.',
  savedDisabled: 'La copia disattivata è stata salvata in {folder}.',
  savedDisabledAs: 'La copia disattivata è stata salvata in {folder} come {saved}, perché {name} ' +
    'c’era già.',
  notSaved: 'Non salvata in {folder}: {reason}.',
  tooManyNames: 'la cartella contiene già troppi file chiamati {name}',
  listEmpty: 'L’elenco è vuoto.',
  coreNoWasm: 'Questo browser non ha WebAssembly, che serve a questa pagina per leggere le immagini.',
  coreFailed: 'Questo browser non ha avviato il lettore di immagini della pagina (il suo WebAssembly è stato rifiutato o non si è caricato).',
  coreBrowsers: 'Qui non si possono scegliere immagini. La pagina funziona nelle versioni attuali di Firefox, Chrome, Edge e Safari (14 o successive, su iPhone, iPad e Mac), e sigflip c’è anche da riga di comando.',
  coreRow: 'non letta: questo browser non può eseguire il lettore di immagini della pagina (vedi la nota sopra)',
  findingAll: 'ricerca di tutte le firme attivate…',
  notWrittenChangedSince: 'Non scritto: l’immagine è cambiata da quando è stata letta; non è stato scritto nulla.',
  notWrittenUnreadable: 'Non scritto: impossibile leggere il file: è stato spostato, modificato o non è più consentito; sceglilo di nuovo',
  readySeveral: {
    many: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link; il file scelto è ancora attivato.',
    one: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link; il file scelto è ancora attivato.',
    other: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link; il file scelto è ancora attivato.',
  },
  readySeveralFolder: {
    many: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link o con «{saveAll}»; il file scelto è ancora attivato.',
    one: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link o con «{saveAll}»; il file scelto è ancora attivato.',
    other: 'Una copia disattivata di {name} (tutte le {n} firme attivate sono state disattivate, a {places}) è pronta: salvala con il suo link o con «{saveAll}»; il file scelto è ancora attivato.',
  },
  notWrittenTooMany: {
    many: 'Non scritto: l’immagine contiene più di {n} firme attivate, più di quante ne cambi un clic; non è stato scritto nulla.',
    one: 'Non scritto: l’immagine contiene più di {n} firme attivate, più di quante ne cambi un clic; non è stato scritto nulla.',
    other: 'Non scritto: l’immagine contiene più di {n} firme attivate, più di quante ne cambi un clic; non è stato scritto nulla.',
  },
  zipNone: 'uno zip senza immagini .nds, .dsi o .srl: niente da modificare',
  zip7z: 'un archivio 7z: la pagina apre solo gli zip; estrai prima l’immagine',
  zipRar: 'un archivio RAR: la pagina apre solo gli zip; estrai prima l’immagine',
  zipSplit: 'una parte di uno zip diviso: la pagina non può unirne le parti; estrai prima l’immagine',
  zipCutOff: 'lo zip è troncato: finisce prima di quanto dice il suo indice; scaricalo di nuovo',
  zipCorrupt: 'lo zip è danneggiato: il suo indice non è coerente; scaricalo di nuovo',
  zipEncrypted: 'l’immagine è cifrata nello zip: la pagina non può leggerla; estraila prima con la sua password',
  zipMethod: 'l’immagine è compressa con {method} nello zip, che la pagina non sa leggere (solo immagini non compresse o compresse con deflate); estraila prima',
  zipNoInflate: 'l’immagine è compressa con deflate nello zip, e questo browser non sa decomprimerla (non ha DecompressionStream); estraila prima, o usa un browser più recente',
  zipCrc: 'l’immagine nello zip non corrisponde al suo CRC-32: lo zip è danneggiato; scaricalo di nuovo',
  zipShort: {
    many: 'l’immagine nello zip finisce prima dei {n} di byte dichiarati dallo zip: lo zip è danneggiato; scaricalo di nuovo',
    one: 'l’immagine nello zip finisce prima del {n} byte dichiarato dallo zip: lo zip è danneggiato; scaricalo di nuovo',
    other: 'l’immagine nello zip finisce prima dei {n} byte dichiarati dallo zip: lo zip è danneggiato; scaricalo di nuovo',
  },
  zipPastSize: {
    many: 'l’immagine nello zip supera, decompressa, i {n} di byte dichiarati dallo zip; la lettura si è fermata lì (uno zip danneggiato o una zip bomb)',
    one: 'l’immagine nello zip supera, decompressa, il {n} byte dichiarato dallo zip; la lettura si è fermata lì (uno zip danneggiato o una zip bomb)',
    other: 'l’immagine nello zip supera, decompressa, i {n} byte dichiarati dallo zip; la lettura si è fermata lì (uno zip danneggiato o una zip bomb)',
  },
  zipData: 'i dati compressi dell’immagine nello zip sono danneggiati; scaricalo di nuovo',
  noSpace: 'non c’è abbastanza spazio libero per decomprimere l’immagine e farne la copia',
  offersZipCopy: 'offre una copia modificata dell’immagine nello zip; lo zip non viene toccato',
  rowInZip: '{name} in {zip}',
  noCopyBecause: 'Nessuna copia creata: {reason}',
  offeredEnabledZip: 'Una copia attivata di {name}, l’immagine dentro {zip}, è stata offerta al browser come download; lo zip non viene toccato e l’immagine al suo interno è ancora disattivata. Il link la salva di nuovo.',
  readyEnabledZip: 'Una copia attivata di {name}, l’immagine dentro {zip}, è pronta: salvala con il suo link; lo zip non viene toccato e l’immagine al suo interno è ancora disattivata.',
  readyEnabledFolderZip: 'Una copia attivata di {name}, l’immagine dentro {zip}, è pronta: salvala con il suo link o con «{saveAll}»; lo zip non viene toccato e l’immagine al suo interno è ancora disattivata.',
  offeredDisabledZip: 'Una copia disattivata di {name}, l’immagine dentro {zip}, è stata offerta al browser come download; lo zip non viene toccato e l’immagine al suo interno è ancora attivata. Il link la salva di nuovo.',
  readyDisabledZip: 'Una copia disattivata di {name}, l’immagine dentro {zip}, è pronta: salvala con il suo link; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
  readyDisabledFolderZip: 'Una copia disattivata di {name}, l’immagine dentro {zip}, è pronta: salvala con il suo link o con «{saveAll}»; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
  readySeveralZip: {
    many: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
    one: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
    other: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
  },
  readySeveralFolderZip: {
    many: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link o con «{saveAll}»; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
    one: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link o con «{saveAll}»; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
    other: 'Una copia disattivata di {name}, l’immagine dentro {zip} (tutte le {n} firme attivate sono state disattivate, a {places}), è pronta: salvala con il suo link o con «{saveAll}»; lo zip non viene toccato e l’immagine al suo interno è ancora attivata.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  ndsDetails: 'Codice del gioco {code}, {unit}.',
  unitDs: 'DS',
  unitDsiEnhanced: 'potenziato per DSi',
  unitDsiOnly: 'solo DSi',
  iconOf: 'Icona di {name}',
  notNds: 'Non è un’immagine DS: non inizia con un’intestazione DS, quindi non ci sono né icona né titolo da mostrare.',
  headerCrcBad: 'Il CRC dell’intestazione non corrisponde: l’intestazione potrebbe essere danneggiata.',
  bannerNone: 'Questa immagine non ha un banner: nessuna icona né titolo da mostrare.',
  bannerPastEnd: 'L’intestazione punta a un banner oltre la fine del file: nessuna icona né titolo da mostrare.',
  bannerInHeader: 'L’intestazione punta a un banner all’interno dell’intestazione stessa: nessuna icona né titolo da mostrare.',
  bannerCutShort: 'Il banner è troncato: si interrompe prima della fine delle parti indicate dalla sua versione.',
  bannerUnknown: 'La versione del banner ({version}) è sconosciuta: nessuna icona né titolo da mostrare.',
  bannerBad: 'Il CRC del banner non corrisponde: la sua icona e i suoi titoli non vengono mostrati.',
  bannerChineseBad: 'Il CRC del titolo in cinese non corrisponde: non viene mostrato.',
  bannerKoreanBad: 'Il CRC del titolo in coreano non corrisponde: non viene mostrato.',
  bannerAnimatedBad: 'Il CRC dell’icona animata non corrisponde: al suo posto viene mostrata l’icona fissa.',
};
