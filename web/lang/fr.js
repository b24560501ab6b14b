// SPDX-License-Identifier: MIT
// The page in French: a no-break space before : and ; and inside « ».
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).fr = {
  title: 'sigflip\u00a0: activer ou désactiver DLDI',
  manifestDescription: 'Active ou désactive la signature DLDI des images homebrew Nintendo DS, ' +
    'directement dans la page.',
  intro: 'Active ou désactive la signature DLDI des images homebrew Nintendo DS et indique le pilote ' +
    'de chacune. Tout se passe dans cette page\u00a0: aucune image n’est envoyée nulle part.',
  language: 'Langue',
  imagesHeading: 'Images',
  dropOr: 'Déposez des images n’importe où sur cette page, ou',
  choose: 'Choisir des images',
  open: 'Ouvrir en écriture',
  allImages: 'Toutes les images',
  disableAll: 'Tout désactiver',
  enableAll: 'Tout activer',
  saveAll: 'Enregistrer toutes les copies dans un dossier…',
  clear: 'Vider la liste',
  pickedImages: 'Images choisies',
  licence: 'Licence MIT',
  offlineOnce: 'fonctionne hors ligne une fois chargé',

  wayPickDrop: 'Les images ouvertes avec «\u00a0{open}\u00a0» ou déposées ici sont modifiées ' +
    'directement\u00a0: seuls quatre octets du fichier lui-même changent. Pour celles choisies avec ' +
    '«\u00a0{choose}\u00a0», une copie modifiée est proposée, à enregistrer sous le même nom, et le ' +
    'fichier choisi reste intact.',
  wayPick: 'Les images ouvertes avec «\u00a0{open}\u00a0» sont modifiées directement\u00a0: seuls ' +
    'quatre octets du fichier lui-même changent. Pour celles choisies avec «\u00a0{choose}\u00a0», une ' +
    'copie modifiée est proposée, à enregistrer sous le même nom, et le fichier choisi reste intact.',
  wayDrop: 'Les images déposées ici sont modifiées directement\u00a0: seuls quatre octets du fichier ' +
    'lui-même changent. Pour celles choisies avec «\u00a0{choose}\u00a0», une copie modifiée est ' +
    'proposée, à enregistrer sous le même nom, et le fichier choisi reste intact.',
  wayNone: 'Ce navigateur ne peut pas écrire dans vos fichiers\u00a0: chaque bascule propose une copie ' +
    'modifiée, à enregistrer sous le même nom, et le fichier choisi reste intact.',
  copiesLink: 'Les copies s’enregistrent avec le lien de chaque image.',
  copiesLinkFolder: 'Les copies s’enregistrent avec le lien de chaque image, ou toutes à la fois dans ' +
    'un dossier de votre choix.',
  twoSentences: '{first} {second}',

  queued: 'en attente',
  reading: 'lecture…',
  statusEnabled: 'activée\u00a0: signature DLDI à la position {where}',
  statusDisabled: 'désactivée\u00a0: marqueur à la position {where}',
  emptyFile: 'fichier vide',
  neither: 'aucune des deux formes de la signature\u00a0: rien à basculer',
  unreadable: 'le fichier n’a pas pu être lu\u00a0: il a été déplacé, modifié ou n’est plus ' +
    'autorisé\u00a0; choisissez-le à nouveau',
  noMemory: 'pas assez de mémoire pour lire l’image',
  folder: 'les dossiers ne s’ouvrent pas\u00a0: déposez les images qu’ils contiennent',
  bytes: {one: '{n} octet', many: '{n} d’octets', other: '{n} octets'},
  sizeMiB: '{bytes} ({mib} Mio)',

  notHeader: 'signature trouvée\u00a0; ce qui suit n’est pas un en-tête DLDI',
  stub: 'aucun pilote intégré (le stub par défaut)',
  driver: 'pilote\u00a0: {name} ({ioType}), {io}',
  driverSlots: 'pilote\u00a0: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'lecture et écriture',
  readsOnly: 'lecture seule',
  writesOnly: 'écriture seule',
  noReadsWrites: 'ni lecture ni écriture',
  slotGba: 'slot GBA',
  slotDs: 'slot DS',
  slotBoth: 'slot GBA et slot DS',

  enable: 'Activer',
  disable: 'Désactiver',
  remove: 'Retirer',
  saveEnabled: 'Enregistrer la copie activée',
  saveDisabled: 'Enregistrer la copie désactivée',
  readingName: 'Lecture de {name}',
  writesInPlace: 'modifie le fichier directement',
  offersCopy: 'propose une copie modifiée',
  inPlaceNote: '(le navigateur écrit une copie complète du fichier puis la met à sa place\u00a0: il ' +
    'faut donc autant d’espace libre que la taille de l’image, et cela prend quelques secondes pour ' +
    'les grosses)',

  askingPermission: 'demande de l’autorisation d’écrire…',
  notWrittenClick: 'Non écrit\u00a0: cliquez sur «\u00a0{button}\u00a0» sur cette ligne pour ' +
    'autoriser l’écriture.',
  notWrittenDenied: 'Non écrit\u00a0: l’écriture dans l’image n’a pas été autorisée\u00a0; rien n’a ' +
    'été écrit.',
  writing: 'écriture…',
  notWrittenChanged: 'Non écrit\u00a0: l’image a changé depuis sa lecture\u00a0; rien n’a été écrit',
  notWrittenFailed: 'Non écrit\u00a0: le fichier n’a pas pu être écrit ({reason})\u00a0; le navigateur ' +
    'le laisse tel quel',
  enabledInPlace: 'Activée directement dans le fichier, à {where}.',
  disabledInPlace: 'Désactivée directement dans le fichier, à {where}.',
  writtenButEnabled: 'Écrit, mais le fichier se lit maintenant comme activé.',
  writtenButDisabled: 'Écrit, mais le fichier se lit maintenant comme désactivé.',
  writtenButNeither: 'Écrit, mais le fichier ne contient plus aucune des deux formes de la signature.',
  writtenButError: 'Écrit, mais le fichier ne peut plus être lu.',
  makingCopy: 'création de la copie…',
  noCopyChanged: 'Aucune copie créée\u00a0: l’image a changé depuis sa lecture\u00a0; rien n’a été écrit',
  noCopyUnreadable: 'Aucune copie créée\u00a0: le fichier n’a pas pu être lu\u00a0: il a été déplacé, ' +
    'modifié ou n’est plus autorisé\u00a0; choisissez-le à nouveau',
  offeredEnabled: 'Une copie activée de {name} a été proposée au navigateur en téléchargement\u00a0; ' +
    'le fichier choisi est toujours désactivé. Le lien l’enregistre à nouveau.',
  offeredDisabled: 'Une copie désactivée de {name} a été proposée au navigateur en ' +
    'téléchargement\u00a0; le fichier choisi est toujours activé. Le lien l’enregistre à nouveau.',
  readyEnabled: 'Une copie activée de {name} est prête\u00a0: enregistrez-la avec son lien\u00a0; le ' +
    'fichier choisi est toujours désactivé.',
  readyEnabledFolder: 'Une copie activée de {name} est prête\u00a0: enregistrez-la avec son lien ou ' +
    'avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours désactivé.',
  readyDisabled: 'Une copie désactivée de {name} est prête\u00a0: enregistrez-la avec son lien\u00a0; ' +
    'le fichier choisi est toujours activé.',
  readyDisabledFolder: 'Une copie désactivée de {name} est prête\u00a0: enregistrez-la avec son lien ' +
    'ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
  waitingTurn: 'en attente de son tour…',
  savedEnabled: 'La copie activée a été enregistrée dans {folder}.',
  savedEnabledAs: 'La copie activée a été enregistrée dans {folder} sous le nom {saved}, car {name} ' +
    's’y trouvait déjà.',
  savedDisabled: 'La copie désactivée a été enregistrée dans {folder}.',
  savedDisabledAs: 'La copie désactivée a été enregistrée dans {folder} sous le nom {saved}, car ' +
    '{name} s’y trouvait déjà.',
  notSaved: 'Non enregistrée dans {folder}\u00a0: {reason}.',
  tooManyNames: 'le dossier contient déjà trop de fichiers nommés {name}',
  listEmpty: 'La liste est vide.',
  coreNoWasm: 'Ce navigateur n’a pas WebAssembly, dont cette page a besoin pour lire les images.',
  coreFailed: 'Ce navigateur n’a pas lancé le lecteur d’images de la page (son WebAssembly a été refusé ou n’a pas pu être chargé).',
  coreBrowsers: 'Impossible de choisir des images ici. La page fonctionne dans les versions actuelles de Firefox, Chrome, Edge et Safari (14 ou plus récent, sur iPhone, iPad et Mac), et sigflip existe aussi en ligne de commande.',
  coreRow: 'non lue\u00a0: ce navigateur ne peut pas faire fonctionner le lecteur d’images de la page (voir la note ci-dessus)',
  findingAll: 'recherche de toutes les signatures activées…',
  notWrittenChangedSince: 'Non écrit\u00a0: l’image a changé depuis sa lecture\u00a0; rien n’a été écrit.',
  notWrittenUnreadable: 'Non écrit\u00a0: le fichier n’a pas pu être lu\u00a0: il a été déplacé, modifié ou n’est plus autorisé\u00a0; choisissez-le à nouveau',
  readySeveral: {
    many: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien\u00a0; le fichier choisi est toujours activé.',
    one: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien\u00a0; le fichier choisi est toujours activé.',
    other: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien\u00a0; le fichier choisi est toujours activé.',
  },
  readySeveralFolder: {
    many: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
    one: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
    other: 'Une copie désactivée de {name} (ses {n} signatures activées ont toutes été désactivées, à {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
  },
  notWrittenTooMany: {
    many: 'Non écrit\u00a0: l’image contient plus de {n} signatures activées, plus qu’un clic n’en modifie\u00a0; rien n’a été écrit.',
    one: 'Non écrit\u00a0: l’image contient plus de {n} signatures activées, plus qu’un clic n’en modifie\u00a0; rien n’a été écrit.',
    other: 'Non écrit\u00a0: l’image contient plus de {n} signatures activées, plus qu’un clic n’en modifie\u00a0; rien n’a été écrit.',
  },
  zipNone: 'un zip sans aucune image .nds, .dsi ou .srl\u00a0: rien à basculer',
  zip7z: 'une archive 7z\u00a0: la page n’ouvre que les zip\u00a0; extrayez-en d’abord l’image',
  zipRar: 'une archive RAR\u00a0: la page n’ouvre que les zip\u00a0; extrayez-en d’abord l’image',
  zipSplit: 'une partie d’un zip fractionné\u00a0: la page ne peut pas en réunir les parties\u00a0; extrayez d’abord l’image',
  zipCutOff: 'le zip est tronqué\u00a0: il s’arrête avant ce qu’annonce son répertoire\u00a0; téléchargez-le à nouveau',
  zipCorrupt: 'le zip est corrompu\u00a0: son répertoire est incohérent\u00a0; téléchargez-le à nouveau',
  zipEncrypted: 'l’image est chiffrée dans le zip\u00a0: la page ne peut pas la lire\u00a0; extrayez-la d’abord avec son mot de passe',
  zipMethod: 'l’image est compressée en {method} dans le zip, ce que la page ne sait pas lire (seulement les images stockées ou compressées en deflate)\u00a0; extrayez-la d’abord',
  zipNoInflate: 'l’image est compressée en deflate dans le zip, et ce navigateur ne sait pas la décompresser (il n’a pas DecompressionStream)\u00a0; extrayez-la d’abord, ou utilisez un navigateur plus récent',
  zipCrc: 'l’image du zip ne correspond pas à son CRC-32\u00a0: le zip est corrompu\u00a0; téléchargez-le à nouveau',
  zipShort: {
    many: 'l’image du zip s’arrête avant les {n} d’octets annoncés par le zip\u00a0: le zip est corrompu\u00a0; téléchargez-le à nouveau',
    one: 'l’image du zip s’arrête avant l’octet annoncé par le zip ({n} octet)\u00a0: le zip est corrompu\u00a0; téléchargez-le à nouveau',
    other: 'l’image du zip s’arrête avant les {n} octets annoncés par le zip\u00a0: le zip est corrompu\u00a0; téléchargez-le à nouveau',
  },
  zipPastSize: {
    many: 'l’image du zip dépasse à la décompression les {n} d’octets annoncés par le zip\u00a0; la lecture s’est arrêtée là (un zip corrompu ou une bombe zip)',
    one: 'l’image du zip dépasse à la décompression l’octet annoncé par le zip ({n} octet)\u00a0; la lecture s’est arrêtée là (un zip corrompu ou une bombe zip)',
    other: 'l’image du zip dépasse à la décompression les {n} octets annoncés par le zip\u00a0; la lecture s’est arrêtée là (un zip corrompu ou une bombe zip)',
  },
  zipData: 'les données compressées de l’image dans le zip sont corrompues\u00a0; téléchargez-le à nouveau',
  noSpace: 'il n’y a pas assez d’espace libre pour décompresser l’image et en faire la copie',
  offersZipCopy: 'propose une copie modifiée de l’image contenue dans le zip\u00a0; le zip reste intact',
  rowInZip: '{name} dans {zip}',
  noCopyBecause: 'Aucune copie créée\u00a0: {reason}',
  offeredEnabledZip: 'Une copie activée de {name}, l’image contenue dans {zip}, a été proposée au navigateur en téléchargement\u00a0; le zip reste intact et l’image qu’il contient est toujours désactivée. Le lien l’enregistre à nouveau.',
  readyEnabledZip: 'Une copie activée de {name}, l’image contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip reste intact et l’image qu’il contient est toujours désactivée.',
  readyEnabledFolderZip: 'Une copie activée de {name}, l’image contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et l’image qu’il contient est toujours désactivée.',
  offeredDisabledZip: 'Une copie désactivée de {name}, l’image contenue dans {zip}, a été proposée au navigateur en téléchargement\u00a0; le zip reste intact et l’image qu’il contient est toujours activée. Le lien l’enregistre à nouveau.',
  readyDisabledZip: 'Une copie désactivée de {name}, l’image contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
  readyDisabledFolderZip: 'Une copie désactivée de {name}, l’image contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
  readySeveralZip: {
    many: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
    one: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
    other: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
  },
  readySeveralFolderZip: {
    many: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
    one: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
    other: 'Une copie désactivée de {name}, l’image contenue dans {zip} (ses {n} signatures activées ont toutes été désactivées, à {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et l’image qu’il contient est toujours activée.',
  },
  announce: '{name}\u00a0: {text}',
  statusDriver: '{status}\u00a0; {driver}',
  // A cart's driver (patch.js).
  chooseDriver: 'Choisir un pilote (.dldi)…',
  readingDriver: 'lecture du pilote…',
  driverChosen: '{file}\u00a0: {driver}\u00a0; il lui faut {size} dans la zone DLDI d’une image.',
  notDriver: '{name} n’est pas un pilote DLDI\u00a0: {reason}.',
  driverUnreadable: 'le fichier n’a pas pu être lu',
  driverLarge: 'il est plus gros que n’importe quel pilote (16\u00a0Mio)',
  driverShort: 'il est plus court qu’un en-tête DLDI',
  driverNoHeader: 'il ne commence pas par un en-tête DLDI',
  driverVersion: 'sa version DLDI n’est pas 1',
  driverSectionOrder: 'sa section {section} se termine avant de commencer',
  driverSectionOutside: 'sa section {section} sort de ses {size}',
  driverTiny: 'ses données sont plus courtes que son propre en-tête',
  driverBssOverlap: 'sa section BSS chevauche ses données',
  driverCut: 'le fichier est plus court que les données du pilote',
  putIn: 'Intégrer {driver}',
  putInAll: 'Intégrer {driver} partout',
  patchDisabled: 'Impossible d’intégrer un pilote\u00a0: la signature DLDI à {where} est désactivée\u00a0; activez-la d’abord.',
  patchUnaligned: 'Impossible d’intégrer un pilote\u00a0: l’en-tête DLDI à {where} n’est pas sur un multiple de 4, là où les loaders cherchent.',
  patchHeaderCut: 'Impossible d’intégrer un pilote\u00a0: le fichier se termine au milieu de l’en-tête DLDI à {where}.',
  patchNotHeader: 'Impossible d’intégrer un pilote\u00a0: la signature à {where} ne commence pas un en-tête DLDI de version 1.',
  patchNoRoom: 'Pas assez de place pour ce pilote\u00a0: il lui faut {need} et la zone DLDI de l’image n’a de place que pour {room}.',
  patchFileEnds: 'Pas assez de place pour ce pilote\u00a0: il lui faut {need} et le fichier se termine {left} après l’en-tête DLDI.',
  patchAlready: 'L’image contient déjà «\u00a0{driver}\u00a0»\u00a0: rien n’a été écrit.',
  patchedInPlace: 'Intégré sur place à {where}\u00a0: l’image contient maintenant «\u00a0{driver}\u00a0».',
  patchedButReads: 'Écrit à {where}, mais l’image se lit maintenant ainsi\u00a0: {now}',
  patchWas: 'Il remplace «\u00a0{was}\u00a0».',
  patchOffered: 'Une copie de {name} avec «\u00a0{driver}\u00a0» a été proposée au navigateur en téléchargement\u00a0; {name} lui-même n’est pas modifié. Le lien l’enregistre à nouveau.',
  patchOfferedZip: 'Une copie de {name}, l’image dans {zip}, avec «\u00a0{driver}\u00a0» a été proposée au navigateur en téléchargement\u00a0; le zip n’est pas modifié. Le lien l’enregistre à nouveau.',
  patchReady: 'Une copie de {name} avec «\u00a0{driver}\u00a0» est prête\u00a0: enregistrez-la avec son lien\u00a0; {name} lui-même n’est pas modifié.',
  patchReadyFolder: 'Une copie de {name} avec «\u00a0{driver}\u00a0» est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; {name} lui-même n’est pas modifié.',
  patchReadyZip: 'Une copie de {name}, l’image dans {zip}, avec «\u00a0{driver}\u00a0» est prête\u00a0: enregistrez-la avec son lien\u00a0; le zip n’est pas modifié.',
  patchReadyFolderZip: 'Une copie de {name}, l’image dans {zip}, avec «\u00a0{driver}\u00a0» est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip n’est pas modifié.',
  savePatched: 'Enregistrer la copie avec le pilote',
  savedPatched: 'La copie avec «\u00a0{driver}\u00a0» a été enregistrée dans {folder}.',
  savedPatchedAs: 'La copie avec «\u00a0{driver}\u00a0» a été enregistrée dans {folder} sous le nom {saved}, car {name} s’y trouvait déjà.',
  saveDriver: 'Enregistrer ce pilote (.dldi)',
  takingOut: 'extraction du pilote…',
  takenOut: 'Le pilote «\u00a0{driver}\u00a0» que contient {name} a été proposé au navigateur en téléchargement, sous le nom {file}.',
  takeOutNot: 'Impossible d’extraire le pilote\u00a0: la zone DLDI ne se lit pas comme un pilote\u00a0: {reason}.',
  takeOutCut: 'Impossible d’extraire le pilote\u00a0: le fichier se termine avant la fin des données du pilote.',
  takeOutChanged: 'Impossible d’extraire le pilote\u00a0: l’image a changé depuis sa lecture.',
  takeOutUnreadable: 'Impossible d’extraire le pilote\u00a0: le fichier n’a pas pu être lu\u00a0: il a été déplacé, modifié ou n’est plus autorisé\u00a0; choisissez-le à nouveau.',
};
