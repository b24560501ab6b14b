// SPDX-License-Identifier: MIT
// The page in Brazilian Portuguese, also for any other Portuguese.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {})['pt-BR'] = {
  title: 'sigflip: ativar ou desativar o DLDI',
  manifestDescription: 'Ativa ou desativa a assinatura DLDI de imagens homebrew do Nintendo DS, na própria página.',
  intro: 'Ativa ou desativa a assinatura DLDI de imagens homebrew do Nintendo DS e mostra qual driver ' +
    'cada uma traz. Tudo acontece nesta página: nenhuma imagem é enviada para lugar nenhum.',
  language: 'Idioma',
  imagesHeading: 'Imagens',
  dropOr: 'Solte imagens em qualquer lugar desta página ou',
  choose: 'Escolher imagens',
  open: 'Abrir para gravar',
  allImages: 'Todas as imagens',
  disableAll: 'Desativar todas',
  enableAll: 'Ativar todas',
  saveAll: 'Salvar todas as cópias em uma pasta…',
  clear: 'Limpar a lista',
  pickedImages: 'Imagens escolhidas',
  licence: 'Licença MIT',
  offlineOnce: 'funciona offline depois de carregada',

  wayPickDrop: 'As imagens abertas com "{open}" ou soltas aqui são alteradas no próprio arquivo: só ' +
    'mudam quatro bytes dele. As escolhidas com "{choose}" ganham uma cópia alterada para salvar com ' +
    'o mesmo nome, e o arquivo escolhido não é modificado.',
  wayPick: 'As imagens abertas com "{open}" são alteradas no próprio arquivo: só mudam quatro bytes ' +
    'dele. As escolhidas com "{choose}" ganham uma cópia alterada para salvar com o mesmo nome, e o ' +
    'arquivo escolhido não é modificado.',
  wayDrop: 'As imagens soltas aqui são alteradas no próprio arquivo: só mudam quatro bytes dele. As ' +
    'escolhidas com "{choose}" ganham uma cópia alterada para salvar com o mesmo nome, e o arquivo ' +
    'escolhido não é modificado.',
  wayNone: 'Este navegador não consegue gravar nos seus arquivos: cada troca oferece uma cópia ' +
    'alterada para salvar com o mesmo nome, e o arquivo escolhido não é modificado.',
  copiesLink: 'As cópias são salvas pelo link de cada imagem.',
  copiesLinkFolder: 'As cópias são salvas pelo link de cada imagem, ou todas de uma vez em uma pasta ' +
    'que você escolher.',
  twoSentences: '{first} {second}',

  queued: 'na fila',
  reading: 'lendo…',
  statusEnabled: 'ativada: assinatura DLDI na posição {where}',
  statusDisabled: 'desativada: marcador na posição {where}',
  emptyFile: 'arquivo vazio',
  neither: 'nenhuma das formas da assinatura: nada para trocar',
  unreadable: 'não foi possível ler o arquivo: ele foi movido, alterado ou não é mais permitido; ' +
    'escolha-o de novo',
  noMemory: 'memória insuficiente para ler a imagem',
  folder: 'pastas não são abertas: solte as imagens que estão dentro dela',
  bytes: {one: '{n} byte', many: '{n} de bytes', other: '{n} bytes'},
  sizeMiB: '{bytes} ({mib} MiB)',

  notHeader: 'assinatura encontrada; o que vem depois dela não é um cabeçalho DLDI',
  stub: 'nenhum driver aplicado (o stub padrão)',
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
    'precisa de espaço livre do tamanho da imagem e leva alguns segundos nas grandes)',

  askingPermission: 'pedindo permissão para gravar…',
  notWrittenClick: 'Não gravado: clique em "{button}" nesta linha para permitir a gravação.',
  notWrittenDenied: 'Não gravado: a gravação na imagem não foi permitida; nada foi gravado.',
  writing: 'gravando…',
  notWrittenChanged: 'Não gravado: a imagem mudou desde que foi lida; nada foi gravado',
  notWrittenFailed: 'Não gravado: não foi possível gravar o arquivo ({reason}); o navegador o deixa ' +
    'como estava',
  enabledInPlace: 'Ativada no próprio arquivo, em {where}.',
  disabledInPlace: 'Desativada no próprio arquivo, em {where}.',
  writtenButEnabled: 'Gravado, mas agora o arquivo é lido como ativado.',
  writtenButDisabled: 'Gravado, mas agora o arquivo é lido como desativado.',
  writtenButNeither: 'Gravado, mas agora o arquivo não tem nenhuma das formas da assinatura.',
  writtenButError: 'Gravado, mas agora o arquivo não pode ser lido.',
  makingCopy: 'fazendo a cópia…',
  noCopyChanged: 'Nenhuma cópia feita: a imagem mudou desde que foi lida; nada foi gravado',
  noCopyUnreadable: 'Nenhuma cópia feita: não foi possível ler o arquivo: ele foi movido, alterado ou ' +
    'não é mais permitido; escolha-o de novo',
  offeredEnabled: 'Uma cópia ativada de {name} foi oferecida ao navegador como download; o arquivo ' +
    'escolhido continua desativado. O link salva a cópia de novo.',
  offeredDisabled: 'Uma cópia desativada de {name} foi oferecida ao navegador como download; o arquivo ' +
    'escolhido continua ativado. O link salva a cópia de novo.',
  readyEnabled: 'Uma cópia ativada de {name} está pronta: salve-a pelo link dela; o arquivo escolhido ' +
    'continua desativado.',
  readyEnabledFolder: 'Uma cópia ativada de {name} está pronta: salve-a pelo link dela ou com ' +
    '"{saveAll}"; o arquivo escolhido continua desativado.',
  readyDisabled: 'Uma cópia desativada de {name} está pronta: salve-a pelo link dela; o arquivo ' +
    'escolhido continua ativado.',
  readyDisabledFolder: 'Uma cópia desativada de {name} está pronta: salve-a pelo link dela ou com ' +
    '"{saveAll}"; o arquivo escolhido continua ativado.',
  waitingTurn: 'esperando a vez…',
  savedEnabled: 'A cópia ativada foi salva em {folder}.',
  savedEnabledAs: 'A cópia ativada foi salva em {folder} como {saved}, porque {name} já estava lá.',
  savedDisabled: 'A cópia desativada foi salva em {folder}.',
  savedDisabledAs: 'A cópia desativada foi salva em {folder} como {saved}, porque {name} já estava lá.',
  notSaved: 'Não salvo em {folder}: {reason}.',
  tooManyNames: 'a pasta já tem arquivos demais com o nome {name}',
  listEmpty: 'A lista está vazia.',
  coreNoWasm: 'Este navegador não tem WebAssembly, que esta página precisa para ler imagens.',
  coreFailed: 'Este navegador não iniciou o leitor de imagens da página (o WebAssembly dele foi recusado ou não carregou).',
  coreBrowsers: 'Aqui não é possível escolher imagens. A página funciona nas versões atuais do Firefox, Chrome, Edge e Safari (14 ou mais recente, no iPhone, iPad e Mac), e o sigflip também funciona na linha de comando.',
  coreRow: 'não lida: este navegador não consegue executar o leitor de imagens da página (veja a nota acima)',
  findingAll: 'procurando todas as assinaturas ativadas…',
  notWrittenChangedSince: 'Não gravado: a imagem mudou desde que foi lida; nada foi gravado.',
  notWrittenUnreadable: 'Não gravado: não foi possível ler o arquivo: ele foi movido, alterado ou não é mais permitido; escolha-o de novo',
  readySeveral: {
    many: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela; o arquivo escolhido continua ativado.',
    one: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela; o arquivo escolhido continua ativado.',
    other: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela; o arquivo escolhido continua ativado.',
  },
  readySeveralFolder: {
    many: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela ou com "{saveAll}"; o arquivo escolhido continua ativado.',
    one: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela ou com "{saveAll}"; o arquivo escolhido continua ativado.',
    other: 'Uma cópia desativada de {name} (as {n} assinaturas ativadas foram todas desativadas, em {places}) está pronta: salve-a pelo link dela ou com "{saveAll}"; o arquivo escolhido continua ativado.',
  },
  notWrittenTooMany: {
    many: 'Não gravado: a imagem tem mais de {n} assinaturas ativadas, mais do que um clique troca; nada foi gravado.',
    one: 'Não gravado: a imagem tem mais de {n} assinaturas ativadas, mais do que um clique troca; nada foi gravado.',
    other: 'Não gravado: a imagem tem mais de {n} assinaturas ativadas, mais do que um clique troca; nada foi gravado.',
  },
  zipNone: 'um zip sem nenhuma imagem .nds, .dsi ou .srl dentro: nada para trocar',
  zip7z: 'um arquivo 7z: a página só abre zip; extraia a imagem dele primeiro',
  zipRar: 'um arquivo RAR: a página só abre zip; extraia a imagem dele primeiro',
  zipSplit: 'uma parte de um zip dividido: a página não consegue juntar as partes; extraia a imagem primeiro',
  zipCutOff: 'o zip está incompleto: ele termina antes do que o diretório dele indica; baixe-o de novo',
  zipCorrupt: 'o zip está corrompido: o diretório dele não é coerente; baixe-o de novo',
  zipEncrypted: 'a imagem está criptografada no zip: a página não consegue lê-la; extraia-a primeiro com a senha dela',
  zipMethod: 'a imagem está compactada com {method} no zip, que a página não consegue ler (só imagens sem compactação ou com deflate); extraia-a primeiro',
  zipNoInflate: 'a imagem está compactada com deflate no zip, e este navegador não consegue descompactá-la (não tem DecompressionStream); extraia-a primeiro ou use um navegador mais novo',
  zipCrc: 'a imagem no zip não confere com o CRC-32 dela: o zip está corrompido; baixe-o de novo',
  zipShort: {
    many: 'a imagem no zip termina antes dos {n} de bytes que o zip declara: o zip está corrompido; baixe-o de novo',
    one: 'a imagem no zip termina antes do {n} byte que o zip declara: o zip está corrompido; baixe-o de novo',
    other: 'a imagem no zip termina antes dos {n} bytes que o zip declara: o zip está corrompido; baixe-o de novo',
  },
  zipPastSize: {
    many: 'a imagem no zip se descompacta além dos {n} de bytes que o zip declara; a leitura parou ali (um zip corrompido ou uma bomba zip)',
    one: 'a imagem no zip se descompacta além do {n} byte que o zip declara; a leitura parou ali (um zip corrompido ou uma bomba zip)',
    other: 'a imagem no zip se descompacta além dos {n} bytes que o zip declara; a leitura parou ali (um zip corrompido ou uma bomba zip)',
  },
  zipData: 'os dados compactados da imagem no zip estão corrompidos; baixe-o de novo',
  noSpace: 'não há espaço livre suficiente para descompactar a imagem e fazer a cópia',
  offersZipCopy: 'oferece uma cópia alterada da imagem dentro do zip; o zip não é modificado',
  rowInZip: '{name} em {zip}',
  noCopyBecause: 'Nenhuma cópia feita: {reason}',
  offeredEnabledZip: 'Uma cópia ativada de {name}, a imagem dentro de {zip}, foi oferecida ao navegador como download; o zip não é modificado e a imagem nele continua desativada. O link salva a cópia de novo.',
  readyEnabledZip: 'Uma cópia ativada de {name}, a imagem dentro de {zip}, está pronta: salve-a pelo link dela; o zip não é modificado e a imagem nele continua desativada.',
  readyEnabledFolderZip: 'Uma cópia ativada de {name}, a imagem dentro de {zip}, está pronta: salve-a pelo link dela ou com "{saveAll}"; o zip não é modificado e a imagem nele continua desativada.',
  offeredDisabledZip: 'Uma cópia desativada de {name}, a imagem dentro de {zip}, foi oferecida ao navegador como download; o zip não é modificado e a imagem nele continua ativada. O link salva a cópia de novo.',
  readyDisabledZip: 'Uma cópia desativada de {name}, a imagem dentro de {zip}, está pronta: salve-a pelo link dela; o zip não é modificado e a imagem nele continua ativada.',
  readyDisabledFolderZip: 'Uma cópia desativada de {name}, a imagem dentro de {zip}, está pronta: salve-a pelo link dela ou com "{saveAll}"; o zip não é modificado e a imagem nele continua ativada.',
  readySeveralZip: {
    many: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela; o zip não é modificado e a imagem nele continua ativada.',
    one: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela; o zip não é modificado e a imagem nele continua ativada.',
    other: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela; o zip não é modificado e a imagem nele continua ativada.',
  },
  readySeveralFolderZip: {
    many: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela ou com "{saveAll}"; o zip não é modificado e a imagem nele continua ativada.',
    one: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela ou com "{saveAll}"; o zip não é modificado e a imagem nele continua ativada.',
    other: 'Uma cópia desativada de {name}, a imagem dentro de {zip} (as {n} assinaturas ativadas foram todas desativadas, em {places}), está pronta: salve-a pelo link dela ou com "{saveAll}"; o zip não é modificado e a imagem nele continua ativada.',
  },
  announce: '{name}: {text}',
  statusDriver: '{status}; {driver}',
};
