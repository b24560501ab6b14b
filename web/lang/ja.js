// SPDX-License-Identifier: MIT
// The page in Japanese.
'use strict';

(self.sigflipCatalogs = self.sigflipCatalogs || {}).ja = {
  title: 'sigflip：DLDI の有効/無効を切り替え',
  manifestDescription: 'Nintendo DS 自作ソフトのイメージにある DLDI シグネチャの有効/無効を、ページ上で切り替えます。',
  intro: 'Nintendo DS 自作ソフトのイメージにある DLDI シグネチャの有効/無効を切り替え、それぞれに' +
    '組み込まれたドライバーを表示します。処理はすべてこのページの中で行われ、イメージがどこかへ' +
    '送信されることはありません。',
  language: '言語',
  imagesHeading: 'イメージ',
  dropOr: 'このページのどこかにイメージをドロップするか、',
  choose: 'イメージを選択',
  open: '書き込み用に開く',
  allImages: 'すべてのイメージ',
  disableAll: 'すべて無効にする',
  enableAll: 'すべて有効にする',
  saveAll: 'すべてのコピーをフォルダーに保存…',
  clear: 'リストを空にする',
  pickedImages: '選択したイメージ',
  licence: 'MIT ライセンス',
  offlineOnce: '一度読み込めばオフラインでも動作',

  wayPickDrop: '「{open}」で開いたイメージやここにドロップしたイメージは、ファイルそのものを直接' +
    '書き換えます（変わるのは 4 バイトだけです）。「{choose}」で選んだイメージには、同じ名前で保存' +
    'できる切り替え済みのコピーを用意し、選んだファイル自体は変更しません。',
  wayPick: '「{open}」で開いたイメージは、ファイルそのものを直接書き換えます（変わるのは 4 バイト' +
    'だけです）。「{choose}」で選んだイメージには、同じ名前で保存できる切り替え済みのコピーを用意し、' +
    '選んだファイル自体は変更しません。',
  wayDrop: 'ここにドロップしたイメージは、ファイルそのものを直接書き換えます（変わるのは 4 バイト' +
    'だけです）。「{choose}」で選んだイメージには、同じ名前で保存できる切り替え済みのコピーを用意し、' +
    '選んだファイル自体は変更しません。',
  wayNone: 'このブラウザーはファイルに書き込めません。切り替えるたびに、同じ名前で保存できる' +
    '切り替え済みのコピーを用意し、選んだファイル自体は変更しません。',
  copiesLink: 'コピーは各イメージのリンクから保存できます。',
  copiesLinkFolder: 'コピーは各イメージのリンクから保存するか、選んだフォルダーにまとめて保存できます。',
  twoSentences: '{first}{second}',

  queued: '待機中',
  reading: '読み込み中…',
  statusEnabled: '有効：位置 {where} に DLDI シグネチャがあります',
  statusDisabled: '無効：位置 {where} にマーカーがあります',
  emptyFile: '空のファイル',
  neither: 'どちらの形のシグネチャもありません。切り替えるものはありません',
  unreadable: 'ファイルを読み込めませんでした。移動または変更されたか、アクセスが許可されなくなって' +
    'います。もう一度選んでください',
  noMemory: 'イメージを読み込むためのメモリーが足りません',
  folder: 'フォルダーは開けません。中のイメージをドロップしてください',
  bytes: {other: '{n} バイト'},
  sizeMiB: '{bytes}（{mib} MiB）',

  notHeader: 'シグネチャはありますが、その後ろは DLDI ヘッダーではありません',
  stub: 'ドライバーは組み込まれていません（既定のスタブ）',
  driver: 'ドライバー：{name}（{ioType}）、{io}',
  driverSlots: 'ドライバー：{name}（{ioType}）、{io}、{slots}',
  readsWrites: '読み書き可',
  readsOnly: '読み込みのみ',
  writesOnly: '書き込みのみ',
  noReadsWrites: '読み書き不可',
  slotGba: 'GBA スロット',
  slotDs: 'DS スロット',
  slotBoth: 'GBA スロットと DS スロット',

  enable: '有効にする',
  disable: '無効にする',
  remove: 'リストから外す',
  saveEnabled: '有効にしたコピーを保存',
  saveDisabled: '無効にしたコピーを保存',
  readingName: '{name} を読み込み中',
  writesInPlace: 'ファイルを直接書き換え',
  offersCopy: '切り替え済みのコピーを用意',
  inPlaceNote: '（ブラウザーはファイル全体のコピーを書き出してから元のファイルと入れ替えるため、' +
    'イメージと同じ大きさの空き容量が必要で、大きなイメージでは数秒かかります）',

  askingPermission: '書き込みの許可を求めています…',
  notWrittenClick: '書き込んでいません。書き込みを許可するには、この行の「{button}」をクリックして' +
    'ください。',
  notWrittenDenied: '書き込んでいません。イメージへの書き込みが許可されなかったため、何も書き込んで' +
    'いません。',
  writing: '書き込み中…',
  notWrittenChanged: '書き込んでいません。読み込んだ後にイメージが変更されたため、何も書き込んで' +
    'いません',
  notWrittenFailed: '書き込んでいません。ファイルに書き込めませんでした（{reason}）。ファイルは' +
    'ブラウザーによって元のまま残されています',
  enabledInPlace: 'ファイルを直接書き換えて有効にしました（位置 {where}）。',
  disabledInPlace: 'ファイルを直接書き換えて無効にしました（位置 {where}）。',
  writtenButEnabled: '書き込みましたが、ファイルは現在「有効」と読み取れます。',
  writtenButDisabled: '書き込みましたが、ファイルは現在「無効」と読み取れます。',
  writtenButNeither: '書き込みましたが、ファイルにはどちらの形のシグネチャも見つかりません。',
  writtenButError: '書き込みましたが、ファイルを読み込めなくなりました。',
  makingCopy: 'コピーを作成中…',
  noCopyChanged: 'コピーを作成していません。読み込んだ後にイメージが変更されたため、何も書き込んで' +
    'いません',
  noCopyUnreadable: 'コピーを作成していません。ファイルを読み込めませんでした。移動または変更された' +
    'か、アクセスが許可されなくなっています。もう一度選んでください',
  offeredEnabled: '{name} の有効にしたコピーを、ダウンロードとしてブラウザーに渡しました。選んだ' +
    'ファイルは無効のままです。リンクからもう一度保存できます。',
  offeredDisabled: '{name} の無効にしたコピーを、ダウンロードとしてブラウザーに渡しました。選んだ' +
    'ファイルは有効のままです。リンクからもう一度保存できます。',
  readyEnabled: '{name} の有効にしたコピーができました。リンクから保存してください。選んだファイルは' +
    '無効のままです。',
  readyEnabledFolder: '{name} の有効にしたコピーができました。リンクか「{saveAll}」で保存してください。' +
    '選んだファイルは無効のままです。',
  readyDisabled: '{name} の無効にしたコピーができました。リンクから保存してください。選んだファイルは' +
    '有効のままです。',
  readyDisabledFolder: '{name} の無効にしたコピーができました。リンクか「{saveAll}」で保存してください。' +
    '選んだファイルは有効のままです。',
  waitingTurn: '順番を待っています…',
  savedEnabled: '有効にしたコピーを {folder} に保存しました。',
  savedEnabledAs: '{folder} には既に {name} があったため、有効にしたコピーを {saved} として保存しました。',
  savedDisabled: '無効にしたコピーを {folder} に保存しました。',
  savedDisabledAs: '{folder} には既に {name} があったため、無効にしたコピーを {saved} として保存しました。',
  notSaved: '{folder} に保存できませんでした：{reason}。',
  tooManyNames: 'フォルダーには {name} という名前のファイルが既に多すぎます',
  listEmpty: 'リストは空です。',
  coreNoWasm: 'このブラウザーには、このページがイメージを読み込むのに必要な WebAssembly がありません。',
  coreFailed: 'このブラウザーでは、ページのイメージ読み取り機能を起動できませんでした（WebAssembly が拒否されたか、読み込みに失敗しました）。',
  coreBrowsers: 'ここではイメージを選べません。このページは最新の Firefox、Chrome、Edge、Safari（14 以降、iPhone・iPad・Mac）で動作します。コマンドラインの sigflip も使えます。',
  coreRow: '読み込んでいません。このブラウザーではページのイメージ読み取り機能を実行できません（上の注意を参照）',
  findingAll: '有効なシグネチャをすべて探しています…',
  notWrittenChangedSince: '書き込んでいません。読み込んだ後にイメージが変更されたため、何も書き込んでいません。',
  notWrittenUnreadable: '書き込んでいません。ファイルを読み込めませんでした。移動または変更されたか、アクセスが許可されなくなっています。もう一度選んでください',
  readySeveral: {
    other: '{name} の無効にしたコピーができました（有効なシグネチャ {n} 個をすべて無効にしました。位置 {places}）。リンクからで保存してください。選んだファイルは有効のままです。',
  },
  readySeveralFolder: {
    other: '{name} の無効にしたコピーができました（有効なシグネチャ {n} 個をすべて無効にしました。位置 {places}）。リンクか「{saveAll}」で保存してください。選んだファイルは有効のままです。',
  },
  notWrittenTooMany: {
    other: '書き込んでいません。イメージに有効なシグネチャが {n} 個を超えてあり、1 回のクリックで変更できる数を超えているため、何も書き込んでいません。',
  },
  zipNone: '.nds、.dsi、.srl のイメージが入っていない ZIP です。切り替えるものはありません',
  zip7z: '7z アーカイブです。このページで開けるのは ZIP だけです。先にイメージを取り出してください',
  zipRar: 'RAR アーカイブです。このページで開けるのは ZIP だけです。先にイメージを取り出してください',
  zipSplit: '分割 ZIP の一部です。このページでは分割されたファイルを結合できません。先にイメージを取り出してください',
  zipCutOff: 'ZIP が途中で切れています。ディレクトリーに書かれた位置より前で終わっています。もう一度ダウンロードしてください',
  zipCorrupt: 'ZIP が壊れています。ディレクトリーの内容に矛盾があります。もう一度ダウンロードしてください',
  zipEncrypted: 'ZIP 内のイメージが暗号化されているため、このページでは読み込めません。先にパスワードを使って取り出してください',
  zipMethod: 'ZIP 内のイメージは {method} で圧縮されていて、このページでは読み込めません（読めるのは無圧縮か deflate のイメージだけです）。先に取り出してください',
  zipNoInflate: 'ZIP 内のイメージは deflate で圧縮されていますが、このブラウザーには展開する機能（DecompressionStream）がありません。先に取り出すか、新しいブラウザーを使ってください',
  zipCrc: 'ZIP 内のイメージが CRC-32 と一致しません。ZIP が壊れています。もう一度ダウンロードしてください',
  zipShort: {
    other: 'ZIP 内のイメージが、ZIP に記された {n} バイトより前で終わっています。ZIP が壊れています。もう一度ダウンロードしてください',
  },
  zipPastSize: {
    other: 'ZIP 内のイメージが、展開すると ZIP に記された {n} バイトを超えるため、そこで読み込みを止めました（壊れた ZIP か ZIP 爆弾です）',
  },
  zipData: 'ZIP 内のイメージの圧縮データが壊れています。もう一度ダウンロードしてください',
  noSpace: 'コピーを作るためにイメージを展開する空き容量が足りません',
  offersZipCopy: 'ZIP 内のイメージの切り替え済みコピーを用意（ZIP 自体は変更しません）',
  rowInZip: '{zip} 内の {name}',
  noCopyBecause: 'コピーを作成していません。{reason}',
  offeredEnabledZip: '{zip} 内のイメージ {name} の有効にしたコピーを、ダウンロードとしてブラウザーに渡しました。ZIP は変更しておらず、中のイメージは無効のままです。リンクからもう一度保存できます。',
  readyEnabledZip: '{zip} 内のイメージ {name} の有効にしたコピーができました。リンクから保存してください。ZIP は変更しておらず、中のイメージは無効のままです。',
  readyEnabledFolderZip: '{zip} 内のイメージ {name} の有効にしたコピーができました。リンクか「{saveAll}」で保存してください。ZIP は変更しておらず、中のイメージは無効のままです。',
  offeredDisabledZip: '{zip} 内のイメージ {name} の無効にしたコピーを、ダウンロードとしてブラウザーに渡しました。ZIP は変更しておらず、中のイメージは有効のままです。リンクからもう一度保存できます。',
  readyDisabledZip: '{zip} 内のイメージ {name} の無効にしたコピーができました。リンクから保存してください。ZIP は変更しておらず、中のイメージは有効のままです。',
  readyDisabledFolderZip: '{zip} 内のイメージ {name} の無効にしたコピーができました。リンクか「{saveAll}」で保存してください。ZIP は変更しておらず、中のイメージは有効のままです。',
  readySeveralZip: {
    other: '{zip} 内のイメージ {name} の無効にしたコピーができました（有効なシグネチャ {n} 個をすべて無効にしました。位置 {places}）。リンクから保存してください。ZIP は変更しておらず、中のイメージは有効のままです。',
  },
  readySeveralFolderZip: {
    other: '{zip} 内のイメージ {name} の無効にしたコピーができました（有効なシグネチャ {n} 個をすべて無効にしました。位置 {places}）。リンクか「{saveAll}」で保存してください。ZIP は変更しておらず、中のイメージは有効のままです。',
  },
  announce: '{name}：{text}',
  statusDriver: '{status}。{driver}',
  // A cart's driver (patch.js).
  chooseDriver: 'ドライバーを選ぶ (.dldi)…',
  readingDriver: 'ドライバーを読み込み中…',
  driverChosen: '{file}：{driver}。イメージの DLDI 領域に {size} 必要です。',
  notDriver: '{name} は DLDI ドライバーではありません：{reason}。',
  driverUnreadable: 'ファイルを読み込めませんでした',
  driverLarge: 'どのドライバーよりも大きいファイルです（16 MiB）',
  driverShort: 'DLDI ヘッダーより短いファイルです',
  driverNoHeader: 'DLDI ヘッダーで始まっていません',
  driverVersion: 'DLDI のバージョンが 1 ではありません',
  driverSectionOrder: '{section} セクションの終わりが始まりより前にあります',
  driverSectionOutside: '{section} セクションがドライバーの {size} の外にあります',
  driverTiny: 'データがドライバー自身のヘッダーより短いです',
  driverBssOverlap: 'BSS セクションがデータと重なっています',
  driverCut: 'ファイルがドライバーのデータより短いです',
  putIn: '{driver} を組み込む',
  putInAll: 'すべてに {driver} を組み込む',
  patchDisabled: 'ドライバーを組み込めません。{where} の DLDI シグネチャーが無効です。先に有効にしてください。',
  patchUnaligned: 'ドライバーを組み込めません。{where} の DLDI ヘッダーが 4 の倍数の位置になく、ローダーはそこを見ません。',
  patchHeaderCut: 'ドライバーを組み込めません。{where} の DLDI ヘッダーの途中でファイルが終わっています。',
  patchNotHeader: 'ドライバーを組み込めません。{where} のシグネチャーはバージョン 1 の DLDI ヘッダーの始まりではありません。',
  patchNoRoom: 'このドライバーを入れる空きがありません。{need} 必要ですが、イメージの DLDI 領域は {room} 分しかありません。',
  patchFileEnds: 'このドライバーを入れる空きがありません。{need} 必要ですが、ファイルは DLDI ヘッダーから {left} で終わっています。',
  patchAlready: 'イメージには既に「{driver}」が組み込まれています。何も書き込んでいません。',
  patchedInPlace: '{where} に直接組み込みました。イメージには今「{driver}」が入っています。',
  patchedButReads: '{where} に書き込みましたが、イメージは今こう読めます：{now}',
  patchWas: '「{was}」に代わって組み込まれました。',
  patchOffered: '「{driver}」を組み込んだ {name} のコピーを、ダウンロードとしてブラウザーに渡しました。{name} 自体は変更していません。リンクからもう一度保存できます。',
  patchOfferedZip: '「{driver}」を組み込んだ {name}（{zip} 内のイメージ）のコピーを、ダウンロードとしてブラウザーに渡しました。ZIP は変更していません。リンクからもう一度保存できます。',
  patchReady: '「{driver}」を組み込んだ {name} のコピーができました。リンクから保存してください。{name} 自体は変更していません。',
  patchReadyFolder: '「{driver}」を組み込んだ {name} のコピーができました。リンクか「{saveAll}」で保存してください。{name} 自体は変更していません。',
  patchReadyZip: '「{driver}」を組み込んだ {name}（{zip} 内のイメージ）のコピーができました。リンクから保存してください。ZIP は変更していません。',
  patchReadyFolderZip: '「{driver}」を組み込んだ {name}（{zip} 内のイメージ）のコピーができました。リンクか「{saveAll}」で保存してください。ZIP は変更していません。',
  savePatched: 'ドライバー入りのコピーを保存',
  savedPatched: '「{driver}」入りのコピーを {folder} に保存しました。',
  savedPatchedAs: '{folder} には既に {name} があったため、「{driver}」入りのコピーを {saved} として保存しました。',
  saveDriver: 'このドライバーを保存 (.dldi)',
  takingOut: 'ドライバーを取り出し中…',
  takenOut: '{name} に入っているドライバー「{driver}」を、{file} としてダウンロードでブラウザーに渡しました。',
  takeOutNot: 'ドライバーを取り出せません。DLDI 領域がドライバーとして読めません：{reason}。',
  takeOutCut: 'ドライバーを取り出せません。ドライバーのデータより前にファイルが終わっています。',
  takeOutChanged: 'ドライバーを取り出せません。読み込んだ後にイメージが変更されました。',
  takeOutUnreadable: 'ドライバーを取り出せません。ファイルを読み込めませんでした。移動または変更されたか、アクセスが許可されなくなっています。もう一度選んでください。',
};
