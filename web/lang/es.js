// SPDX-License-Identifier: MIT
// The page in Spanish.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).es = {
  title: 'sigflip: activar o desactivar DLDI',
  manifestDescription: 'Activa o desactiva la firma DLDI de las ROMs homebrew de Nintendo DS y las ' +
    'parchea con un driver DLDI, directamente en tu navegador.',
  intro: 'Activa o desactiva la firma DLDI de las ROMs homebrew de Nintendo DS, muestra qué driver ' +
    'lleva cada una y parchea un driver DLDI o lo extrae. Todo ocurre en esta página: tus ROMs no se ' +
    'envían a ninguna parte.',
  language: 'Idioma',
  imagesHeading: 'ROMs',
  dropOr: 'Arrastra ROMs a cualquier parte de esta página o usa estos botones:',
  choose: 'Elegir ROMs',
  open: 'Abrir en modo escritura',
  allImages: 'Todas las ROMs',
  disableAll: 'Desactivar todas',
  enableAll: 'Activar todas',
  saveAll: 'Guardar todas las copias en una carpeta…',
  clear: 'Vaciar la lista',
  pickedImages: 'ROMs de la lista',
  licence: 'Licencia MIT',
  offlineOnce: 'funciona sin conexión tras la primera carga',
  offlineInsecure: 'funciona mientras la página esté abierta; servida por http sin cifrar, no puede ' +
    'guardarse para usarla sin conexión ni escribir en tus archivos: sírvela por https o ábrela en el ' +
    'ordenador que la sirve',
  offlineNoWorker: 'funciona mientras la página esté abierta; este navegador no la guarda para usarla sin conexión',
  offlineFile: 'abierta como archivo: funciona sin conexión mientras sus archivos sigan ahí',

  wayPickDrop: 'Las ROMs abiertas con «{open}» o arrastradas aquí se modifican directamente: al ' +
    'activar o desactivar solo se reescriben los cuatro bytes de cada firma, y al parchear con un ' +
    'driver, solo el área DLDI de la ROM. Para las elegidas con «{choose}» se prepara una copia que ' +
    'puedes guardar con el mismo nombre; el archivo elegido no se modifica.',
  wayPick: 'Las ROMs abiertas con «{open}» se modifican directamente: al activar o desactivar solo se ' +
    'reescriben los cuatro bytes de cada firma, y al parchear con un driver, solo el área DLDI de la ' +
    'ROM. Para las elegidas con «{choose}» se prepara una copia que puedes guardar con el mismo nombre; ' +
    'el archivo elegido no se modifica.',
  wayDrop: 'Las ROMs arrastradas aquí se modifican directamente: al activar o desactivar solo se ' +
    'reescriben los cuatro bytes de cada firma, y al parchear con un driver, solo el área DLDI de la ' +
    'ROM. Para las elegidas con «{choose}» se prepara una copia que puedes guardar con el mismo nombre; ' +
    'el archivo elegido no se modifica.',
  wayNone: 'Aquí la página no puede escribir en tus archivos: cada clic prepara una copia que puedes ' +
    'guardar con el mismo nombre; el archivo elegido no se modifica.',
  copiesLinkFolder: 'Guarda las copias desde el enlace de cada fila, o todas a la vez en una carpeta ' +
    'que elijas.',
  twoSentences: '{first} {second}',

  queued: 'en espera',
  reading: 'leyendo…',
  statusEnabled: 'activada: firma DLDI en el offset {where}',
  statusDisabled: 'desactivada: firma DLDI en el offset {where}',
  emptyFile: 'archivo vacío',
  neither: 'no hay firma DLDI, ni activada ni desactivada: no hay nada que cambiar',
  unreadable: 'no se pudo leer el archivo (puede que se haya movido o cambiado, o que ya no haya ' +
    'permiso para acceder a él); vuelve a elegirlo',
  noMemory: 'no hay memoria suficiente para leer la ROM',
  bytes: {one: '{n} byte', many: '{n} de bytes', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib}\u00a0MiB)',

  notHeader: 'se encontró la firma, pero no inicia una cabecera DLDI',
  stub: 'sin driver parcheado (el stub predeterminado)',
  driver: 'driver: {name} ({ioType}), {io}',
  driverSlots: 'driver: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'lee y escribe',
  readsOnly: 'solo lee',
  writesOnly: 'solo escribe',
  noReadsWrites: 'ni lee ni escribe',
  slotGba: 'slot de GBA',
  slotDs: 'slot de DS',
  slotBoth: 'slot de GBA y slot de DS',

  enable: 'Activar',
  disable: 'Desactivar',
  remove: 'Quitar',
  saveEnabled: 'Guardar la copia activada',
  saveDisabled: 'Guardar la copia desactivada',
  readingName: 'Leyendo {name}',
  writesInPlace: 'modifica el propio archivo',
  offersCopy: 'ofrece una copia modificada',
  inPlaceNote: '(el navegador escribe una copia completa del archivo y luego sustituye el original ' +
    'por ella, así que necesita tanto espacio libre como ocupa la ROM, y con las grandes tarda unos segundos)',

  askingPermission: 'pidiendo permiso para escribir…',
  notWrittenClick: 'No se escribió nada: pulsa «{button}» en esta fila para permitir la escritura.',
  notWrittenDenied: 'No se escribió nada: no se concedió permiso para escribir en la ROM.',
  writing: 'escribiendo…',
  notWrittenChanged: 'No se escribió nada: la ROM cambió desde que se leyó.',
  notWrittenFailed: 'No se escribió nada: el navegador no pudo escribir el archivo ({reason}) y lo ' +
    'dejó tal como estaba.',
  enabledInPlace: 'Firma activada directamente en el archivo, en {where}.',
  disabledInPlace: 'Desactivada directamente en el archivo, en {where}.',
  writtenButEnabled: 'Se escribió, pero al volver a leer el archivo aparece activado.',
  writtenButDisabled: 'Se escribió, pero al volver a leer el archivo aparece desactivado.',
  writtenButNeither: 'Se escribió, pero al volver a leer el archivo no hay firma DLDI, ni activada ni desactivada.',
  writtenButError: 'Se escribió, pero el archivo ya no se puede leer.',
  makingCopy: 'creando la copia…',
  noCopyChanged: 'No se creó ninguna copia: la ROM cambió desde que se leyó.',
  noCopyUnreadable: 'No se creó ninguna copia: no se pudo leer el archivo (puede que se haya movido o ' +
    'cambiado, o que ya no haya permiso para acceder a él); vuelve a elegirlo.',
  offeredEnabled: 'Se ofreció la descarga de una copia activada de {name}; el archivo elegido sigue ' +
    'desactivado. Usa el enlace para volver a guardarla.',
  offeredDisabled: 'Se ofreció la descarga de una copia desactivada de {name}; el archivo elegido sigue ' +
    'activado. Usa el enlace para volver a guardarla.',
  readyEnabledFolder: 'La copia activada de {name} está lista: guárdala desde su enlace o con ' +
    '«{saveAll}»; el archivo elegido sigue desactivado.',
  readyDisabledFolder: 'La copia desactivada de {name} está lista: guárdala desde su enlace o con ' +
    '«{saveAll}»; el archivo elegido sigue activado.',
  waitingTurn: 'esperando su turno…',
  savedEnabled: 'La copia activada se guardó en {folder}.',
  savedEnabledAs: 'La copia activada se guardó en {folder} como {saved}, porque {name} ya existía allí.',
  savedDisabled: 'La copia desactivada se guardó en {folder}.',
  savedDisabledAs: 'La copia desactivada se guardó en {folder} como {saved}, porque {name} ya existía allí.',
  notSaved: 'No se guardó en {folder}: {reason}.',
  tooManyNames: 'la carpeta ya contiene {name} y demasiadas copias numeradas de ese archivo',
  listEmpty: 'La lista está vacía.',
  coreNoWasm: 'Este navegador no es compatible con WebAssembly, que esta página necesita para leer ROMs.',
  coreFailed: 'Este navegador no pudo iniciar el lector de ROMs de la página (su módulo WebAssembly se ' +
    'bloqueó o no se pudo cargar).',
  coreBrowsers: 'Aquí no se pueden elegir ROMs. La página funciona en las versiones actuales de ' +
    'Firefox, Chrome y Edge, y en Safari 14 o posterior en iPhone, iPad y Mac. También puedes usar ' +
    'sigflip desde la línea de comandos.',
  coreRow: 'no leída: este navegador no puede ejecutar el lector de ROMs de la página (consulta la nota ' +
    'de arriba)',
  findingAll: 'buscando todas las firmas activadas…',
  notWrittenUnreadable: 'No se escribió nada: no se pudo leer el archivo (puede que se haya movido o ' +
    'cambiado, o que ya no haya permiso para acceder a él); vuelve a elegirlo.',
  readySeveralFolder: {
    one: 'La copia desactivada de {name} (con {n} firma activada desactivada, en {places}) está lista: guárdala desde su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
    many: 'La copia desactivada de {name} (con las {n} de firmas activadas desactivadas, en {places}) está lista: guárdala desde su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
    other: 'La copia desactivada de {name} (con las {n} firmas activadas desactivadas, en {places}) está lista: guárdala desde su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
  },
  notWrittenTooMany: {
    one: 'No se escribió nada: la ROM tiene más de {n} firma activada; un solo clic cambia como máximo {n}.',
    many: 'No se escribió nada: la ROM tiene más de {n} de firmas activadas; un solo clic cambia como máximo {n}.',
    other: 'No se escribió nada: la ROM tiene más de {n} firmas activadas; un solo clic cambia como máximo {n}.',
  },
  noCopyTooMany: {
    one: 'No se creó ninguna copia: la ROM tiene más de {n} firma activada; un solo clic cambia como máximo {n}.',
    many: 'No se creó ninguna copia: la ROM tiene más de {n} de firmas activadas; un solo clic cambia como máximo {n}.',
    other: 'No se creó ninguna copia: la ROM tiene más de {n} firmas activadas; un solo clic cambia como máximo {n}.',
  },
  zipNone: 'un zip sin ninguna ROM .nds, .dsi o .srl dentro: no hay nada que cambiar',
  zip7z: 'un archivo comprimido 7z: la página solo abre archivos zip; extrae primero la ROM',
  zipRar: 'un archivo comprimido RAR: la página solo abre archivos zip; extrae primero la ROM',
  zipSplit: 'parte de un zip dividido: la página no puede unir las partes; extrae primero la ROM',
  zipCutOff: 'el zip está incompleto: termina antes de los datos a los que apunta su directorio central; vuelve a descargarlo',
  zipCorrupt: 'el zip está dañado: su directorio central no es coherente; vuelve a descargarlo',
  zipEncrypted: 'la ROM del zip está cifrada: la página no puede leerla; extráela primero con su contraseña',
  zipMethod: 'la ROM del zip está comprimida con {method}, un método que la página no puede leer (solo ' +
    'lee archivos sin comprimir o comprimidos con deflate); extráela primero',
  zipMethodNumber: 'la ROM del zip está comprimida con el método número {number}, que la página no ' +
    'puede leer (solo lee archivos sin comprimir o comprimidos con deflate); extráela primero',
  zipNoInflate: 'la ROM del zip está comprimida y no se cargó el descompresor de la página (puede que ' +
    'falte o esté bloqueado uno de los archivos de la página); extrae primero la ROM o vuelve a cargar la página',
  zipCrc: 'la ROM del zip no coincide con su CRC-32, así que el zip está dañado; vuelve a descargarlo',
  zipShort: {
    one: 'la ROM del zip ocupa menos de lo que declara el zip ({n} byte), así que el zip está dañado; vuelve a descargarlo',
    many: 'la ROM del zip ocupa menos de lo que declara el zip ({n} de bytes), así que el zip está dañado; vuelve a descargarlo',
    other: 'la ROM del zip ocupa menos de lo que declara el zip ({n} bytes), así que el zip está dañado; vuelve a descargarlo',
  },
  zipPastSize: {
    one: 'al descomprimirla, la ROM del zip ocupa más de lo que declara el zip ({n} byte); la lectura se detuvo ahí (un zip dañado o una bomba zip)',
    many: 'al descomprimirla, la ROM del zip ocupa más de lo que declara el zip ({n} de bytes); la lectura se detuvo ahí (un zip dañado o una bomba zip)',
    other: 'al descomprimirla, la ROM del zip ocupa más de lo que declara el zip ({n} bytes); la lectura se detuvo ahí (un zip dañado o una bomba zip)',
  },
  zipData: 'los datos comprimidos de la ROM en el zip están dañados; vuelve a descargar el zip',
  noSpace: 'no hay espacio libre suficiente para descomprimir la ROM y crear su copia',
  offersZipCopy: 'ofrece una copia modificada de la ROM del zip; el zip no se modifica',
  rowInZip: '{name} en {zip}',
  noCopyBecause: 'No se creó ninguna copia: {reason}.',
  offeredEnabledZip: 'Se ofreció la descarga de una copia activada de {name}, la ROM dentro de {zip}; el zip no se modificó y la ROM que contiene sigue desactivada. Usa el enlace para volver a guardarla.',
  readyEnabledFolderZip: 'La copia activada de {name}, la ROM dentro de {zip}, está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó y la ROM que contiene sigue desactivada.',
  offeredDisabledZip: 'Se ofreció la descarga de una copia desactivada de {name}, la ROM dentro de {zip}; el zip no se modificó y la ROM que contiene sigue activada. Usa el enlace para volver a guardarla.',
  readyDisabledFolderZip: 'La copia desactivada de {name}, la ROM dentro de {zip}, está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó y la ROM que contiene sigue activada.',
  readySeveralFolderZip: {
    one: 'La copia desactivada de {name}, la ROM dentro de {zip} (con {n} firma activada desactivada, en {places}), está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó y la ROM que contiene sigue activada.',
    many: 'La copia desactivada de {name}, la ROM dentro de {zip} (con las {n} de firmas activadas desactivadas, en {places}), está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó y la ROM que contiene sigue activada.',
    other: 'La copia desactivada de {name}, la ROM dentro de {zip} (con las {n} firmas activadas desactivadas, en {places}), está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó y la ROM que contiene sigue activada.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  ndsDetails: 'Código de juego {code} ({unit}).',
  unitDs: 'DS',
  unitDsiEnhanced: 'mejorado para DSi',
  unitDsiOnly: 'exclusivo de DSi',
  iconOf: 'Icono de {name}',
  notNds: 'No es una ROM de DS: no empieza con una cabecera de DS, así que no hay icono ni título que mostrar.',
  headerCrcBad: 'El CRC de la cabecera no coincide: puede que la cabecera esté dañada.',
  bannerNone: 'Esta ROM no tiene banner: no hay icono ni título que mostrar.',
  bannerPastEnd: 'La cabecera apunta a un banner más allá del final del archivo: no hay icono ni título que mostrar.',
  bannerInHeader: 'La cabecera apunta a un banner dentro de la propia cabecera: no hay icono ni título que mostrar.',
  bannerCutShort: 'El banner está incompleto: es más corto de lo que requiere su versión.',
  bannerUnknown: 'La versión del banner ({version}) es desconocida: no hay icono ni título que mostrar.',
  bannerBad: 'El CRC del banner no coincide: no se muestran su icono ni sus títulos.',
  bannerChineseBad: 'El CRC del título en chino no coincide: no se muestra.',
  bannerKoreanBad: 'El CRC del título en coreano no coincide: no se muestra.',
  bannerAnimatedBad: 'El CRC del icono animado no coincide: se muestra el icono fijo en su lugar.',
  // A cart's driver (patch.js).
  chooseDriver: 'Elegir un driver (.dldi)…',
  readingDriver: 'leyendo el driver…',
  driverChosen: '{file} — {driver}. Necesita {size} en el área DLDI de una ROM.',
  notDriver: '{name} no es un driver DLDI: {reason}.',
  driverNotRead: 'No se pudo leer {name}: puede que se haya movido o cambiado, o que ya no haya permiso para acceder a él; vuelve a elegirlo.',
  driverLarge: 'ocupa más de 16\u00a0MiB, más que cualquier driver',
  driverShort: 'es más corto que una cabecera DLDI',
  driverNoHeader: 'no empieza con una cabecera DLDI',
  driverVersion: 'su versión de DLDI no es la 1',
  driverSectionOrder: 'su sección {section} termina antes de empezar',
  driverSectionOutside: 'su sección {section} se sale de los {size} que declara',
  driverTiny: 'sus datos son más cortos que su propia cabecera',
  driverBssOverlap: 'su sección BSS se solapa con sus datos',
  driverCut: 'el archivo es más corto que los datos del driver',
  putIn: 'Parchear con {driver}',
  putInAll: 'Parchear todas con {driver}',
  patchDisabled: 'Esta ROM no se puede parchear: la firma DLDI en {where} está desactivada; actívala primero.',
  patchUnaligned: 'Esta ROM no se puede parchear: la cabecera DLDI en {where} no está en un offset múltiplo de 4, los únicos en los que la buscan los loaders.',
  patchHeaderCut: 'Esta ROM no se puede parchear: el archivo termina dentro de la cabecera DLDI en {where}.',
  patchNotHeader: 'Esta ROM no se puede parchear: la firma en {where} no inicia una cabecera DLDI de versión 1.',
  patchNoRoom: 'No hay espacio para este driver: necesita {need}, pero el área DLDI de la ROM solo tiene {room}.',
  patchFileEnds: 'No hay espacio para este driver: necesita {need}, pero el archivo termina {left} después de la cabecera DLDI.',
  patchAlready: 'La ROM ya lleva «{driver}»: no se escribió nada.',
  patchedInPlace: 'Parcheada directamente en el archivo, en {where}: ahora la ROM lleva «{driver}».',
  patchedButReads: 'Se escribió en {where}, pero al volver a leer la ROM aparece otra cosa: «{now}».',
  patchWas: 'El driver anterior era «{was}».',
  patchOffered: 'Se ofreció la descarga de una copia de {name} con «{driver}»; {name} no se modificó. Usa el enlace para volver a guardarla.',
  patchOfferedZip: 'Se ofreció la descarga de una copia de {name}, la ROM dentro de {zip}, con «{driver}»; el zip no se modificó. Usa el enlace para volver a guardarla.',
  patchReadyFolder: 'La copia de {name} con «{driver}» está lista: guárdala desde su enlace o con «{saveAll}»; {name} no se modificó.',
  patchReadyFolderZip: 'La copia de {name}, la ROM dentro de {zip}, con «{driver}» está lista: guárdala desde su enlace o con «{saveAll}»; el zip no se modificó.',
  savePatched: 'Guardar la copia parcheada',
  savedPatched: 'La copia con «{driver}» se guardó en {folder}.',
  savedPatchedAs: 'La copia con «{driver}» se guardó en {folder} como {saved}, porque {name} ya existía allí.',
  saveDriver: 'Guardar este driver (.dldi)',
  takingOut: 'extrayendo el driver…',
  takenOut: 'Se ofreció la descarga del driver «{driver}» que lleva {name}, como {file}.',
  takeOutNot: 'No se puede extraer el driver: el área DLDI no contiene un driver válido ({reason}).',
  takeOutCut: 'No se puede extraer el driver: el archivo termina antes que los datos del driver.',
  takeOutChanged: 'No se puede extraer el driver: la ROM cambió desde que se leyó.',
  takeOutUnreadable: 'No se puede extraer el driver: no se pudo leer el archivo (puede que se haya movido o cambiado, o que ya no haya permiso para acceder a él); vuelve a elegirlo.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0GiB)',
  statusEnabledSeveral: {
    one: 'activada: {n} firma DLDI en el offset {places}',
    many: 'activada: {n} de firmas DLDI en los offsets {places}',
    other: 'activada: {n} firmas DLDI en los offsets {places}',
  },
  offeredStillEnabled: 'Se ofreció la descarga de una copia de {name} con la firma DLDI en {where} desactivada, pero la copia sigue activada: la ROM tiene otra firma activada en {next}, y «{disableAll}» las desactiva todas. El archivo elegido no se modificó. Usa el enlace para volver a guardarla.',
  offeredStillEnabledZip: 'Se ofreció la descarga de una copia de {name}, la ROM dentro de {zip}, con la firma DLDI en {where} desactivada, pero la copia sigue activada: la ROM tiene otra firma activada en {next}, y «{disableAll}» las desactiva todas. El zip no se modificó. Usa el enlace para volver a guardarla.',
  disabledOneInPlace: 'Desactivada directamente en el archivo, en {where}, pero el archivo sigue activado: tiene otra firma activada en {next}, y «{disableAll}» las desactiva todas.',
  saveStillEnabled: 'Guardar la copia (sigue activada)',
  discard: 'Descartar la copia',
  discarded: 'Se descartó la copia; {name} no llegó a modificarse.',
  discardedZip: 'Se descartó la copia; ni {zip} ni la ROM que contiene llegaron a modificarse.',
  // Dropped folders, and the lines of zips and folders above the list.
  containersLabel: 'Zips y carpetas',
  containerRoms: {one: '{n} ROM', many: '{n} de ROMs', other: '{n} ROMs'},
  containerZips: {one: '{n} zip', many: '{n} de zips', other: '{n} zips'},
  containerBoth: '{roms} y {zips}',
  containerNone: 'ninguna ROM ni ningún zip',
  containerLeftOut: {
    one: '{found}; se omitió {n} archivo de otro tipo',
    many: '{found}; se omitieron {n} de archivos de otro tipo',
    other: '{found}; se omitieron {n} archivos de otro tipo',
  },
  folderReading: 'leyendo la carpeta…',
  folderUnreadable: 'no se pudo leer la carpeta: puede que se haya movido o que ya no haya permiso para acceder a ella; vuelve a arrastrarla',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Guarda las copias desde el enlace de cada fila, o todas a la vez en un solo zip.',
  saveZip: 'Guardar todas las copias en un solo zip',
  zipFileName: 'copias de sigflip.zip',
  zipMaking: 'reuniendo las copias en un solo zip…',
  zipOffered: {
    one: 'Se ofreció al navegador un solo zip, «{file}», con {n} copia para descargar; usa el enlace para volver a guardarlo.',
    many: 'Se ofreció al navegador un solo zip, «{file}», con {n} de copias para descargar; usa el enlace para volver a guardarlo.',
    other: 'Se ofreció al navegador un solo zip, «{file}», con {n} copias para descargar; usa el enlace para volver a guardarlo.',
  },
  zipRenamed: 'Las copias con el mismo nombre se numeraron dentro del zip: {list}.',
  zipRenamedOne: '{name} como {saved}',
  zipLink: 'Guardar el zip',
  zipNotMade: 'No se creó ningún zip: no se pudo leer la copia de {name} (puede que el archivo elegido se haya movido o cambiado, o que ya no haya permiso para acceder a él); vuelve a elegir el archivo.',
};
