// SPDX-License-Identifier: MIT
// The page in Spanish.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).es = {
  title: 'sigflip: activar o desactivar DLDI',
  manifestDescription: 'Activa o desactiva la firma DLDI de las imágenes homebrew de Nintendo DS, en la propia página.',
  intro: 'Activa o desactiva la firma DLDI de las imágenes homebrew de Nintendo DS y muestra qué ' +
    'controlador lleva cada una. Todo ocurre en esta página: ninguna imagen se envía a ningún sitio.',
  language: 'Idioma',
  imagesHeading: 'Imágenes',
  dropOr: 'Suelta imágenes en cualquier parte de esta página, o bien',
  choose: 'Elegir imágenes',
  open: 'Abrir para escribir',
  allImages: 'Todas las imágenes',
  disableAll: 'Desactivar todas',
  enableAll: 'Activar todas',
  saveAll: 'Guardar todas las copias en una carpeta…',
  clear: 'Vaciar la lista',
  pickedImages: 'Imágenes elegidas',
  licence: 'Licencia MIT',
  offlineOnce: 'funciona sin conexión una vez cargada',

  wayPickDrop: 'Las imágenes abiertas con «{open}» o soltadas aquí se modifican directamente: cambian ' +
    'cuatro bytes del propio archivo. Las elegidas con «{choose}» reciben una copia modificada para ' +
    'guardar con el mismo nombre, y el archivo elegido no se toca.',
  wayPick: 'Las imágenes abiertas con «{open}» se modifican directamente: cambian cuatro bytes del ' +
    'propio archivo. Las elegidas con «{choose}» reciben una copia modificada para guardar con el ' +
    'mismo nombre, y el archivo elegido no se toca.',
  wayDrop: 'Las imágenes soltadas aquí se modifican directamente: cambian cuatro bytes del propio ' +
    'archivo. Las elegidas con «{choose}» reciben una copia modificada para guardar con el mismo ' +
    'nombre, y el archivo elegido no se toca.',
  wayNone: 'Este navegador no puede escribir en tus archivos: cada cambio ofrece una copia modificada ' +
    'para guardar con el mismo nombre, y el archivo elegido no se toca.',
  copiesLink: 'Las copias se guardan con el enlace de cada imagen.',
  copiesLinkFolder: 'Las copias se guardan con el enlace de cada imagen, o todas a la vez en una ' +
    'carpeta que elijas.',
  twoSentences: '{first} {second}',

  queued: 'en espera',
  reading: 'leyendo…',
  statusEnabled: 'activada: firma DLDI en la posición {where}',
  statusDisabled: 'desactivada: marca en la posición {where}',
  emptyFile: 'archivo vacío',
  neither: 'no tiene la firma en ninguna de sus formas: no hay nada que cambiar',
  unreadable: 'no se pudo leer el archivo: se movió, cambió o ya no se permite el acceso; vuelve a elegirlo',
  noMemory: 'no hay memoria suficiente para leer la imagen',
  folder: 'las carpetas no se abren: suelta las imágenes que contiene',
  bytes: {one: '{n} byte', many: '{n} de bytes', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib} MiB)',

  notHeader: 'firma encontrada; lo que sigue no es una cabecera DLDI',
  stub: 'ningún controlador aplicado (el stub predeterminado)',
  driver: 'controlador: {name} ({ioType}), {io}',
  driverSlots: 'controlador: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'lee y escribe',
  readsOnly: 'solo lee',
  writesOnly: 'solo escribe',
  noReadsWrites: 'ni lee ni escribe',
  slotGba: 'ranura GBA',
  slotDs: 'ranura DS',
  slotBoth: 'ranura GBA y ranura DS',

  enable: 'Activar',
  disable: 'Desactivar',
  remove: 'Quitar',
  saveEnabled: 'Guardar la copia activada',
  saveDisabled: 'Guardar la copia desactivada',
  readingName: 'Leyendo {name}',
  writesInPlace: 'modifica el propio archivo',
  offersCopy: 'ofrece una copia modificada',
  inPlaceNote: '(el navegador escribe una copia completa del archivo y la pone en su lugar, así que ' +
    'necesita tanto espacio libre como ocupa la imagen y tarda unos segundos con las grandes)',

  askingPermission: 'pidiendo permiso para escribir…',
  notWrittenClick: 'No se escribió: pulsa «{button}» en esta fila para permitir la escritura.',
  notWrittenDenied: 'No se escribió: no se permitió escribir en la imagen; no se ha escrito nada.',
  writing: 'escribiendo…',
  notWrittenChanged: 'No se escribió: la imagen cambió desde que se leyó; no se ha escrito nada',
  notWrittenFailed: 'No se escribió: no se pudo escribir el archivo ({reason}); el navegador lo deja ' +
    'como estaba',
  enabledInPlace: 'Activada en el propio archivo, en {where}.',
  disabledInPlace: 'Desactivada en el propio archivo, en {where}.',
  writtenButEnabled: 'Escrito, pero ahora el archivo se lee como activado.',
  writtenButDisabled: 'Escrito, pero ahora el archivo se lee como desactivado.',
  writtenButNeither: 'Escrito, pero ahora el archivo no tiene la firma en ninguna de sus formas.',
  writtenButError: 'Escrito, pero ahora el archivo no se puede leer.',
  makingCopy: 'haciendo la copia…',
  noCopyChanged: 'No se hizo la copia: la imagen cambió desde que se leyó; no se ha escrito nada',
  noCopyUnreadable: 'No se hizo la copia: no se pudo leer el archivo: se movió, cambió o ya no se ' +
    'permite el acceso; vuelve a elegirlo',
  offeredEnabled: 'Se ofreció al navegador una copia activada de {name} como descarga; el archivo ' +
    'elegido sigue desactivado. El enlace la vuelve a guardar.',
  offeredDisabled: 'Se ofreció al navegador una copia desactivada de {name} como descarga; el archivo ' +
    'elegido sigue activado. El enlace la vuelve a guardar.',
  readyEnabled: 'La copia activada de {name} está lista: guárdala con su enlace; el archivo elegido ' +
    'sigue desactivado.',
  readyEnabledFolder: 'La copia activada de {name} está lista: guárdala con su enlace o con ' +
    '«{saveAll}»; el archivo elegido sigue desactivado.',
  readyDisabled: 'La copia desactivada de {name} está lista: guárdala con su enlace; el archivo ' +
    'elegido sigue activado.',
  readyDisabledFolder: 'La copia desactivada de {name} está lista: guárdala con su enlace o con ' +
    '«{saveAll}»; el archivo elegido sigue activado.',
  waitingTurn: 'esperando su turno…',
  savedEnabled: 'La copia activada se guardó en {folder}.',
  savedEnabledAs: 'La copia activada se guardó en {folder} como {saved}, porque {name} ya existía allí.',
  savedDisabled: 'La copia desactivada se guardó en {folder}.',
  savedDisabledAs: 'La copia desactivada se guardó en {folder} como {saved}, porque {name} ya existía allí.',
  notSaved: 'No se guardó en {folder}: {reason}.',
  tooManyNames: 'la carpeta ya tiene demasiados archivos llamados {name}',
  listEmpty: 'La lista está vacía.',
  coreNoWasm: 'Este navegador no tiene WebAssembly, que esta página necesita para leer imágenes.',
  coreFailed: 'Este navegador no puso en marcha el lector de imágenes de la página (su WebAssembly se rechazó o no se pudo cargar).',
  coreBrowsers: 'Aquí no se pueden elegir imágenes. La página funciona en las versiones actuales de Firefox, Chrome, Edge y Safari (14 o posterior, en iPhone, iPad y Mac), y sigflip también funciona en la línea de comandos.',
  coreRow: 'no leída: este navegador no puede ejecutar el lector de imágenes de la página (ver la nota de arriba)',
  findingAll: 'buscando todas las firmas activadas…',
  notWrittenChangedSince: 'No se escribió: la imagen cambió desde que se leyó; no se ha escrito nada.',
  notWrittenUnreadable: 'No se escribió: no se pudo leer el archivo: se movió, cambió o ya no se permite el acceso; vuelve a elegirlo',
  readySeveral: {
    many: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace; el archivo elegido sigue activado.',
    one: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace; el archivo elegido sigue activado.',
    other: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace; el archivo elegido sigue activado.',
  },
  readySeveralFolder: {
    many: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
    one: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
    other: 'La copia desactivada de {name} (se desactivaron sus {n} firmas activadas, en {places}) está lista: guárdala con su enlace o con «{saveAll}»; el archivo elegido sigue activado.',
  },
  notWrittenTooMany: {
    many: 'No se escribió: la imagen tiene más de {n} firmas activadas, más de las que cambia un solo clic; no se ha escrito nada.',
    one: 'No se escribió: la imagen tiene más de {n} firmas activadas, más de las que cambia un solo clic; no se ha escrito nada.',
    other: 'No se escribió: la imagen tiene más de {n} firmas activadas, más de las que cambia un solo clic; no se ha escrito nada.',
  },
  zipNone: 'un zip sin ninguna imagen .nds, .dsi o .srl dentro: no hay nada que cambiar',
  zip7z: 'un archivo 7z: la página solo abre zip; extrae primero la imagen',
  zipRar: 'un archivo RAR: la página solo abre zip; extrae primero la imagen',
  zipSplit: 'una parte de un zip dividido: la página no puede unir sus partes; extrae primero la imagen',
  zipCutOff: 'el zip está incompleto: termina antes de lo que indica su directorio; vuelve a descargarlo',
  zipCorrupt: 'el zip está dañado: su directorio no es coherente; vuelve a descargarlo',
  zipEncrypted: 'la imagen está cifrada en el zip: la página no puede leerla; extráela primero con su contraseña',
  zipMethod: 'la imagen está comprimida con {method} en el zip, y la página no puede leerla (solo imágenes sin comprimir o con deflate); extráela primero',
  zipNoInflate: 'la imagen está comprimida con deflate en el zip, y este navegador no puede descomprimirla (no tiene DecompressionStream); extráela primero o usa un navegador más reciente',
  zipCrc: 'la imagen del zip no coincide con su CRC-32: el zip está dañado; vuelve a descargarlo',
  zipShort: {
    many: 'la imagen del zip termina antes de los {n} de bytes que declara el zip: el zip está dañado; vuelve a descargarlo',
    one: 'la imagen del zip termina antes del {n} byte que declara el zip: el zip está dañado; vuelve a descargarlo',
    other: 'la imagen del zip termina antes de los {n} bytes que declara el zip: el zip está dañado; vuelve a descargarlo',
  },
  zipPastSize: {
    many: 'la imagen del zip se descomprime más allá de los {n} de bytes que declara el zip; la lectura se detuvo ahí (un zip dañado o una bomba zip)',
    one: 'la imagen del zip se descomprime más allá del {n} byte que declara el zip; la lectura se detuvo ahí (un zip dañado o una bomba zip)',
    other: 'la imagen del zip se descomprime más allá de los {n} bytes que declara el zip; la lectura se detuvo ahí (un zip dañado o una bomba zip)',
  },
  zipData: 'los datos comprimidos de la imagen en el zip están dañados; vuelve a descargarlo',
  noSpace: 'no hay espacio libre suficiente para descomprimir la imagen y hacer su copia',
  offersZipCopy: 'ofrece una copia modificada de la imagen del zip; el zip no se toca',
  rowInZip: '{name} en {zip}',
  noCopyBecause: 'No se hizo la copia: {reason}',
  offeredEnabledZip: 'Se ofreció al navegador una copia activada de {name}, la imagen dentro de {zip}, como descarga; el zip no se toca y la imagen que contiene sigue desactivada. El enlace la vuelve a guardar.',
  readyEnabledZip: 'La copia activada de {name}, la imagen dentro de {zip}, está lista: guárdala con su enlace; el zip no se toca y la imagen que contiene sigue desactivada.',
  readyEnabledFolderZip: 'La copia activada de {name}, la imagen dentro de {zip}, está lista: guárdala con su enlace o con «{saveAll}»; el zip no se toca y la imagen que contiene sigue desactivada.',
  offeredDisabledZip: 'Se ofreció al navegador una copia desactivada de {name}, la imagen dentro de {zip}, como descarga; el zip no se toca y la imagen que contiene sigue activada. El enlace la vuelve a guardar.',
  readyDisabledZip: 'La copia desactivada de {name}, la imagen dentro de {zip}, está lista: guárdala con su enlace; el zip no se toca y la imagen que contiene sigue activada.',
  readyDisabledFolderZip: 'La copia desactivada de {name}, la imagen dentro de {zip}, está lista: guárdala con su enlace o con «{saveAll}»; el zip no se toca y la imagen que contiene sigue activada.',
  readySeveralZip: {
    many: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace; el zip no se toca y la imagen que contiene sigue activada.',
    one: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace; el zip no se toca y la imagen que contiene sigue activada.',
    other: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace; el zip no se toca y la imagen que contiene sigue activada.',
  },
  readySeveralFolderZip: {
    many: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace o con «{saveAll}»; el zip no se toca y la imagen que contiene sigue activada.',
    one: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace o con «{saveAll}»; el zip no se toca y la imagen que contiene sigue activada.',
    other: 'La copia desactivada de {name}, la imagen dentro de {zip} (se desactivaron sus {n} firmas activadas, en {places}), está lista: guárdala con su enlace o con «{saveAll}»; el zip no se toca y la imagen que contiene sigue activada.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
};
