// SPDX-License-Identifier: MIT
// The page in Brazilian Portuguese, also for any other Portuguese.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {})['pt-BR'] = {
  title: 'sigflip: ativar ou desativar o DLDI',
  manifestDescription: 'Ativa ou desativa a assinatura DLDI de ROMs homebrew do Nintendo DS e as patcheia ' +
    'com um driver DLDI, direto no navegador.',
  intro: 'Ativa ou desativa a assinatura DLDI de ROMs homebrew do Nintendo DS, mostra qual driver ' +
    'cada uma traz, patcheia as ROMs com um driver DLDI e extrai o driver que elas trazem. Tudo ' +
    'acontece nesta página: nenhuma ROM é enviada para lugar nenhum.',
  language: 'Idioma',
  imagesHeading: 'ROMs',
  dropOr: 'Arraste ROMs para qualquer lugar desta página ou use os botões:',
  choose: 'Escolher ROMs',
  open: 'Abrir com permissão de gravação',
  allImages: 'Todas as ROMs',
  disableAll: 'Desativar todas',
  enableAll: 'Ativar todas',
  saveAll: 'Salvar todas as cópias em uma pasta…',
  clear: 'Limpar a lista',
  pickedImages: 'ROMs da lista',
  licence: 'Licença MIT',
  offlineOnce: 'funciona offline depois de carregada',
  offlineInsecure: 'funciona enquanto a página estiver aberta; servida por http simples, ela não pode ser ' +
    'guardada para uso offline nem gravar nos seus arquivos: sirva-a por https ou, no computador ' +
    'que a serve, abra-a pelo endereço localhost',
  offlineNoWorker: 'funciona enquanto a página estiver aberta; este navegador não a guarda para uso offline',
  offlineFile: 'aberta como arquivo: funciona sem rede enquanto os arquivos dela estiverem no lugar',

  wayPickDrop: 'As ROMs abertas com “{open}” ou arrastadas para cá são alteradas no próprio arquivo: ' +
    'ativar ou desativar regrava só os quatro bytes de cada assinatura, e patchear com um driver, só a ' +
    'área DLDI da ROM. Para as escolhidas com “{choose}”, é gerada uma cópia para salvar com o mesmo ' +
    'nome, e o arquivo escolhido fica como está.',
  wayPick: 'As ROMs abertas com “{open}” são alteradas no próprio arquivo: ativar ou desativar regrava ' +
    'só os quatro bytes de cada assinatura, e patchear com um driver, só a área DLDI da ROM. Para as ' +
    'escolhidas com “{choose}”, é gerada uma cópia para salvar com o mesmo nome, e o arquivo escolhido ' +
    'fica como está.',
  wayDrop: 'As ROMs arrastadas para cá são alteradas no próprio arquivo: ativar ou desativar regrava só ' +
    'os quatro bytes de cada assinatura, e patchear com um driver, só a área DLDI da ROM. Para as ' +
    'escolhidas com “{choose}”, é gerada uma cópia para salvar com o mesmo nome, e o arquivo escolhido ' +
    'fica como está.',
  wayNone: 'Aqui a página não consegue gravar nos seus arquivos: ativar, desativar ou patchear gera uma ' +
    'cópia para salvar com o mesmo nome, e o arquivo escolhido fica como está.',
  copiesLinkFolder: 'Salve as cópias pelo link de cada linha, ou todas de uma vez em uma pasta que você ' +
    'escolher.',
  twoSentences: '{first} {second}',

  queued: 'na fila',
  reading: 'lendo…',
  statusEnabled: 'ativada: assinatura DLDI no offset {where}',
  statusDisabled: 'desativada: assinatura DLDI no offset {where}',
  emptyFile: 'arquivo vazio',
  neither: 'sem assinatura DLDI, nem ativada nem desativada: nada para ativar ou desativar',
  unreadable: 'não foi possível ler o arquivo (talvez ele tenha sido movido ou alterado, ou o acesso a ' +
    'ele tenha sido revogado); escolha-o de novo',
  noMemory: 'memória insuficiente para ler a ROM',
  bytes: {'=0': '{n} bytes', one: '{n} byte', many: '{n} de bytes', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib}\u00a0MiB)',

  notHeader: 'assinatura encontrada, mas ela não é o início de um cabeçalho DLDI',
  stub: 'nenhum driver patcheado (o stub padrão)',
  driver: 'driver: {name} ({ioType}), {io}',
  driverSlots: 'driver: {name} ({ioType}), {io}, {slots}',
  readsWrites: 'lê e grava',
  readsOnly: 'só lê',
  writesOnly: 'só grava',
  noReadsWrites: 'não lê nem grava',
  slotGba: 'slot GBA',
  slotDs: 'slot DS',
  slotBoth: 'slot GBA e slot DS',

  enable: 'Ativar',
  disable: 'Desativar',
  remove: 'Remover',
  saveEnabled: 'Salvar a cópia ativada',
  saveDisabled: 'Salvar a cópia desativada',
  readingName: 'Lendo {name}',
  writesInPlace: 'grava no próprio arquivo',
  offersCopy: 'oferece uma cópia alterada',
  inPlaceNote: '(o navegador grava uma cópia completa do arquivo e a coloca no lugar dele, então ' +
    'precisa de espaço livre do tamanho da ROM e leva alguns segundos nas ROMs grandes)',

  // A row's messages are sentences, each ending in a full stop; its status
  // and the reasons put into messages are not.
  askingPermission: 'pedindo permissão para gravar…',
  notWrittenClick: 'Nada foi gravado: clique em “{button}” nesta linha para permitir a gravação.',
  notWrittenDenied: 'Nada foi gravado: a gravação na ROM não foi permitida.',
  writing: 'gravando…',
  notWrittenChanged: 'Nada foi gravado: a ROM mudou desde que foi lida.',
  notWrittenFailed: 'Nada foi gravado: o navegador não conseguiu gravar o arquivo ({reason}) e o deixou ' +
    'como estava.',
  enabledInPlace: 'Ativada no próprio arquivo, em {where}.',
  disabledInPlace: 'Desativada no próprio arquivo, em {where}.',
  writtenButEnabled: 'Gravado, mas ao ler o arquivo de novo ele aparece ativado.',
  writtenButDisabled: 'Gravado, mas ao ler o arquivo de novo ele aparece desativado.',
  writtenButNeither: 'Gravado, mas ao ler o arquivo de novo ele não tem assinatura DLDI, nem ativada nem desativada.',
  writtenButError: 'Gravado, mas o arquivo não pode mais ser lido.',
  makingCopy: 'gerando a cópia…',
  noCopyChanged: 'Nenhuma cópia gerada: a ROM mudou desde que foi lida.',
  noCopyUnreadable: 'Nenhuma cópia gerada: não foi possível ler o arquivo (talvez ele tenha sido movido ' +
    'ou alterado, ou o acesso a ele tenha sido revogado); escolha-o de novo.',
  offeredEnabled: 'Uma cópia ativada de {name} foi entregue ao navegador para download; o arquivo ' +
    'escolhido continua desativado. Use o link para salvá-la de novo.',
  offeredDisabled: 'Uma cópia desativada de {name} foi entregue ao navegador para download; o arquivo ' +
    'escolhido continua ativado. Use o link para salvá-la de novo.',
  readyEnabledFolder: 'Uma cópia ativada de {name} está pronta: salve-a pelo link ou com ' +
    '“{saveAll}”; o arquivo escolhido continua desativado.',
  readyDisabledFolder: 'Uma cópia desativada de {name} está pronta: salve-a pelo link ou com ' +
    '“{saveAll}”; o arquivo escolhido continua ativado.',
  waitingTurn: 'esperando a vez…',
  savedEnabled: 'A cópia ativada foi salva em {folder}.',
  savedEnabledAs: 'A cópia ativada foi salva em {folder} como {saved}, porque {name} já estava lá.',
  savedDisabled: 'A cópia desativada foi salva em {folder}.',
  savedDisabledAs: 'A cópia desativada foi salva em {folder} como {saved}, porque {name} já estava lá.',
  notSaved: 'A cópia não foi salva em {folder}: {reason}.',
  tooManyNames: 'a pasta já tem {name} e cópias numeradas demais com esse nome',
  listEmpty: 'A lista está vazia.',
  coreNoWasm: 'Este navegador não oferece suporte a WebAssembly, necessário para esta página ler ROMs.',
  coreFailed: 'Este navegador não iniciou o leitor de ROMs da página (o módulo WebAssembly foi bloqueado ' +
    'ou não carregou).',
  coreBrowsers: 'Não é possível escolher ROMs aqui. A página funciona nas versões atuais do Firefox, ' +
    'Chrome e Edge, e no Safari 14 ou mais recente no iPhone, no iPad e no Mac. Ou use o sigflip na ' +
    'linha de comando.',
  coreRow: 'não lida: este navegador não consegue executar o leitor de ROMs da página (veja o aviso acima)',
  findingAll: 'procurando todas as assinaturas ativadas…',
  notWrittenUnreadable: 'Nada foi gravado: não foi possível ler o arquivo (talvez ele tenha sido movido ' +
    'ou alterado, ou o acesso a ele tenha sido revogado); escolha-o de novo.',
  readySeveralFolder: {
    many: 'Uma cópia desativada de {name} (todas as {n} de assinaturas ativadas, em {places}, foram desativadas) está pronta: salve-a pelo link ou com “{saveAll}”; o arquivo escolhido continua ativado.',
    one: 'Uma cópia desativada de {name} ({n} assinatura ativada, em {places}, foi desativada) está pronta: salve-a pelo link ou com “{saveAll}”; o arquivo escolhido continua ativado.',
    other: 'Uma cópia desativada de {name} (todas as {n} assinaturas ativadas, em {places}, foram desativadas) está pronta: salve-a pelo link ou com “{saveAll}”; o arquivo escolhido continua ativado.',
  },
  notWrittenTooMany: {
    many: 'Nada foi gravado: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
    one: 'Nada foi gravado: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
    other: 'Nada foi gravado: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
  },
  noCopyTooMany: {
    many: 'Nenhuma cópia gerada: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
    one: 'Nenhuma cópia gerada: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
    other: 'Nenhuma cópia gerada: a ROM tem assinaturas ativadas demais para um clique só (mais de {n}).',
  },
  zipNone: 'um zip sem nenhuma ROM .nds, .dsi ou .srl dentro: nada para ativar ou desativar',
  zip7z: 'um arquivo 7z: a página só abre arquivos zip; extraia a ROM dele primeiro',
  zipRar: 'um arquivo RAR: a página só abre arquivos zip; extraia a ROM dele primeiro',
  zipSplit: 'parte de um zip dividido: a página não consegue juntar as partes; extraia a ROM primeiro',
  zipCutOff: 'o zip está incompleto: ele termina antes dos dados indicados pelo diretório central; baixe-o de novo',
  zipCorrupt: 'o zip está corrompido: o diretório central é inconsistente; baixe-o de novo',
  zipEncrypted: 'a ROM no zip está criptografada: a página não consegue lê-la; extraia-a primeiro com a senha',
  zipMethod: 'a ROM no zip está compactada com {method}, método que a página não consegue ler (ela só lê ' +
    'arquivos sem compactação ou com deflate); extraia-a primeiro',
  zipMethodNumber: 'a ROM no zip está compactada com o método número {number}, que a página não consegue ler ' +
    '(ela só lê arquivos sem compactação ou com deflate); extraia-a primeiro',
  zipNoInflate: 'a ROM no zip está compactada, e o descompactador da página não carregou (talvez um dos ' +
    'arquivos da página esteja faltando ou bloqueado); extraia a ROM primeiro ou carregue a página de novo',
  zipCrc: 'o CRC-32 da ROM no zip não confere, então o zip está corrompido; baixe-o de novo',
  zipShort: {
    '=0': 'a ROM no zip é menor que o tamanho declarado pelo zip ({n} bytes), então o zip está corrompido; baixe-o de novo',
    many: 'a ROM no zip é menor que o tamanho declarado pelo zip ({n} de bytes), então o zip está corrompido; baixe-o de novo',
    one: 'a ROM no zip é menor que o tamanho declarado pelo zip ({n} byte), então o zip está corrompido; baixe-o de novo',
    other: 'a ROM no zip é menor que o tamanho declarado pelo zip ({n} bytes), então o zip está corrompido; baixe-o de novo',
  },
  zipPastSize: {
    '=0': 'ao ser descompactada, a ROM no zip passa do tamanho declarado pelo zip ({n} bytes); a leitura foi interrompida nesse ponto (zip corrompido ou bomba zip)',
    many: 'ao ser descompactada, a ROM no zip passa do tamanho declarado pelo zip ({n} de bytes); a leitura foi interrompida nesse ponto (zip corrompido ou bomba zip)',
    one: 'ao ser descompactada, a ROM no zip passa do tamanho declarado pelo zip ({n} byte); a leitura foi interrompida nesse ponto (zip corrompido ou bomba zip)',
    other: 'ao ser descompactada, a ROM no zip passa do tamanho declarado pelo zip ({n} bytes); a leitura foi interrompida nesse ponto (zip corrompido ou bomba zip)',
  },
  zipData: 'os dados compactados da ROM no zip estão corrompidos; baixe o zip de novo',
  noSpace: 'não há espaço livre suficiente para descompactar a ROM e gerar a cópia',
  offersZipCopy: 'oferece uma cópia alterada da ROM dentro do zip; o zip não é alterado',
  rowInZip: '{name} em {zip}',
  noCopyBecause: 'Nenhuma cópia gerada: {reason}.',
  offeredEnabledZip: 'Uma cópia ativada de {name}, a ROM dentro de {zip}, foi entregue ao navegador para download; o zip não foi alterado e a ROM nele continua desativada. Use o link para salvá-la de novo.',
  readyEnabledFolderZip: 'Uma cópia ativada de {name}, a ROM dentro de {zip}, está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado e a ROM nele continua desativada.',
  offeredDisabledZip: 'Uma cópia desativada de {name}, a ROM dentro de {zip}, foi entregue ao navegador para download; o zip não foi alterado e a ROM nele continua ativada. Use o link para salvá-la de novo.',
  readyDisabledFolderZip: 'Uma cópia desativada de {name}, a ROM dentro de {zip}, está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado e a ROM nele continua ativada.',
  readySeveralFolderZip: {
    many: 'Uma cópia desativada de {name}, a ROM dentro de {zip} (todas as {n} de assinaturas ativadas, em {places}, foram desativadas), está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado e a ROM nele continua ativada.',
    one: 'Uma cópia desativada de {name}, a ROM dentro de {zip} ({n} assinatura ativada, em {places}, foi desativada), está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado e a ROM nele continua ativada.',
    other: 'Uma cópia desativada de {name}, a ROM dentro de {zip} (todas as {n} assinaturas ativadas, em {places}, foram desativadas), está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado e a ROM nele continua ativada.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
  // What the ROM's own header and banner say, and what of them is
  // missing or damaged.
  ndsDetails: 'Código do jogo {code} ({unit}).',
  unitDs: 'DS',
  unitDsiEnhanced: 'com melhorias para DSi',
  unitDsiOnly: 'somente DSi',
  iconOf: 'Ícone de {name}',
  notNds: 'Não é uma ROM de DS: ela não começa com um cabeçalho de DS, então não há ícone nem título para mostrar.',
  headerCrcBad: 'O CRC do cabeçalho não confere: o cabeçalho pode estar danificado.',
  bannerNone: 'Esta ROM não tem banner: não há ícone nem título para mostrar.',
  bannerPastEnd: 'O cabeçalho aponta para um banner além do fim do arquivo: não há ícone nem título para mostrar.',
  bannerInHeader: 'O cabeçalho aponta para um banner dentro do próprio cabeçalho: não há ícone nem título para mostrar.',
  bannerCutShort: 'O banner está incompleto: ele é menor do que a versão exige.',
  bannerUnknown: 'A versão do banner ({version}) é desconhecida: não há ícone nem título para mostrar.',
  bannerBad: 'O CRC do banner não confere: o ícone e os títulos não são mostrados.',
  bannerChineseBad: 'O CRC do título em chinês não confere: ele não é mostrado.',
  bannerKoreanBad: 'O CRC do título em coreano não confere: ele não é mostrado.',
  bannerAnimatedBad: 'O CRC do ícone animado não confere: o ícone estático é mostrado no lugar dele.',
  // A cart's driver (patch.js).
  chooseDriver: 'Escolher um driver (.dldi)…',
  readingDriver: 'lendo o driver…',
  driverChosen: '{file} — {driver}. O driver precisa de {size} na área DLDI de uma ROM.',
  notDriver: '{name} não é um driver DLDI: {reason}.',
  driverNotRead: 'Não foi possível ler {name}: talvez ele tenha sido movido ou alterado, ou o acesso a ele tenha sido revogado; escolha-o de novo.',
  driverLarge: 'ele tem mais de 16\u00a0MiB, mais do que qualquer driver',
  driverShort: 'ele é menor que um cabeçalho DLDI',
  driverNoHeader: 'ele não começa com um cabeçalho DLDI',
  driverVersion: 'a versão do DLDI não é a 1',
  driverSectionOrder: 'a seção {section} termina antes de começar',
  driverSectionOutside: 'a seção {section} passa do tamanho declarado do driver ({size})',
  driverTiny: 'os dados são menores que o próprio cabeçalho',
  driverBssOverlap: 'a seção BSS se sobrepõe aos dados',
  driverCut: 'o arquivo é menor que os dados do driver',
  putIn: 'Patchear com {driver}',
  putInAll: 'Patchear todas com {driver}',
  patchDisabled: 'Não é possível patchear esta ROM: a assinatura DLDI em {where} está desativada; ative-a primeiro.',
  patchUnaligned: 'Não é possível patchear esta ROM: o cabeçalho DLDI em {where} não está alinhado a 4 bytes, e os loaders só o procuram em offsets múltiplos de 4.',
  patchHeaderCut: 'Não é possível patchear esta ROM: o arquivo termina dentro do cabeçalho DLDI em {where}.',
  patchNotHeader: 'Não é possível patchear esta ROM: a assinatura em {where} não é o início de um cabeçalho DLDI versão 1.',
  patchNoRoom: 'Sem espaço para este driver: ele precisa de {need}, mas a área DLDI da ROM só tem espaço para {room}.',
  patchFileEnds: 'Sem espaço para este driver: ele precisa de {need}, mas o arquivo termina {left} depois do cabeçalho DLDI.',
  driverNoName: 'o nome do driver está vazio',
  driverLongName: 'o nome do driver ocupa todos os 48 bytes, sem o byte nulo no final',
  driverNameNotAscii: 'o nome do driver tem caracteres fora do ASCII imprimível',
  driverIoType: 'o tipo de E/S do driver não é formado por quatro caracteres ASCII imprimíveis',
  driverSpanLarge: 'com a seção BSS, ele ocupa mais de 16\u00a0MiB, mais do que qualquer driver',
  driverSecondSignature: 'ele contém uma segunda assinatura DLDI, em {where}',
  patchSecondSignature: 'Não é possível patchear esta ROM: com este driver, a área DLDI passaria a ter uma segunda assinatura DLDI, em {where}.',
  patchAlready: 'A ROM já traz “{driver}”: nada foi gravado.',
  patchedInPlace: 'Patcheada no próprio arquivo, em {where}: a ROM agora traz “{driver}”.',
  patchedButReads: 'Gravado em {where}, mas ao ler a ROM de novo aparece outra coisa: “{now}”.',
  patchWas: 'O driver anterior era “{was}”.',
  patchOffered: 'Uma cópia de {name} com “{driver}” foi entregue ao navegador para download; o próprio {name} não foi alterado. Use o link para salvá-la de novo.',
  patchOfferedZip: 'Uma cópia de {name}, a ROM dentro de {zip}, com “{driver}” foi entregue ao navegador para download; o zip não foi alterado. Use o link para salvá-la de novo.',
  patchReadyFolder: 'Uma cópia de {name} com “{driver}” está pronta: salve-a pelo link ou com “{saveAll}”; o próprio {name} não foi alterado.',
  patchReadyFolderZip: 'Uma cópia de {name}, a ROM dentro de {zip}, com “{driver}” está pronta: salve-a pelo link ou com “{saveAll}”; o zip não foi alterado.',
  savePatched: 'Salvar a cópia patcheada',
  savedPatched: 'A cópia com “{driver}” foi salva em {folder}.',
  savedPatchedAs: 'A cópia com “{driver}” foi salva em {folder} como {saved}, porque {name} já estava lá.',
  saveDriver: 'Salvar este driver (.dldi)',
  takingOut: 'extraindo o driver…',
  takenOut: 'O driver “{driver}” que {name} traz foi entregue ao navegador para download como {file}.',
  takeOutNot: 'Não é possível extrair o driver: a área DLDI não contém um driver válido ({reason}).',
  takeOutCut: 'Não é possível extrair o driver: o arquivo termina antes do fim dos dados do driver.',
  takeOutChanged: 'Não é possível extrair o driver: a ROM mudou desde que foi lida.',
  takeOutUnreadable: 'Não é possível extrair o driver: o arquivo não pôde ser lido (talvez ele tenha sido movido ou alterado, ou o acesso a ele tenha sido revogado); escolha-o de novo.',
  // Sizes, every enabled signature, and going back from a copy.
  sizeGiB: '{bytes} ({gib}\u00a0GiB)',
  statusEnabledSeveral: {
    '=0': 'ativada: {n} assinaturas DLDI, nos offsets {places}',
    many: 'ativada: {n} de assinaturas DLDI, nos offsets {places}',
    one: 'ativada: {n} assinatura DLDI, no offset {places}',
    other: 'ativada: {n} assinaturas DLDI, nos offsets {places}',
  },
  offeredStillEnabled: 'Uma cópia de {name} com a assinatura DLDI em {where} desativada foi entregue ao navegador para download, mas a cópia continua ativada: a ROM tem outra assinatura ativada, em {next}, e o botão “{disableAll}” desativa todas as assinaturas. O arquivo escolhido não foi alterado. Use o link para salvá-la de novo.',
  offeredStillEnabledZip: 'Uma cópia de {name}, a ROM dentro de {zip}, com a assinatura DLDI em {where} desativada foi entregue ao navegador para download, mas a cópia continua ativada: a ROM tem outra assinatura ativada, em {next}, e o botão “{disableAll}” desativa todas as assinaturas. O zip não foi alterado. Use o link para salvá-la de novo.',
  disabledOneInPlace: 'Desativada no próprio arquivo, em {where}, mas o arquivo continua ativado: ele tem outra assinatura ativada, em {next}, e o botão “{disableAll}” desativa todas as assinaturas.',
  saveStillEnabled: 'Salvar a cópia (ainda ativada)',
  discard: 'Descartar a cópia',
  discarded: 'A cópia foi descartada; o próprio {name} nunca foi alterado.',
  discardedZip: 'A cópia foi descartada; {zip} e a ROM nele nunca foram alterados.',
  // Dropped folders, and the lines of zips and folders above the list.
  containersLabel: 'Zips e pastas',
  containerRoms: {'=0': '{n} ROMs', many: '{n} de ROMs', one: '{n} ROM', other: '{n} ROMs'},
  containerZips: {'=0': '{n} zips', many: '{n} de zips', one: '{n} zip', other: '{n} zips'},
  containerBoth: '{roms} e {zips}',
  containerNone: 'nenhuma ROM e nenhum zip',
  containerLeftOut: {
    '=0': '{found}; {n} outros arquivos ignorados',
    many: '{found}; {n} de outros arquivos ignorados',
    one: '{found}; {n} outro arquivo ignorado',
    other: '{found}; {n} outros arquivos ignorados',
  },
  folderReading: 'lendo a pasta…',
  folderUnreadable: 'não foi possível ler a pasta: talvez ela tenha sido movida, ou o acesso a ela tenha sido revogado; arraste-a de novo',
  // All copies as one zip (bundle.js), where the browser cannot write into a folder.
  copiesLinkZip: 'Salve as cópias pelo link de cada linha, ou todas de uma vez em um único zip.',
  saveZip: 'Salvar todas as cópias em um único zip',
  zipFileName: 'cópias do sigflip.zip',
  zipMaking: 'juntando as cópias em um único zip…',
  zipOffered: {
    '=0': '{n} cópias foram entregues ao navegador para download em um único zip, “{file}”. Use o link para salvá-lo de novo.',
    many: '{n} de cópias foram entregues ao navegador para download em um único zip, “{file}”. Use o link para salvá-lo de novo.',
    one: '{n} cópia foi entregue ao navegador para download em um zip, “{file}”. Use o link para salvá-lo de novo.',
    other: '{n} cópias foram entregues ao navegador para download em um único zip, “{file}”. Use o link para salvá-lo de novo.',
  },
  // Follows zipOffered where two copies had one name; {list} of zipRenamedOne.
  zipRenamed: 'As cópias com o mesmo nome foram numeradas no zip: {list}.',
  zipRenamedOne: '{name} como {saved}',
  zipLink: 'Salvar o zip',
  zipNotMade: 'Nenhum zip gerado: não foi possível ler a cópia de {name} (talvez o arquivo escolhido tenha sido movido ou alterado, ou o acesso a ele tenha sido revogado); escolha o arquivo de novo.',
};
