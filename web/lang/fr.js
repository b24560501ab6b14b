// SPDX-License-Identifier: MIT
// The page in French: a no-break space before : and ; and inside « ».
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).fr = {
  title: 'sigflip\u00a0: activer ou désactiver le DLDI',
  manifestDescription: 'Active ou désactive la signature DLDI des ROM homebrew pour Nintendo DS et les ' +
    'patche avec un pilote DLDI, directement dans votre navigateur.',
  intro: 'Active ou désactive la signature DLDI des ROM homebrew pour Nintendo DS, indique le pilote ' +
    'que contient chacune, les patche avec un pilote DLDI et en extrait le pilote. Tout se passe sur ' +
    'cette page\u00a0: aucune ROM n’est envoyée nulle part.',
  language: 'Langue',
  imagesHeading: 'ROM',
  dropOr: 'Déposez des ROM n’importe où sur cette page, ou',
  choose: 'Choisir des ROM',
  open: 'Ouvrir en écriture',
  allImages: 'Toutes les ROM',
  disableAll: 'Tout désactiver',
  enableAll: 'Tout activer',
  saveAll: 'Enregistrer toutes les copies dans un dossier…',
  clear: 'Vider la liste',
  pickedImages: 'ROM de la liste',
  licence: 'Licence MIT',
  offlineOnce: 'fonctionne hors ligne une fois la page chargée',
  offlineInsecure: 'fonctionne tant que la page est ouverte\u00a0; servie en simple http, elle ne peut ni ' +
    'être conservée hors ligne ni écrire dans vos fichiers\u00a0: servez-la en https, ou ouvrez-la à ' +
    'l’adresse localhost sur l’ordinateur qui la sert',
  offlineNoWorker: 'fonctionne tant que la page est ouverte\u00a0; ce navigateur ne la conserve pas hors ligne',
  offlineFile: 'page ouverte en tant que fichier\u00a0: fonctionne sans réseau tant que ses fichiers sont conservés',

  wayPickDrop: 'Les ROM ouvertes avec «\u00a0{open}\u00a0» ou déposées ici sont modifiées ' +
    'directement\u00a0: activer ou désactiver ne change que les quatre octets de chaque signature, et ' +
    'patcher ne change que la zone DLDI de la ROM. Pour celles choisies avec «\u00a0{choose}\u00a0», ' +
    'une copie est proposée, à enregistrer sous le même nom, et le fichier choisi reste intact.',
  wayPick: 'Les ROM ouvertes avec «\u00a0{open}\u00a0» sont modifiées directement\u00a0: activer ou ' +
    'désactiver ne change que les quatre octets de chaque signature, et patcher ne change que la zone ' +
    'DLDI de la ROM. Pour celles choisies avec «\u00a0{choose}\u00a0», une copie est proposée, à ' +
    'enregistrer sous le même nom, et le fichier choisi reste intact.',
  wayDrop: 'Les ROM déposées ici sont modifiées directement\u00a0: activer ou désactiver ne change que ' +
    'les quatre octets de chaque signature, et patcher ne change que la zone DLDI de la ROM. Pour celles ' +
    'choisies avec «\u00a0{choose}\u00a0», une copie est proposée, à enregistrer sous le même nom, et le ' +
    'fichier choisi reste intact.',
  wayNone: 'La page ne peut pas écrire dans vos fichiers ici\u00a0: activer, désactiver ou patcher crée ' +
    'une copie, à enregistrer sous le même nom, et le fichier choisi reste intact.',
  copiesLinkFolder: 'Enregistrez les copies via le lien de chaque ligne, ou toutes à la fois dans un ' +
    'dossier de votre choix.',
  twoSentences: '{first} {second}',

  queued: 'en attente',
  reading: 'lecture…',
  statusEnabled: 'activée\u00a0: signature DLDI à l’offset {where}',
  statusDisabled: 'désactivée\u00a0: signature DLDI à l’offset {where}',
  emptyFile: 'fichier vide',
  neither: 'aucune signature DLDI, ni activée ni désactivée\u00a0: rien à modifier',
  unreadable: 'le fichier n’a pas pu être lu (il a peut-être été déplacé ou modifié, ou l’accès ' +
    'retiré)\u00a0; choisissez-le à nouveau',
  noMemory: 'pas assez de mémoire pour lire la ROM',
  bytes: {one: '{n}\u00a0octet', many: '{n}\u00a0octets', other: '{n}\u00a0octets'},
  sizeMiB: '{bytes} ({mib}\u00a0Mio)',

  notHeader: 'signature trouvée, mais elle n’est pas le début d’un en-tête DLDI',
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
  inPlaceNote: '(le navigateur écrit une copie complète du fichier puis remplace l’original par ' +
    'celle-ci\u00a0: il faut donc autant d’espace libre que la ROM en occupe, et cela prend quelques ' +
    'secondes pour les plus grosses)',
  askingPermission: 'demande d’autorisation d’écriture…',
  notWrittenClick: 'Rien n’a été écrit\u00a0: cliquez sur «\u00a0{button}\u00a0» dans cette ligne pour ' +
    'autoriser l’écriture.',
  notWrittenDenied: 'Rien n’a été écrit\u00a0: l’écriture dans la ROM n’a pas été autorisée.',
  writing: 'écriture…',
  notWrittenChanged: 'Rien n’a été écrit\u00a0: la ROM a changé depuis sa lecture.',
  notWrittenFailed: 'Rien n’a été écrit\u00a0: le navigateur n’a pas pu écrire le fichier ({reason}) et ' +
    'l’a laissé tel quel.',
  enabledInPlace: 'Signature activée directement dans le fichier, à l’offset {where}.',
  disabledInPlace: 'Désactivation effectuée directement dans le fichier, à {where}.',
  writtenButEnabled: 'Écriture effectuée, mais à la relecture le fichier est activé.',
  writtenButDisabled: 'Écriture effectuée, mais à la relecture le fichier est désactivé.',
  writtenButNeither: 'Écriture effectuée, mais à la relecture le fichier ne contient aucune signature DLDI, ni activée ni désactivée.',
  writtenButError: 'Écriture effectuée, mais le fichier ne peut plus être lu.',
  makingCopy: 'création de la copie…',
  noCopyChanged: 'Aucune copie créée\u00a0: la ROM a changé depuis sa lecture.',
  noCopyUnreadable: 'Aucune copie créée\u00a0: le fichier n’a pas pu être lu (il a peut-être été déplacé ' +
    'ou modifié, ou l’accès retiré)\u00a0; choisissez-le à nouveau.',
  offeredEnabled: 'Une copie activée de {name} a été transmise au navigateur pour téléchargement\u00a0; ' +
    'le fichier choisi est toujours désactivé. Utilisez le lien pour l’enregistrer à nouveau.',
  offeredDisabled: 'Une copie désactivée de {name} a été transmise au navigateur pour téléchargement\u00a0; ' +
    'le fichier choisi est toujours activé. Utilisez le lien pour l’enregistrer à nouveau.',
  readyEnabledFolder: 'Une copie activée de {name} est prête\u00a0: enregistrez-la avec son lien ou ' +
    'avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours désactivé.',
  readyDisabledFolder: 'Une copie désactivée de {name} est prête\u00a0: enregistrez-la avec son lien ' +
    'ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
  waitingTurn: 'en attente de son tour…',
  savedEnabled: 'La copie activée a été enregistrée dans {folder}.',
  savedEnabledAs: 'La copie activée a été enregistrée dans {folder} sous le nom {saved}, car {name} ' +
    's’y trouvait déjà.',
  savedDisabled: 'La copie désactivée a été enregistrée dans {folder}.',
  savedDisabledAs: 'La copie désactivée a été enregistrée dans {folder} sous le nom {saved}, car ' +
    '{name} s’y trouvait déjà.',
  notSaved: 'Copie non enregistrée dans {folder}\u00a0: {reason}.',
  tooManyNames: 'le dossier contient déjà {name} et trop de copies numérotées de ce fichier',
  listEmpty: 'La liste est vide.',
  coreNoWasm: 'Ce navigateur ne prend pas en charge WebAssembly, dont cette page a besoin pour lire ' +
    'les ROM.',
  coreFailed: 'Ce navigateur n’a pas pu démarrer le module de la page qui lit les ROM (son code ' +
    'WebAssembly a été bloqué ou n’a pas pu être chargé).',
  coreBrowsers: 'Impossible de choisir des ROM ici. La page fonctionne dans les versions actuelles de ' +
    'Firefox, Chrome et Edge, et dans Safari 14 ou ultérieur sur iPhone, iPad et Mac. Sinon, utilisez ' +
    'sigflip en ligne de commande.',
  coreRow: 'non lue\u00a0: ce navigateur ne peut pas faire fonctionner le module de la page qui lit les ' +
    'ROM (voir la note ci-dessus)',
  findingAll: 'recherche de toutes les signatures activées…',
  notWrittenUnreadable: 'Rien n’a été écrit\u00a0: le fichier n’a pas pu être lu (il a peut-être été ' +
    'déplacé ou modifié, ou l’accès retiré)\u00a0; choisissez-le à nouveau.',
  readySeveralFolder: {
    many: 'Une copie désactivée de {name} (ses {n}\u00a0signatures activées ont toutes été désactivées, aux offsets {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
    one: 'Une copie désactivée de {name} ({n}\u00a0signature activée a été désactivée, à l’offset {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
    other: 'Une copie désactivée de {name} (ses {n}\u00a0signatures activées ont toutes été désactivées, aux offsets {places}) est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le fichier choisi est toujours activé.',
  },
  notWrittenTooMany: {
    many: 'Rien n’a été écrit\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
    one: 'Rien n’a été écrit\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
    other: 'Rien n’a été écrit\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
  },
  noCopyTooMany: {
    many: 'Aucune copie créée\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
    one: 'Aucune copie créée\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
    other: 'Aucune copie créée\u00a0: la ROM contient plus de signatures activées qu’un seul clic ne peut en modifier (au plus {n}).',
  },
  zipNone: 'un zip sans aucune ROM .nds, .dsi ou .srl\u00a0: rien à modifier',
  zip7z: 'une archive 7z\u00a0: la page n’ouvre que les zips\u00a0; extrayez-en d’abord la ROM',
  zipRar: 'une archive RAR\u00a0: la page n’ouvre que les zips\u00a0; extrayez-en d’abord la ROM',
  zipSplit: 'une partie d’un zip multivolume\u00a0: la page ne peut pas en réunir les parties\u00a0; ' +
    'extrayez d’abord la ROM',
  zipCutOff: 'le zip est tronqué\u00a0: il s’arrête avant les données qu’indique son répertoire ' +
    'central\u00a0; téléchargez-le à nouveau',
  zipCorrupt: 'le zip est corrompu\u00a0: son répertoire central est incohérent\u00a0; téléchargez-le à ' +
    'nouveau',
  zipEncrypted: 'la ROM du zip est chiffrée\u00a0: la page ne peut pas la lire\u00a0; extrayez-la ' +
    'd’abord avec son mot de passe',
  zipMethod: 'la ROM du zip est compressée en {method}, une méthode que la page ne sait pas lire ' +
    '(elle ne lit que les fichiers non compressés ou compressés en deflate)\u00a0; extrayez-la d’abord',
  zipMethodNumber: 'la ROM du zip est compressée avec la méthode n°\u00a0{number}, une méthode que la ' +
    'page ne sait pas lire (elle ne lit que les fichiers non compressés ou compressés en deflate)\u00a0; ' +
    'extrayez-la d’abord',
  zipNoInflate: 'la ROM du zip est compressée, et le décompresseur de la page n’a pas pu être ' +
    'chargé (un des fichiers de la page manque peut-être ou est bloqué)\u00a0; extrayez d’abord la ROM, ou ' +
    'rechargez la page',
  zipCrc: 'la ROM du zip ne correspond pas à son CRC-32, le zip est donc corrompu\u00a0; ' +
    'téléchargez-le à nouveau',
  zipShort: {
    many: 'la ROM est plus courte que la taille déclarée dans le zip ({n}\u00a0octets), le zip est donc corrompu\u00a0; téléchargez-le à nouveau',
    one: 'la ROM est plus courte que la taille déclarée dans le zip ({n}\u00a0octet), le zip est donc corrompu\u00a0; téléchargez-le à nouveau',
    other: 'la ROM est plus courte que la taille déclarée dans le zip ({n}\u00a0octets), le zip est donc corrompu\u00a0; téléchargez-le à nouveau',
  },
  zipPastSize: {
    many: 'à la décompression, la ROM dépasse la taille déclarée dans le zip ({n}\u00a0octets)\u00a0; la lecture s’est arrêtée là (zip corrompu ou bombe zip)',
    one: 'à la décompression, la ROM dépasse la taille déclarée dans le zip ({n}\u00a0octet)\u00a0; la lecture s’est arrêtée là (zip corrompu ou bombe zip)',
    other: 'à la décompression, la ROM dépasse la taille déclarée dans le zip ({n}\u00a0octets)\u00a0; la lecture s’est arrêtée là (zip corrompu ou bombe zip)',
  },
  zipData: 'les données compressées de la ROM dans le zip sont corrompues\u00a0; téléchargez à nouveau ' +
    'le zip',
  noSpace: 'il n’y a pas assez d’espace libre pour décompresser la ROM et en faire la copie',
  offersZipCopy: 'propose une copie modifiée de la ROM contenue dans le zip\u00a0; le zip reste intact',
  rowInZip: '{name} dans {zip}',
  noCopyBecause: 'Aucune copie créée\u00a0: {reason}.',
  offeredEnabledZip: 'Une copie activée de {name}, la ROM contenue dans {zip}, a été transmise au navigateur pour téléchargement\u00a0; le zip reste intact et la ROM qu’il contient est toujours désactivée. Utilisez le lien pour l’enregistrer à nouveau.',
  readyEnabledFolderZip: 'Une copie activée de {name}, la ROM contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et la ROM qu’il contient est toujours désactivée.',
  offeredDisabledZip: 'Une copie désactivée de {name}, la ROM contenue dans {zip}, a été transmise au navigateur pour téléchargement\u00a0; le zip reste intact et la ROM qu’il contient est toujours activée. Utilisez le lien pour l’enregistrer à nouveau.',
  readyDisabledFolderZip: 'Une copie désactivée de {name}, la ROM contenue dans {zip}, est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et la ROM qu’il contient est toujours activée.',
  readySeveralFolderZip: {
    many: 'Une copie désactivée de {name}, la ROM contenue dans {zip} (ses {n}\u00a0signatures activées ont toutes été désactivées, aux offsets {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et la ROM qu’il contient est toujours activée.',
    one: 'Une copie désactivée de {name}, la ROM contenue dans {zip} ({n}\u00a0signature activée a été désactivée, à l’offset {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et la ROM qu’il contient est toujours activée.',
    other: 'Une copie désactivée de {name}, la ROM contenue dans {zip} (ses {n}\u00a0signatures activées ont toutes été désactivées, aux offsets {places}), est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact et la ROM qu’il contient est toujours activée.',
  },
  announce: '{name}\u00a0: {text}',
  statusDriver: '{status}\u00a0; {driver}',
  ndsDetails: 'Code du jeu {code} ({unit}).',
  unitDs: 'DS',
  unitDsiEnhanced: 'amélioré pour DSi',
  unitDsiOnly: 'DSi uniquement',
  iconOf: 'Icône de {name}',
  notNds: 'Ce n’est pas une ROM DS\u00a0: elle ne commence pas par un en-tête DS, il n’y a donc ni icône ni titre à afficher.',
  headerCrcBad: 'Le CRC de l’en-tête ne correspond pas\u00a0: l’en-tête est peut-être endommagé.',
  bannerNone: 'Cette ROM n’a pas de bannière\u00a0: ni icône ni titre à afficher.',
  bannerPastEnd: 'L’en-tête indique une bannière au-delà de la fin du fichier\u00a0: ni icône ni titre à afficher.',
  bannerInHeader: 'L’en-tête indique une bannière à l’intérieur de l’en-tête lui-même\u00a0: ni icône ni titre à afficher.',
  bannerCutShort: 'La bannière est tronquée\u00a0: elle est plus courte que ne l’exige sa version.',
  bannerUnknown: 'La version de la bannière ({version}) est inconnue\u00a0: ni icône ni titre à afficher.',
  bannerBad: 'Le CRC de la bannière ne correspond pas\u00a0: son icône et ses titres ne sont pas affichés.',
  bannerChineseBad: 'Le CRC du titre chinois ne correspond pas\u00a0: il n’est pas affiché.',
  bannerKoreanBad: 'Le CRC du titre coréen ne correspond pas\u00a0: il n’est pas affiché.',
  bannerAnimatedBad: 'Le CRC de l’icône animée ne correspond pas\u00a0: l’icône fixe est affichée à la place.',
  // A cart's driver (patch.js).
  chooseDriver: 'Choisir un pilote (.dldi)…',
  readingDriver: 'lecture du pilote…',
  driverChosen: '{file} — {driver}. Il lui faut {size} dans la zone DLDI d’une ROM.',
  notDriver: '{name} n’est pas un pilote DLDI\u00a0: {reason}.',
  driverNotRead: 'Impossible de lire {name}\u00a0: le fichier a peut-être été déplacé ou modifié, ou l’accès retiré\u00a0; choisissez-le à nouveau.',
  driverLarge: 'il dépasse 16\u00a0Mio, plus que n’importe quel pilote',
  driverShort: 'il est plus court qu’un en-tête DLDI',
  driverNoHeader: 'il ne commence pas par un en-tête DLDI',
  driverVersion: 'sa version DLDI n’est pas 1',
  driverSectionOrder: 'sa section {section} se termine avant de commencer',
  driverSectionOutside: 'sa section {section} déborde de la taille qu’il déclare ({size})',
  driverTiny: 'ses données sont plus courtes que son propre en-tête',
  driverBssOverlap: 'sa section BSS chevauche ses données',
  driverCut: 'le fichier est plus court que les données du pilote',
  putIn: 'Patcher avec {driver}',
  putInAll: 'Patcher toutes les ROM avec {driver}',
  patchDisabled: 'Impossible de patcher cette ROM\u00a0: la signature DLDI à l’offset {where} est désactivée\u00a0; activez-la d’abord.',
  patchUnaligned: 'Impossible de patcher cette ROM\u00a0: l’en-tête DLDI à l’offset {where} n’est pas aligné sur 4\u00a0octets, alors que les loaders ne le cherchent qu’à des offsets multiples de 4.',
  patchHeaderCut: 'Impossible de patcher cette ROM\u00a0: le fichier se termine au milieu de l’en-tête DLDI à l’offset {where}.',
  patchNotHeader: 'Impossible de patcher cette ROM\u00a0: la signature à l’offset {where} n’est pas le début d’un en-tête DLDI de version 1.',
  driverNoName: 'son nom est vide',
  driverLongName: 'son nom occupe les 48\u00a0octets et ne se termine pas par un octet nul',
  driverNameNotAscii: 'son nom ne contient pas que des caractères ASCII imprimables',
  driverIoType: 'son type d’E/S ne se compose pas de quatre caractères ASCII imprimables',
  driverSpanLarge: 'avec sa section BSS, il dépasse 16\u00a0Mio, plus que n’importe quel pilote',
  driverSecondSignature: 'il contient une deuxième signature DLDI, à l’offset {where}',
  patchNoRoom: 'Pas assez de place pour ce pilote\u00a0: il lui faut {need} alors que la zone DLDI de la ROM n’a de place que pour {room}.',
  patchFileEnds: 'Pas assez de place pour ce pilote\u00a0: il lui faut {need} alors que le fichier se termine {left} après l’en-tête DLDI.',
  patchSecondSignature: 'Impossible de patcher cette ROM\u00a0: avec ce pilote, sa zone DLDI contiendrait une deuxième signature DLDI, à l’offset {where}.',
  patchAlready: 'La ROM contient déjà «\u00a0{driver}\u00a0»\u00a0: rien n’a été écrit.',
  patchedInPlace: 'ROM patchée directement dans le fichier, à l’offset {where}\u00a0: elle contient maintenant «\u00a0{driver}\u00a0».',
  patchedButReads: 'Écriture effectuée à l’offset {where}, mais la relecture de la ROM montre autre chose\u00a0: «\u00a0{now}\u00a0».',
  patchWas: 'Le pilote précédent était «\u00a0{was}\u00a0».',
  patchOffered: 'Une copie de {name} patchée avec «\u00a0{driver}\u00a0» a été transmise au navigateur pour téléchargement\u00a0; {name} lui-même n’est pas modifié. Utilisez le lien pour l’enregistrer à nouveau.',
  patchOfferedZip: 'Une copie de {name}, la ROM contenue dans {zip}, patchée avec «\u00a0{driver}\u00a0», a été transmise au navigateur pour téléchargement\u00a0; le zip reste intact. Utilisez le lien pour l’enregistrer à nouveau.',
  patchReadyFolder: 'Une copie de {name} patchée avec «\u00a0{driver}\u00a0» est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; {name} lui-même n’est pas modifié.',
  patchReadyFolderZip: 'Une copie de {name}, la ROM contenue dans {zip}, patchée avec «\u00a0{driver}\u00a0», est prête\u00a0: enregistrez-la avec son lien ou avec «\u00a0{saveAll}\u00a0»\u00a0; le zip reste intact.',
  savePatched: 'Enregistrer la copie patchée',
  savedPatched: 'La copie patchée avec «\u00a0{driver}\u00a0» a été enregistrée dans {folder}.',
  savedPatchedAs: 'La copie patchée avec «\u00a0{driver}\u00a0» a été enregistrée dans {folder} sous le nom {saved}, car {name} s’y trouvait déjà.',
  saveDriver: 'Enregistrer ce pilote (.dldi)',
  takingOut: 'extraction du pilote…',
  takenOut: 'Le pilote «\u00a0{driver}\u00a0» que contient {name} a été transmis au navigateur pour téléchargement, sous le nom {file}.',
  takeOutNot: 'Impossible d’extraire le pilote\u00a0: la zone DLDI ne contient pas de pilote valide ({reason}).',
  takeOutCut: 'Impossible d’extraire le pilote\u00a0: le fichier se termine avant la fin des données du pilote.',
  takeOutChanged: 'Impossible d’extraire le pilote\u00a0: la ROM a changé depuis sa lecture.',
  takeOutUnreadable: 'Impossible d’extraire le pilote\u00a0: le fichier n’a pas pu être lu (il a peut-être été déplacé ou modifié, ou l’accès retiré)\u00a0; choisissez-le à nouveau.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0Gio)',
  statusEnabledSeveral: {
    many: 'activée\u00a0: {n}\u00a0signatures DLDI, aux offsets {places}',
    one: 'activée\u00a0: {n}\u00a0signature DLDI, à l’offset {places}',
    other: 'activée\u00a0: {n}\u00a0signatures DLDI, aux offsets {places}',
  },
  offeredStillEnabled: 'Une copie de {name}, avec la signature DLDI à l’offset {where} désactivée, a été transmise au navigateur pour téléchargement, mais cette copie est toujours activée\u00a0: la ROM contient une autre signature activée, à l’offset {next}, et «\u00a0{disableAll}\u00a0» les désactive toutes. Le fichier choisi reste intact. Utilisez le lien pour l’enregistrer à nouveau.',
  offeredStillEnabledZip: 'Une copie de {name}, la ROM contenue dans {zip}, avec la signature DLDI à l’offset {where} désactivée, a été transmise au navigateur pour téléchargement, mais cette copie est toujours activée\u00a0: la ROM contient une autre signature activée, à l’offset {next}, et «\u00a0{disableAll}\u00a0» les désactive toutes. Le zip reste intact. Utilisez le lien pour l’enregistrer à nouveau.',
  disabledOneInPlace: 'Signature désactivée directement dans le fichier, à l’offset {where}, mais le fichier est toujours activé\u00a0: il contient une autre signature activée, à l’offset {next}, et «\u00a0{disableAll}\u00a0» les désactive toutes.',
  saveStillEnabled: 'Enregistrer la copie (toujours activée)',
  discard: 'Abandonner la copie',
  discarded: 'La copie a été abandonnée\u00a0; {name} lui-même n’a jamais été modifié.',
  discardedZip: 'La copie a été abandonnée\u00a0; {zip} et la ROM qu’il contient n’ont jamais été modifiés.',
  // Dropped folders, and the lines of zips and folders above the list.
  containersLabel: 'Zips et dossiers',
  containerRoms: {one: '{n}\u00a0ROM', many: '{n}\u00a0ROM', other: '{n}\u00a0ROM'},
  containerZips: {one: '{n}\u00a0zip', many: '{n}\u00a0zips', other: '{n}\u00a0zips'},
  containerBoth: '{roms} et {zips}',
  containerNone: 'ni ROM ni zip',
  containerLeftOut: {
    many: '{found}\u00a0; {n}\u00a0autres fichiers ignorés',
    one: '{found}\u00a0; {n}\u00a0autre fichier ignoré',
    other: '{found}\u00a0; {n}\u00a0autres fichiers ignorés',
  },
  folderReading: 'lecture du dossier…',
  folderUnreadable: 'le dossier n’a pas pu être lu\u00a0: il a peut-être été déplacé, ou l’accès retiré\u00a0; déposez-le à nouveau',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Enregistrez les copies via le lien de chaque ligne, ou toutes à la fois dans un seul zip.',
  saveZip: 'Enregistrer toutes les copies dans un seul zip',
  zipFileName: 'copies sigflip.zip',
  zipMaking: 'regroupement des copies dans un seul zip…',
  zipOffered: {
    many: '{n}\u00a0copies ont été placées dans un seul zip nommé «\u00a0{file}\u00a0», transmis au navigateur pour téléchargement\u00a0; utilisez le lien pour l’enregistrer à nouveau.',
    one: '{n}\u00a0copie a été placée dans un zip nommé «\u00a0{file}\u00a0», transmis au navigateur pour téléchargement\u00a0; utilisez le lien pour l’enregistrer à nouveau.',
    other: '{n}\u00a0copies ont été placées dans un seul zip nommé «\u00a0{file}\u00a0», transmis au navigateur pour téléchargement\u00a0; utilisez le lien pour l’enregistrer à nouveau.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'Les copies de même nom ont été numérotées dans le zip\u00a0: {list}.',
  zipRenamedOne: '{name} sous le nom {saved}',
  zipLink: 'Enregistrer le zip',
  zipNotMade: 'Aucun zip créé\u00a0: la copie de {name} n’a pas pu être lue (le fichier choisi a peut-être été déplacé ou modifié, ou l’accès retiré)\u00a0; choisissez à nouveau ce fichier.',
};
