<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AnswerFailureTexts</name>
    <message>
        <source>An answer could not be saved in the history:
%1</source>
        <translation>解答を履歴に保存できませんでした：
%1</translation>
    </message>
    <message>
        <source>The answer history is being written by another program:
%1

Your answers wait and are saved as soon as it is free; none is lost. If this lasts, close the other program (another Velmora, or a database tool).</source>
        <translation>解答履歴にほかのプログラムが書き込んでいます：
%1

解答は待たせてあり、空きしだい保存します。失われるものはありません。長く続くときは、そのプログラム（別の Velmora やデータベースのツール）を終了してください。</translation>
    </message>
</context>
<context>
    <name>AnswersImport</name>
    <message>
        <source>Answer %1, field %2: %3</source>
        <translation>%1 番目の解答、項目 %2: %3</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>文字列ではありません</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>整数ではありません</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <translation>%1 は %2 から %3 の範囲外です</translation>
    </message>
    <message>
        <source>a cell is not an object</source>
        <translation>マスがオブジェクトではありません</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>列 %1 はありません</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>true でも false でもありません</translation>
    </message>
    <message>
        <source>not a probability</source>
        <translation>確率ではありません</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>no mode %1</source>
        <translation>モード %1 はありません</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>リストではありません</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>The file is no JSON export of answers: it is cut short or damaged</source>
        <translation>このファイルは解答の JSON 書き出しではありません（途中で切れているか壊れています）</translation>
    </message>
    <message>
        <source>The file is no JSON export of answers: it holds no list</source>
        <translation>このファイルは解答の JSON 書き出しではありません（リストがありません）</translation>
    </message>
    <message>
        <source>no round kind %1</source>
        <translation>ラウンドの種類 %1 はありません</translation>
    </message>
</context>
<context>
    <name>BreakdownTable</name>
    <message>
        <source>Indicators</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Trend before</source>
        <translation>直前の傾向</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>解答数</translation>
    </message>
    <message>
        <source>return</source>
        <translation>戻り</translation>
    </message>
    <message>
        <source>chance band</source>
        <translation>偶然の帯</translation>
    </message>
</context>
<context>
    <name>Breakdowns</name>
    <message>
        <source>%1 on</source>
        <translation>%1 あり</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 なし</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>横ばい</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>練習</translation>
    </message>
</context>
<context>
    <name>DataFolderTexts</name>
    <message>
        <source>Start Velmora with --data-dir FOLDER, or set VELMORA_DATA, to name the folder with your stocks.</source>
        <translation>銘柄データのあるフォルダーは、Velmora を --data-dir フォルダー を付けて起動するか、VELMORA_DATA を設定して指定してください。</translation>
    </message>
    <message>
        <source>--data-dir was given without a folder.</source>
        <translation>--data-dir にフォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>VELMORA_DATA is set but empty.</source>
        <translation>VELMORA_DATA が空のまま設定されています。</translation>
    </message>
    <message>
        <source>The data folder does not exist:
%1</source>
        <translation>データフォルダーがありません：
%1</translation>
    </message>
    <message>
        <source>The data folder is not a folder:
%1</source>
        <translation>データフォルダーとして指定されたものはフォルダーではありません：
%1</translation>
    </message>
    <message>
        <source>No sample data is installed, so your data folder was not created:
%1</source>
        <translation>サンプルデータがインストールされていないため、データフォルダーを作成しませんでした：
%1</translation>
    </message>
    <message>
        <source>The data folder cannot be written:
%1</source>
        <translation>データフォルダーに書き込めません：
%1</translation>
    </message>
    <message>
        <source>The Data folder beside the program cannot be written:
%1

You can play on it read-only: marks and answers of this session are not saved.</source>
        <translation>プログラムと同じ場所にある Data フォルダーに書き込めません：
%1

読み取り専用で遊ぶことはできます。その場合、今回の印と解答は保存されません。</translation>
    </message>
    <message>
        <source>Or play on your own data folder, which exists already:
%1</source>
        <translation>または、既にあるあなた用のデータフォルダーで遊びます：
%1</translation>
    </message>
    <message>
        <source>Or copy it to your own data folder and play on the copy:
%1</source>
        <translation>または、あなた用のデータフォルダーにコピーして、そのコピーで遊びます：
%1</translation>
    </message>
    <message>
        <source>Play read-only</source>
        <translation>読み取り専用で遊ぶ</translation>
    </message>
    <message>
        <source>Use my folder</source>
        <translation>自分のフォルダーを使う</translation>
    </message>
    <message>
        <source>Copy and play</source>
        <translation>コピーして遊ぶ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Velmora found no data folder: none was named, and neither XDG_DATA_HOME nor HOME is set, so there is no folder of your own either.</source>
        <translation>データフォルダーが見つかりません。指定がなく、XDG_DATA_HOME も HOME も設定されていないため、あなた用のフォルダーもありません。</translation>
    </message>
</context>
<context>
    <name>EditorForm</name>
    <message>
        <source>Stock list</source>
        <translation>銘柄リスト</translation>
    </message>
    <message>
        <source>Every stock with its mark; O out of the questions, - in them</source>
        <translation>すべての銘柄と印。O は出題しない、- は出題する</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全解除</translation>
    </message>
    <message>
        <source>Clears the mark of every stock</source>
        <translation>すべての銘柄の印を外します</translation>
    </message>
    <message>
        <source>Set all</source>
        <translation>全設定</translation>
    </message>
    <message>
        <source>Sets the mark of every stock</source>
        <translation>すべての銘柄に印を付けます</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Clears the mark of the selected stocks</source>
        <translation>選んだ銘柄の印を外します</translation>
    </message>
    <message>
        <source>Delete or -</source>
        <translation>Delete または -</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sets the mark of the selected stocks</source>
        <translation>選んだ銘柄に印を付けます</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>Opens the chart of the first selected stock</source>
        <translation>選んだ最初の銘柄のチャートを開きます</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>ヘルプを開きます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Leaves without saving</source>
        <translation>保存せずに戻ります</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Saves and leaves</source>
        <translation>保存して戻ります</translation>
    </message>
    <message>
        <source>The marks have been changed. Save them?</source>
        <translation>印が変更されています。保存しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
    <message>
        <source>Adds or updates stocks from price files, folders or archives; you can also drop them here</source>
        <translation>価格ファイル、フォルダー、アーカイブから銘柄を追加・更新します。ここへドロップしても取り込めます</translation>
    </message>
    <message>
        <source>The bundled market is real: US stocks and ETFs, 1962–2017. Import (I) or drop price files to add your own.</source>
        <translation>同梱の相場は実データです（米国の株式とETF、1962〜2017年）。自分のデータは取込(I)かファイルのドロップで。</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>印</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>銘柄名</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>業種</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市場</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(名前なし)</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Answer</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Shows the answer, then asks the next question</source>
        <translation>答えを表示し、次の問題に進みます</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Takes every stake back</source>
        <translation>賭けたコインをすべて戻します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Saves the marks and goes back</source>
        <translation>印を保存してメニューに戻ります</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saves the shown weeks as a CSV file</source>
        <translation>表示中の週を CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>The weekly chart with the betting board at its right; arrow keys move on the board, Space stakes a coin, Backspace takes one back</source>
        <translation>週足チャートと右側の賭け盤。矢印キーで盤上を移動し、Space でコインを賭け、Backspace で 1 枚戻します</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>コイン</translation>
    </message>
    <message>
        <source>The coins in hand</source>
        <translation>手持ちのコイン</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>ヘルプを開きます</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次の問題</translation>
    </message>
    <message>
        <source>CSV (*.CSV);;All files (*)</source>
        <translation>CSV(*.CSV);;すべて(*.*)</translation>
    </message>
    <message>
        <source>CSV, UTF-8 with English headers (*.CSV)</source>
        <translation>CSV UTF-8・英語の見出し(*.CSV)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Nothing staked.</source>
        <translation>賭けていません。</translation>
    </message>
    <message>
        <source>Won %1 on %2 staked.</source>
        <translation>%2 枚賭けて %1 枚獲得。</translation>
    </message>
    <message>
        <source>Lost the %1 staked.</source>
        <translation>賭けた %1 枚を失いました。</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>The master list holds no stocks</source>
        <translation>銘柄リストに銘柄がありません</translation>
    </message>
</context>
<context>
    <name>GameSummary</name>
    <message>
        <source>Your game</source>
        <translation>このゲームの結果</translation>
    </message>
    <message>
        <source>%1 questions answered, %2 won (%3%)
%4 coins left</source>
        <translation>%1 問に答えて %2 問的中 (%3%)
残りのコイン %4 枚</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>メニューに戻る</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Data folder in use: %1</source>
        <translation>使用中のデータフォルダー: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The help file was not found:
%1</source>
        <translation>ヘルプファイルが見つかりません:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>The answer history was written by a newer Velmora (schema version %1, this one knows %2)</source>
        <translation>解答履歴は新しい Velmora で書かれています（スキーマ版 %1、この版が知るのは %2 まで）</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 は名前付きパイプで、データベースではありません。データフォルダーの外へ移してください。次の解答から新しい履歴が始まります</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 はフォルダーで、データベースではありません。データフォルダーの外へ移してください。次の解答から新しい履歴が始まります</translation>
    </message>
    <message>
        <source>%1 is a device, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 はデバイスで、データベースではありません。データフォルダーの外へ移してください。次の解答から新しい履歴が始まります</translation>
    </message>
    <message>
        <source>%1 is a socket, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 はソケットで、データベースではありません。データフォルダーの外へ移してください。次の解答から新しい履歴が始まります</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>アーカイブを開けません: %1</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>そのようなファイルもフォルダーもありません</translation>
    </message>
    <message>
        <source>could not read: %1</source>
        <translation>読めませんでした: %1</translation>
    </message>
    <message>
        <source>not read: the import was cancelled</source>
        <translation>読んでいません: 取り込みは取り消されました</translation>
    </message>
    <message>
        <source>the import was cancelled before all of its files were read</source>
        <translation>すべてのファイルを読む前に取り込みが取り消されました</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>アーカイブを読めません: %1</translation>
    </message>
    <message>
        <source>date %1 also appears on line %2</source>
        <translation>日付 %1 は %2 行目にもあります</translation>
    </message>
    <message>
        <source>date %1 is out of order: the file runs oldest first, and line %2 has %3</source>
        <translation>日付 %1 の順序が違います: このファイルは古い順で、%2 行目は %3 です</translation>
    </message>
    <message>
        <source>date %1 is out of order: the file runs newest first, and line %2 has %3</source>
        <translation>日付 %1 の順序が違います: このファイルは新しい順で、%2 行目は %3 です</translation>
    </message>
    <message>
        <source>and %1 more dates out of order</source>
        <translation>ほかに順序の違う日付が %1 件あります</translation>
    </message>
    <message>
        <source>years %1 to %2 are supported</source>
        <translation>扱える年は %1 年から %2 年までです</translation>
    </message>
    <message>
        <source>no such date</source>
        <translation>存在しない日付です</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>日付ではありません</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is written in another day/month order than &quot;%2&quot; on line %3</source>
        <translation>日付「%1」は %3 行目の「%2」と日・月の順序が違います</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: no such date in day/month order</source>
        <translation>日付「%1」: 日/月の順では存在しない日付です</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: no such date in month/day order</source>
        <translation>日付「%1」: 月/日の順では存在しない日付です</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>小数点にコンマ</translation>
    </message>
    <message>
        <source>a decimal point</source>
        <translation>小数点にピリオド</translation>
    </message>
    <message>
        <source>two columns for %1: fields %2 and %3</source>
        <translation>%1 の列が 2 つあります: %2 番目と %3 番目の項目</translation>
    </message>
    <message>
        <source>the header has no column for %1</source>
        <translation>見出しに %1 の列がありません</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>ファイルを読めません: %1</translation>
    </message>
    <message>
        <source>the stock code is too long: %1 bytes make a weekly file name of %2 bytes, and the file system takes at most %3 (a code of at most %4 bytes here)</source>
        <translation>銘柄コードが長すぎます: %1 バイトのコードでは週足ファイル名が %2 バイトになり、ファイルシステムの上限は %3 バイトです（ここではコードは %4 バイトまで）</translation>
    </message>
    <message>
        <source>the prices make only %1 weeks; a question needs at least %2 (%3 hidden and 1 shown)</source>
        <translation>価格は %1 週分しかありません。問題には少なくとも %2 週（隠す %3 週と見せる 1 週）が必要です</translation>
    </message>
    <message>
        <source>the weekly file would not load in the game: %1</source>
        <translation>週足ファイルがゲームで読み込めません: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1</source>
        <translation>フォルダーを作れません: %1</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>この行には NUL バイトがあります</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>no price rows follow the header</source>
        <translation>見出しの後に価格の行がありません</translation>
    </message>
    <message>
        <source>no row holds a usable price; all %1 were skipped</source>
        <translation>使える価格の行がありません。%1 行すべてを飛ばしました</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 が数ではありません:「%2」</translation>
    </message>
    <message>
        <source>%1 %2 is beyond the whole numbers the game keeps</source>
        <translation>%1 %2 はゲームが扱える整数の範囲を超えています</translation>
    </message>
    <message>
        <source>high %1 is below low %2</source>
        <translation>高値 %1 が安値 %2 より低いです</translation>
    </message>
    <message>
        <source>%1 %2 lies outside low %3 to high %4</source>
        <translation>%1 %2 が安値 %3 から高値 %4 の範囲の外です</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header&apos;s columns need %2</source>
        <translation>この行の項目は %1 個ですが、見出しの列には %2 個必要です</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: %2</source>
        <translation>日付「%1」: %2</translation>
    </message>
    <message>
        <source>the row has no prices</source>
        <translation>この行に価格がありません</translation>
    </message>
    <message>
        <source>%1 %2 is not above 0</source>
        <translation>%1 %2 が 0 以下です</translation>
    </message>
    <message>
        <source>the week of %1 (lines %2 to %3) has a low of %4, which the %5 decimal places the file&apos;s highest price leaves make 0; a price keeps nine digits in all</source>
        <translation>%1 の週（%2 行目から %3 行目）の安値 %4 は、ファイルの最高値に合わせた小数 %5 桁では 0 になります。価格は全体で 9 桁までです</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor Shift-JIS text, so it cannot be read; rename it in the archive</source>
        <translation>名前が UTF-8 でも Shift-JIS でもないため読めません。アーカイブの中で名前を変えてください</translation>
    </message>
    <message>
        <source>Cannot read the archive past %2: %1; the files after it were not read</source>
        <translation>%2 より先のアーカイブを読めません: %1。それより後のファイルは読んでいません</translation>
    </message>
    <message>
        <source>Cannot unpack %2: %1</source>
        <translation>%2 を展開できません: %1</translation>
    </message>
    <message>
        <source>could not read: out of memory</source>
        <translation>読めません: メモリーが足りません</translation>
    </message>
    <message>
        <source>a symbolic link to %1; links inside an archive are not followed (import the file it names, or unpack the archive and import the folder)</source>
        <translation>%1 へのシンボリックリンクです。アーカイブの中のリンクはたどりません（指す先のファイルを取り込むか、アーカイブを展開してフォルダーを取り込んでください）</translation>
    </message>
    <message>
        <source>not a regular file (a device or a FIFO in the archive), so there is nothing to read</source>
        <translation>通常のファイルではない（アーカイブの中のデバイスか FIFO）ため、読むものがありません</translation>
    </message>
    <message>
        <source>a hard link to %1, which the archive does not hold as a file; import that file instead</source>
        <translation>%1 へのハードリンクですが、アーカイブにそのファイルがありません。そのファイルを取り込んでください</translation>
    </message>
    <message>
        <source>cannot list: %1; its files were not imported (make it readable, or leave it out, and import again)</source>
        <translation>一覧を読めません: %1。中のファイルは取り込んでいません（読めるようにするか除いてから、もう一度取り込んでください）</translation>
    </message>
    <message>
        <source>the line that starts at byte %1 runs on for more than 1 MiB without a line break, so this is no price table (a file of zero bytes, or a binary file); the rest of it was not read</source>
        <translation>%1 バイト目から始まる行が改行なしに 1 MiB を超えるため、価格の表ではありません（ゼロバイトのファイルかバイナリーファイル）。残りは読んでいません</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</source>
        <translation>銘柄名「%1」は「%2」として書き込みました。銘柄リストには %3 を書けません</translation>
    </message>
    <message>
        <source>the sector &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</source>
        <translation>業種「%1」は「%2」として書き込みました。銘柄リストには %3 を書けません</translation>
    </message>
    <message>
        <source>The list of names is empty; it needs a header such as ticker,name,sector</source>
        <translation>銘柄名の一覧が空です。ticker,name,sector のような見出し行が必要です</translation>
    </message>
    <message>
        <source>The list of names has no ticker column; its header must name one, as in ticker,name,sector</source>
        <translation>銘柄名の一覧にティッカーの列がありません。見出し行に ticker,name,sector のように列名が必要です</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header names %2</source>
        <translation>この行の項目は %1 個ですが、見出し行は %2 個です</translation>
    </message>
    <message>
        <source>the row names no ticker</source>
        <translation>この行にはティッカーがありません</translation>
    </message>
    <message>
        <source>the ticker %1 is listed on line %2 already; that row counts</source>
        <translation>ティッカー %1 は %2 行目にもあります。そちらを使います</translation>
    </message>
    <message>
        <source>found no columns of dates and prices: no header row names the columns date, open, high, low and close (日付, 始値, 高値, 安値, 終値) in the first %1 lines, and no rows hold a date and four prices of which one is the high and one the low</source>
        <translation>日付と価格の列が見つかりません: 最初の %1 行に日付・始値・高値・安値・終値 (date, open, high, low, close) の列を示す見出し行がなく、日付と、うち一つが高値で一つが安値の四つの価格を持つ行もありません</translation>
    </message>
    <message>
        <source>the rows lie %1 days apart, as monthly or longer prices do; the game needs daily or weekly prices</source>
        <translation>行の間隔が %1 日あり、月足かそれより長い価格です。ゲームには日足か週足の価格が必要です</translation>
    </message>
    <message>
        <source>the prices make only 1 week; a question needs at least %2 (%3 hidden and 1 shown)</source>
        <translation>価格は 1 週分しかありません。問題には少なくとも %2 週（隠す %3 週と見せる 1 週）が必要です</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; may be day/month or month/day</source>
        <translation>日付「%1」は日/月とも月/日とも読めます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written with %2, but &quot;%3&quot; on line %4 with %5</source>
        <translation>「%1」は%2を使っていますが、%4 行目の「%3」は%5を使っています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which</source>
        <translation>「%1」は小数点がピリオドなら %2、コンマなら %3 で、ファイル中のどの数もどちらか決めません</translation>
    </message>
    <message>
        <source>no market: the file name has no suffix such as .us or .T</source>
        <translation>市場がありません: ファイル名に .us や .T のような末尾がありません</translation>
    </message>
    <message>
        <source>the week of %1 (lines %2 to %3) trades more than the game&apos;s volumes can hold (9223372036854775807)</source>
        <translation>%1 の週（%2 行目から %3 行目）の出来高がゲームの扱える上限（9223372036854775807）を超えています</translation>
    </message>
    <message>
        <source>no stock code: neither a ticker column nor the file name holds a letter or digit of one</source>
        <translation>銘柄コードがありません: ティッカーの列にもファイル名にもその文字や数字がありません</translation>
    </message>
</context>
<context>
    <name>ImportProgressDialog</name>
    <message>
        <source>Looking for price files…</source>
        <translation>価格ファイルを探しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reading price files: %1 of %2 done</source>
        <translation>価格ファイルを読み込み中: %2 件中 %1 件完了</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n stock(s)…</source>
        <translation>
            <numerusform>%n 銘柄を書き込み中…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelling: finishing the files being read…</source>
        <translation>取り消し中: 読み込み中のファイルを終えています…</translation>
    </message>
</context>
<context>
    <name>ImportQuestionDialog</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Import: a few questions</source>
        <translation>取り込み: いくつかの質問</translation>
    </message>
    <message>
        <source>Some files do not tell everything needed to read them right. Choose, and they are read again with your answers; nothing is guessed.</source>
        <translation>正しく読むのに必要なことを示していないファイルがあります。選ぶと、その答えでもう一度読みます。推測はしません。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) name no market (no suffix such as .us or .T): %1</source>
        <translation>
            <numerusform>%n 件のファイル名に市場がありません（.us や .T のような末尾がありません）: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Market of these stocks:</source>
        <translation>これらの銘柄の市場(&amp;M):</translation>
    </message>
    <message>
        <source>Point: 1,234.56</source>
        <translation>ピリオド: 1,234.56</translation>
    </message>
    <message>
        <source>Comma: 1.234,56</source>
        <translation>コンマ: 1.234,56</translation>
    </message>
    <message numerus="yes">
        <source>In %n file(s) every number reads two ways, such as “%1”: %2</source>
        <translation>
            <numerusform>%n 件のファイルでは、“%1” のようにどの数も二通りに読めます: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>小数点(&amp;D):</translation>
    </message>
    <message>
        <source>Day first: 31/01/2024</source>
        <translation>日が先: 31/01/2024</translation>
    </message>
    <message>
        <source>Month first: 01/31/2024</source>
        <translation>月が先: 01/31/2024</translation>
    </message>
    <message numerus="yes">
        <source>In %n file(s) no date shows whether the day or the month comes first, such as “%1”: %2</source>
        <translation>
            <numerusform>%n 件のファイルでは、“%1” のように日と月のどちらが先かを示す日付がありません: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>D&amp;ate order:</source>
        <translation>日付の順(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Import with these answers</source>
        <translation>この答えで取り込む(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Leave these files out</source>
        <translation>これらのファイルは取り込まない(&amp;L)</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDialog</name>
    <message>
        <source>Import summary</source>
        <translation>取込の結果</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>IndicatorToggles</name>
    <message>
        <source>Candles</source>
        <translation>ローソク足</translation>
    </message>
    <message>
        <source>Shows or hides the candles and the price labels</source>
        <translation>ローソク足と価格目盛りの表示を切り替えます</translation>
    </message>
    <message>
        <source>Short average</source>
        <translation>短期移動平均</translation>
    </message>
    <message>
        <source>Shows or hides the 13-week moving average</source>
        <translation>13 週移動平均の表示を切り替えます</translation>
    </message>
    <message>
        <source>Long average</source>
        <translation>長期移動平均</translation>
    </message>
    <message>
        <source>Shows or hides the 26-week moving average</source>
        <translation>26 週移動平均の表示を切り替えます</translation>
    </message>
    <message>
        <source>Ichimoku</source>
        <translation>一目均衡表</translation>
    </message>
    <message>
        <source>Shows or hides the Ichimoku cloud</source>
        <translation>一目均衡表の雲の表示を切り替えます</translation>
    </message>
    <message>
        <source>Volume ratio</source>
        <translation>ボリュームレシオ</translation>
    </message>
    <message>
        <source>Shows or hides the volume ratio</source>
        <translation>ボリュームレシオの表示を切り替えます</translation>
    </message>
    <message>
        <source>RSI</source>
        <translation>RSI</translation>
    </message>
    <message>
        <source>Shows or hides the relative strength index</source>
        <translation>RSI（相対力指数）の表示を切り替えます</translation>
    </message>
    <message>
        <source>Psychological line</source>
        <translation>サイコロジカルライン</translation>
    </message>
    <message>
        <source>Shows or hides the psychological line</source>
        <translation>サイコロジカルラインの表示を切り替えます</translation>
    </message>
    <message>
        <source>Stochastics</source>
        <translation>ストキャスティクス</translation>
    </message>
    <message>
        <source>Shows or hides the slow stochastics</source>
        <translation>スロー・ストキャスティクスの表示を切り替えます</translation>
    </message>
</context>
<context>
    <name>Indicators</name>
    <message>
        <source>Candle</source>
        <translation>ローソク</translation>
    </message>
    <message>
        <source>Ido-S</source>
        <translation>移平短</translation>
    </message>
    <message>
        <source>Ido-L</source>
        <translation>移平長</translation>
    </message>
    <message>
        <source>FSpan</source>
        <translation>一目</translation>
    </message>
    <message>
        <source>Psycho</source>
        <translation>サイコロ</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>RSI</source>
        <translation>RSI</translation>
    </message>
    <message>
        <source>S&amp;K%</source>
        <translation>S&amp;K%</translation>
    </message>
</context>
<context>
    <name>MarkSave</name>
    <message>
        <source>These stocks are no longer in the master list, so their marks were not saved:</source>
        <translation>次の銘柄は銘柄リストにもうないため、印を保存しませんでした:</translation>
    </message>
    <message>
        <source>The marks could not be saved.</source>
        <translation>印を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>MenuForm</name>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Starts a classic game</source>
        <translation>クラシックゲームを始めます</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Opens the trainer: blind questions at fair odds</source>
        <translation>練習モードを開きます（銘柄を伏せた問題、公正な倍率）</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Shows whether you read charts better than chance</source>
        <translation>偶然より上手にチャートを読めているかを表示します</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Opens the stock list editor</source>
        <translation>銘柄リストの編集を開きます</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends Velmora</source>
        <translation>Velmora を終了します</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>ヘルプを開きます</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Makes every screen smaller</source>
        <translation>すべての画面を小さくします</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Makes every screen larger</source>
        <translation>すべての画面を大きくします</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language.</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Speaks the next language</source>
        <translation>次の言語に切り替えます</translation>
    </message>
    <message>
        <source>Velmora (read-only: nothing is saved)</source>
        <translation>Velmora（読み取り専用：保存されません）</translation>
    </message>
    <message>
        <source>Read-only: nothing is saved</source>
        <translation>読み取り専用：保存されません</translation>
    </message>
    <message>
        <source>Real US market: 410 stocks and ETFs, 1962–2017. Add your own: drop price files here, or Edit, Import (I).</source>
        <translation>実データの米国相場：410銘柄・ETF（1962〜2017年）。自分のデータはここへドロップか編集の取込(I)で。</translation>
    </message>
    <message>
        <source>The size of the screens: %1% to %2% on this screen</source>
        <translation>画面の大きさ: この画面では %1% から %2% まで</translation>
    </message>
</context>
<context>
    <name>SaveFailureBox</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Leave without saving the marks</source>
        <translation>印を保存せずに戻る</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>とどまる</translation>
    </message>
</context>
<context>
    <name>ScreenStyle</name>
    <message>
        <source>%1 — Velmora</source>
        <extracomment>A window&apos;s title: the screen&apos;s name, then the program&apos;s.</extracomment>
        <translation>%1 — Velmora</translation>
    </message>
</context>
<context>
    <name>Skill</name>
    <message>
        <source>%1 an answer over %2 answer</source>
        <translation>%2 問で 1 問あたり %1</translation>
    </message>
    <message>
        <source>%1 an answer over %2 answers</source>
        <translation>%2 問で 1 問あたり %1</translation>
    </message>
    <message>
        <source>%1 (95 %: %2 to %3)</source>
        <translation>%1（95 %: %2 ～ %3）</translation>
    </message>
    <message>
        <source>Your stakes beat the model&apos;s odds: you read these charts better than chance.</source>
        <translation>あなたの賭け方はモデルの倍率に勝っています。偶然より上手にチャートを読めています。</translation>
    </message>
    <message>
        <source>Your stakes do worse than the model&apos;s odds: keeping the coins would have scored better.</source>
        <translation>あなたの賭け方はモデルの倍率に負けています。コインを賭けずに持っていた方が良い得点でした。</translation>
    </message>
    <message>
        <source>%1: every coin was staked and lost, where the model put %2 % (the lowest score an answer gets)</source>
        <translation>%1: すべてのコインを賭けて失いました。モデルはそこに %2 % を置いていました（1 問の最低点）</translation>
    </message>
    <message>
        <source>0.00: nothing staked, nothing risked</source>
        <translation>0.00: 何も賭けず、何も失いませんでした</translation>
    </message>
    <message>
        <source>%1: you put %2 % where the model put %3 %</source>
        <translation>%1: モデルが %3 % を置いたところに、あなたは %2 % を置きました</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Velmora is already running on this data folder:
%1

Its window could not be brought forward. Only one copy can play at a time: switch to it from the task bar or the window list.</source>
        <translation>このデータフォルダーでは Velmora がすでに動いています：
%1

そのウィンドウを前に出せませんでした。同時に遊べるのは 1 つだけです。タスクバーかウィンドウの一覧から切り替えてください。</translation>
    </message>
    <message>
        <source>Velmora is already running on this data folder:
%1

It does not answer: it may still be starting, or be stuck. Only one copy can play at a time: use its window, or end it and start again.</source>
        <translation>このデータフォルダーでは Velmora がすでに動いています：
%1

応答がありません。まだ起動中か、止まっているのかもしれません。同時に遊べるのは 1 つだけです。そのウィンドウを使うか、終了させてから起動し直してください。</translation>
    </message>
</context>
<context>
    <name>StartQuestionTexts</name>
    <message>
        <source>The lock file of the data folder is a symbolic link:
%1
-&gt; %2

Velmora never follows a link there, so it cannot tell whether another copy plays on this folder. Removing the link removes only the link, not the file it points to.</source>
        <translation>データフォルダーのロックファイルがシンボリックリンクです：
%1
-&gt; %2

Velmora はここでリンクをたどらないため、ほかの Velmora がこのフォルダーで遊んでいるか確かめられません。リンクを消しても消えるのはリンクだけで、指す先のファイルは残ります。</translation>
    </message>
    <message>
        <source>Remove the link and start</source>
        <translation>リンクを消して起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The link could not be removed:
%1

Remove it yourself and start again.</source>
        <translation>リンクを消せませんでした：
%1

ご自分で消してから起動し直してください。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 trainer question</source>
        <translation>練習 %1 問</translation>
    </message>
    <message>
        <source>%1 trainer questions</source>
        <translation>練習 %1 問</translation>
    </message>
    <message>
        <source>%1 classic question</source>
        <translation>クラシック %1 問</translation>
    </message>
    <message>
        <source>%1 classic questions</source>
        <translation>クラシック %1 問</translation>
    </message>
    <message>
        <source>No coin staked over %1.</source>
        <translation>%1でコインを賭けていません。</translation>
    </message>
    <message>
        <source>not yet distinguishable from luck.</source>
        <translation>まだ運と区別できません。</translation>
    </message>
    <message>
        <source>better than chance.</source>
        <translation>偶然より上です。</translation>
    </message>
    <message>
        <source>worse than chance.</source>
        <translation>偶然より下です。</translation>
    </message>
    <message>
        <source>; no skill earns %1</source>
        <translation>（腕がなくても %1）</translation>
    </message>
    <message>
        <source>Return %1 per coin over %2%3; chance would stay between %4 and %5: %6</source>
        <translation>%2の戻りはコイン 1 枚あたり %1%3。偶然なら %4 から %5 の間: %6</translation>
    </message>
    <message>
        <source>No answer that can be judged.</source>
        <translation>判定できる解答がありません。</translation>
    </message>
    <message>
        <source>No answers yet: play a game or a trainer round, and your answers are judged here.</source>
        <translation>まだ解答がありません。ゲームか練習のラウンドを遊ぶと、ここで解答を判定します。</translation>
    </message>
    <message>
        <source>Classic chance line: classic odds (8, 4, 2) are not fair, so each classic cell&apos;s chance is its band&apos;s probability under a driftless normal model of the ten weeks&apos; move, with the shown weeks&apos; weekly volatility, as the trainer prices its odds. On your classic stakes no skill earns %1</source>
        <translation>クラシックの偶然の線: クラシックの倍率（8、4、2）は公平ではないため、各マスの確率は、練習が倍率を決めるのと同じく、表示した週の週次ボラティリティでの 10 週の値動きをドリフトなしの正規分布とみたときの、そのマスの価格帯の確率です。あなたのクラシックの賭け方では、腕がなくても %1</translation>
    </message>
    <message>
        <source>%1 per coin.</source>
        <translation>コイン 1 枚あたり %1 です。</translation>
    </message>
    <message>
        <source>nothing yet.</source>
        <translation>まだ何もありません。</translation>
    </message>
    <message>
        <source>%1 classic answer has no chances for its cells (kept before they were, or on too few weeks) and is left out.</source>
        <translation>クラシックの解答 %1 件はマスの確率を持たない（確率を記録する前のもの、または週が足りないもの）ため除きました。</translation>
    </message>
    <message>
        <source>%1 classic answers have no chances for their cells (kept before they were, or on too few weeks) and are left out.</source>
        <translation>クラシックの解答 %1 件はマスの確率を持たない（確率を記録する前のもの、または週が足りないもの）ため除きました。</translation>
    </message>
    <message>
        <source>too few answers to tell skill from luck yet.</source>
        <translation>まだ解答が少なく、腕前と運を区別できません。</translation>
    </message>
    <message>
        <source>Trainer score %1: %2</source>
        <translation>練習の得点 %1: %2</translation>
    </message>
    <message>
        <source>Classic score %1: %2</source>
        <translation>クラシックの得点 %1: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>All modes</source>
        <translation>すべてのモード</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>All stocks</source>
        <translation>すべての銘柄</translation>
    </message>
    <message>
        <source>from YYYY-MM-DD</source>
        <translation>開始 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>to YYYY-MM-DD</source>
        <translation>終了 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>解答：</translation>
    </message>
    <message>
        <source>Saves the answers as a CSV file</source>
        <translation>解答を CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>Saves the answers as a JSON file</source>
        <translation>解答を JSON ファイルに保存します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Goes back to the menu</source>
        <translation>メニューに戻ります</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;すべて (*)</translation>
    </message>
    <message>
        <source>JSON (*.json);;All files (*)</source>
        <translation>JSON (*.json);;すべて (*)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSVで保存</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <translation>JSONで保存</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Adds the answers of a JSON export to this history</source>
        <translation>JSON に書き出した解答をこの履歴に加えます</translation>
    </message>
    <message>
        <source>Import answers</source>
        <translation>解答の読み込み</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Stats: do you read charts better than chance?</source>
        <translation>成績：偶然より上手にチャートを読めていますか？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
</context>
<context>
    <name>StatisticsPlots</name>
    <message>
        <source>return per coin</source>
        <translation>1 枚あたりの収益</translation>
    </message>
    <message>
        <source>You against simple strategies</source>
        <translation>単純な戦略との比較</translation>
    </message>
    <message>
        <source>Where you are good</source>
        <translation>得意なところ</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Your score per answer, over time</source>
        <translation>1 問あたりの得点の推移</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>あなたのレーティング</translation>
    </message>
    <message>
        <source>Where the answers fell in your stakes</source>
        <translation>答えがあなたの賭けのどこに来たか</translation>
    </message>
    <message>
        <source>How often the bands you backed came in</source>
        <translation>賭けた帯が当たった頻度</translation>
    </message>
    <message>
        <source>Answer a few questions and your score per answer shows here with how sure it is.</source>
        <translation>何問か解答すると、1 問あたりの得点とその確かさがここに表示されます。</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>解答数</translation>
    </message>
    <message>
        <source>score per answer</source>
        <translation>1 問あたりの得点</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % 区間</translation>
    </message>
    <message>
        <source>the model (0)</source>
        <translation>モデル (0)</translation>
    </message>
    <message>
        <source>Too few answers to tell skill from luck yet.</source>
        <translation>まだ解答が少なく、腕前と運を区別できません。</translation>
    </message>
    <message>
        <source>The band still holds 0: not yet distinguishable from luck.</source>
        <translation>区間がまだ 0 を含んでいます。運と区別できません。</translation>
    </message>
    <message>
        <source>Your rating starts at 1500 with your first answer.</source>
        <translation>最初の解答からレーティングが 1500 で始まります。</translation>
    </message>
    <message>
        <source>answers in the mode</source>
        <translation>そのモードの解答数</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>レーティング</translation>
    </message>
    <message>
        <source>%1 ± 2 RD</source>
        <translation>%1 ± 2 RD</translation>
    </message>
    <message>
        <source>%1 %2 ± %3, provisional</source>
        <translation>%1 %2 ± %3（暫定）</translation>
    </message>
    <message>
        <source>%1 %2 ± %3</source>
        <translation>%1 %2 ± %3</translation>
    </message>
    <message>
        <source>1500 is the model; above it your stakes beat its odds.</source>
        <translation>1500 がモデルです。それより上なら、あなたの賭け方がモデルの倍率に勝っています。</translation>
    </message>
    <message>
        <source>Stake some coins and this shows how often the bands you back come in.</source>
        <translation>コインを賭けると、賭けた帯がどれくらい当たるかがここに表示されます。</translation>
    </message>
    <message>
        <source>your stakes&apos; share</source>
        <translation>あなたの賭けの割合</translation>
    </message>
    <message>
        <source>came in</source>
        <translation>当たった割合</translation>
    </message>
    <message>
        <source>as your stakes said</source>
        <translation>賭けの通り</translation>
    </message>
    <message>
        <source>bands you backed</source>
        <translation>賭けた帯</translation>
    </message>
    <message>
        <source>Bands your stakes gave about %1 % came in %2 % of %3 times. On the diagonal your stakes say what happens; below it you were too sure.</source>
        <translation>賭けで約 %1 % とした帯は %3 回中 %2 % 当たりました。対角線上なら賭けの通り、下なら自信過剰です。</translation>
    </message>
    <message>
        <source>Stake some coins and this shows whether your stakes are as sure as they should be.</source>
        <translation>コインを賭けると、賭けの自信が適切かどうかがここに表示されます。</translation>
    </message>
    <message>
        <source>% of your stakes below the answer</source>
        <translation>答えより下にあった賭けの %</translation>
    </message>
    <message>
        <source>%1 answers with stakes: too few to read the shape yet.</source>
        <translation>賭けのある解答は %1 問です。形を読むにはまだ少なすぎます。</translation>
    </message>
    <message>
        <source>Higher at the ends: the answers often fall outside what you backed, so your stakes are too sure.</source>
        <translation>両端が高い形です。答えが賭けた範囲の外に来ることが多く、賭けに自信を持ちすぎています。</translation>
    </message>
    <message>
        <source>Higher in the middle: you spread your coins wider than needed.</source>
        <translation>真ん中が高い形です。必要以上に広くコインを分けています。</translation>
    </message>
    <message>
        <source>About flat: your stakes are as sure as they should be.</source>
        <translation>ほぼ平らです。賭けの自信はちょうど良いです。</translation>
    </message>
    <message>
        <source>Coins back per coin staked, yours and those of one coin staked the same way on every question.</source>
        <translation>賭けたコイン 1 枚あたりに戻ったコイン。あなたの分と、毎問同じ賭け方で 1 枚賭けた場合。</translation>
    </message>
    <message>
        <source>Coins back per coin staked with each indicator shown or not, by the trend before and by mode; the bar puts it beside chance&apos;s band (the white line: no skill).</source>
        <translation>指標の表示の有無、直前の傾向、モード別の、賭けたコイン 1 枚あたりに戻ったコイン。棒は偶然の帯と並べて示します(白い線: 腕前なし)。</translation>
    </message>
    <message>
        <source>Stake some coins and this shows where your return per coin is best.</source>
        <translation>コインを賭けると、コイン 1 枚あたりの戻りがどこで最も良いかがここに表示されます。</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>No answers: the range ends (%2) before it starts (%1). Swap the dates.</source>
        <translation>解答がありません。期間の終わり (%2) が始まり (%1) より前です。日付を入れ替えてください。</translation>
    </message>
    <message>
        <source>No answers: %1 is in the future. Today is %2; choose an earlier date.</source>
        <translation>解答がありません。%1 は未来の日付です。今日は %2 です。もっと前の日付を選んでください。</translation>
    </message>
    <message>
        <source>No answers in the chosen dates; the history holds %1 at other times. Clear the dates to see them all.</source>
        <translation>選んだ期間に解答がありません。履歴にはほかの時期の解答が %1 問あります。日付を消すとすべて表示されます。</translation>
    </message>
    <message>
        <source>Saved %1 answer to %2</source>
        <translation>%1 問の解答を %2 に保存しました</translation>
    </message>
    <message>
        <source>Saved %1 answers to %2</source>
        <translation>%1 問の解答を %2 に保存しました</translation>
    </message>
    <message>
        <source>Added %1 of the %2 answers in %3 (the others were there already)</source>
        <translation>%3 の %2 問のうち %1 問を加えました（残りはすでにありました）</translation>
    </message>
    <message>
        <source>Nothing imported: %1</source>
        <translation>何も読み込みませんでした: %1</translation>
    </message>
</context>
<context>
    <name>StockImporter</name>
    <message>
        <source>&amp;Files or archives…</source>
        <translation>ファイルまたはアーカイブ(&amp;F)…</translation>
    </message>
    <message>
        <source>A &amp;whole folder…</source>
        <translation>フォルダーごと(&amp;W)…</translation>
    </message>
    <message>
        <source>Import price files</source>
        <translation>価格ファイルの取込</translation>
    </message>
    <message>
        <source>Price files and archives (*.csv *.txt *.tsv *.prn *.zip *.tar.gz *.tgz *.tar)</source>
        <translation>価格ファイルとアーカイブ (*.csv *.txt *.tsv *.prn *.zip *.tar.gz *.tgz *.tar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Import a folder of price files</source>
        <translation>価格ファイルのフォルダーを取込</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 件</translation>
    </message>
    <message>
        <source>the import</source>
        <translation>取込</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) imported: %2 added, %3 updated, %4 not imported.</source>
        <translation>
            <numerusform>%n ファイル中 %1 件を取り込みました: 追加 %2、更新 %3、取り込めなかったもの %4。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The stocks added and updated below were written whole; %n file(s) were not read and nothing of them was written.</source>
        <translation>
            <numerusform>取込は取り消されました。下の追加・更新した銘柄はそれぞれ完全に書き込まれています。%n ファイルは読まれず、何も書き込まれていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>No price files were found (names ending in .csv, .txt, .tsv or .prn, or archives ending in .zip, .tar.gz or .tar).</source>
        <translation>価格ファイルが見つかりませんでした (名前が .csv、.txt、.tsv、.prn で終わるファイル、または .zip、.tar.gz、.tar のアーカイブ)。</translation>
    </message>
    <message>
        <source>Not imported, and why:</source>
        <translation>取り込めなかったファイルとその理由:</translation>
    </message>
    <message>
        <source>Not read, because the import was cancelled:</source>
        <translation>取り消しのため読まれなかったファイル:</translation>
    </message>
    <message>
        <source>Imported with rows skipped, and why:</source>
        <translation>一部の行を飛ばして取り込んだファイルとその理由:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>追加:</translation>
    </message>
    <message>
        <source>Updated (mark and place in the list kept):</source>
        <translation>更新 (マークとリストの位置はそのまま):</translation>
    </message>
    <message>
        <source>Imported with a name or sector in the nearest form the Shift-JIS list holds:</source>
        <translation>銘柄名・業種をシフトJISで書ける近い形にして取り込んだもの：</translation>
    </message>
    <message>
        <source>no market: the file name has no suffix such as .us or .T, and no market was chosen when the import asked</source>
        <translation>市場がありません: ファイル名に .us や .T のような末尾がなく、取り込みの質問で市場も選ばれませんでした</translation>
    </message>
    <message>
        <source>“%1” is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which; choose the decimal mark when the import asks</source>
        <translation>“%1” は小数点がピリオドなら %2、コンマなら %3 で、どちらかを示す数がファイルにありません。取り込みの質問で小数点を選んでください</translation>
    </message>
    <message>
        <source>“%1” and “%2” on line %3 are written with different decimal marks; choose the decimal mark when the import asks</source>
        <translation>“%1” と %3 行目の “%2” は違う小数点で書かれています。取り込みの質問で小数点を選んでください</translation>
    </message>
    <message>
        <source>date “%1” may be day/month or month/day; choose the date order when the import asks</source>
        <translation>日付 “%1” は日/月とも月/日とも読めます。取り込みの質問で日付の順を選んでください</translation>
    </message>
    <message numerus="yes">
        <source>the prices make only %n week(s); a question needs at least %1</source>
        <translation>
            <numerusform>価格から %n 週しかできません。出題には %1 週以上が必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the rows lie %n day(s) apart, as monthly or longer prices do; the game needs daily or weekly prices</source>
        <translation>
            <numerusform>行の間隔が %n 日あり、月足かそれより長い価格です。ゲームには日足か週足の価格が必要です</numerusform>
        </translation>
    </message>
    <message>
        <source>the week of %1 trades more than the game&apos;s volumes can hold</source>
        <translation>%1 の週の出来高がゲームの扱える量を超えています</translation>
    </message>
    <message>
        <source>No market chosen:</source>
        <translation>市場が選ばれていません:</translation>
    </message>
    <message>
        <source>Decimal mark not chosen:</source>
        <translation>小数点が選ばれていません:</translation>
    </message>
    <message>
        <source>Date order not chosen:</source>
        <translation>日付の順が選ばれていません:</translation>
    </message>
    <message>
        <source>Too few weeks for a question:</source>
        <translation>出題には週が足りません:</translation>
    </message>
    <message>
        <source>Monthly or longer prices:</source>
        <translation>月足かそれより長い価格:</translation>
    </message>
    <message>
        <source>Problems in the file:</source>
        <translation>ファイルの問題:</translation>
    </message>
    <message>
        <source>whole prices</source>
        <translation>整数の価格</translation>
    </message>
    <message numerus="yes">
        <source>%n decimal(s)</source>
        <translation>
            <numerusform>小数 %n 桁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n week(s), %2 to %3, </source>
        <translation>
            <numerusform>%1: %n 週、%2 〜 %3、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), </source>
        <translation>
            <numerusform>%n 行、</numerusform>
        </translation>
    </message>
    <message>
        <source>, from %1</source>
        <translation>、%1 から</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n week(s)</source>
        <translation>
            <numerusform>%1: %n 週</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not be read:</source>
        <translation>読めなかったもの:</translation>
    </message>
    <message numerus="yes">
        <source>Imported, but the trainer will not ask them: it needs %n week(s) of a stock:</source>
        <translation>
            <numerusform>取り込みましたが、練習では出題されません（1 銘柄に %n 週が必要です）:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of them came from %n archive(s): %2.</source>
        <translation>
            <numerusform>そのうち %1 件は %n 個のアーカイブから取り出しました: %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>no stock code: neither a ticker column nor the file name holds a letter or digit of one; rename the file, for example to aapl.us.csv</source>
        <translation>銘柄コードがありません: ティッカーの列にもファイル名にもその文字や数字がありません。ファイル名を aapl.us.csv のように変えてください</translation>
    </message>
</context>
<context>
    <name>Strategies</name>
    <message>
        <source>hold</source>
        <translation>据置</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>分散</translation>
    </message>
</context>
<context>
    <name>ThemeDashboard</name>
    <message>
        <source>Trainer answers of</source>
        <translation>練習モードの回答:</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <translation>直近7日</translation>
    </message>
    <message>
        <source>the last 30 days</source>
        <translation>直近30日</translation>
    </message>
    <message>
        <source>the last 90 days</source>
        <translation>直近90日</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Read best</source>
        <translation>得意なテーマ</translation>
    </message>
    <message>
        <source>Read worst</source>
        <translation>苦手なテーマ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Score per answer</source>
        <translation>平均スコア</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>回答数</translation>
    </message>
    <message>
        <source>Score: the log growth of a question&apos;s coins at the model&apos;s fair odds, 0 for no skill. A theme is weak (red) when it has at least 6 answers and its whole interval lies below your overall score, counting only its answers that carry no weaker theme. Practise weak spots plays them.</source>
        <translation>スコア:モデルの公正なオッズでの1問のコインの対数成長。実力なしなら0。回答が6つ以上あり、区間全体が全体のスコアより下にあるテーマは苦手(赤)です。より苦手なテーマを含む回答は除いて判定します。「苦手を特訓」でそれらを練習できます。</translation>
    </message>
    <message>
        <source>No trainer answers with themes in this period yet: play a round of Train, and each chart&apos;s themes are kept with your answer.</source>
        <translation>この期間にテーマ付きの練習の回答はまだありません。練習でラウンドを遊ぶと、各チャートのテーマが回答と一緒に記録されます。</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % 区間</translation>
    </message>
    <message>
        <source>Overall %1 per answer (95 %: %2 to %3) over %4 answers, %5 of them in practice rounds.</source>
        <translation>全体で 1 回答あたり %1（95 %: %2 ～ %3）、%4 回答、うち特訓ラウンド %5。</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Uptrend</source>
        <translation>上昇トレンド</translation>
    </message>
    <message>
        <source>A steady rise often goes on, but ten weeks are long: keep the far bands.</source>
        <translation>安定した上昇は続くことが多いが、10週は長い。遠い帯も残しておこう。</translation>
    </message>
    <message>
        <source>Downtrend</source>
        <translation>下降トレンド</translation>
    </message>
    <message>
        <source>A steady fall often goes on; rebounds are sharp when they come.</source>
        <translation>安定した下落は続くことが多い。反発が来るときは急だ。</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>レンジ</translation>
    </message>
    <message>
        <source>A quiet range tends to hold for a while; breaks out of it are often large.</source>
        <translation>静かなレンジはしばらく続きやすいが、抜けるときは大きく動くことが多い。</translation>
    </message>
    <message>
        <source>New high</source>
        <translation>高値更新</translation>
    </message>
    <message>
        <source>New highs tend to draw buyers; the odds already price the spread.</source>
        <translation>高値更新は買いを呼びやすい。値幅はオッズがすでに織り込んでいる。</translation>
    </message>
    <message>
        <source>New low</source>
        <translation>安値更新</translation>
    </message>
    <message>
        <source>New lows draw sellers, but the spread of outcomes is wide.</source>
        <translation>安値更新は売りを呼ぶが、結果の幅は広い。</translation>
    </message>
    <message>
        <source>After a crash</source>
        <translation>暴落後</translation>
    </message>
    <message>
        <source>After a crash the spread stays wide: both a rebound and a further fall.</source>
        <translation>暴落の後は値幅が広いまま。反発もさらなる下落もある。</translation>
    </message>
    <message>
        <source>After a rally</source>
        <translation>急騰後</translation>
    </message>
    <message>
        <source>After a sharp rally pullbacks are common; the spread stays wide.</source>
        <translation>急騰の後は押し戻しがよくある。値幅は広いまま。</translation>
    </message>
    <message>
        <source>High volatility</source>
        <translation>高ボラティリティ</translation>
    </message>
    <message>
        <source>Wild weeks: the board is wide, and far bands come in more often.</source>
        <translation>荒い週が続く。盤は広く、遠い帯に入ることも多い。</translation>
    </message>
    <message>
        <source>Low volatility</source>
        <translation>低ボラティリティ</translation>
    </message>
    <message>
        <source>Calm weeks: calm tends to last, but it ends abruptly.</source>
        <translation>穏やかな週が続く。穏やかさは続きやすいが、終わるときは突然だ。</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>窓</translation>
    </message>
    <message>
        <source>A recent gap: news moved the price; gaps are often partly filled.</source>
        <translation>最近の窓:ニュースで価格が動いた。窓は一部埋まることが多い。</translation>
    </message>
    <message>
        <source>Above the cloud</source>
        <translation>雲の上</translation>
    </message>
    <message>
        <source>Above the cloud the trend is up; the cloud below is support.</source>
        <translation>雲の上は上昇基調。下の雲が支えになる。</translation>
    </message>
    <message>
        <source>Below the cloud</source>
        <translation>雲の下</translation>
    </message>
    <message>
        <source>Below the cloud the trend is down; the cloud above is resistance.</source>
        <translation>雲の下は下降基調。上の雲が抵抗になる。</translation>
    </message>
    <message>
        <source>Average cross</source>
        <translation>移動平均クロス</translation>
    </message>
    <message>
        <source>The averages just crossed: a turn that often needs weeks to show.</source>
        <translation>移動平均が交差したばかり。転換がはっきりするまで数週かかることが多い。</translation>
    </message>
    <message>
        <source>RSI overbought</source>
        <translation>RSI 買われすぎ</translation>
    </message>
    <message>
        <source>RSI 70 or more: strong buying, often followed by a pause.</source>
        <translation>RSI 70以上:強い買い。その後は一服することが多い。</translation>
    </message>
    <message>
        <source>RSI oversold</source>
        <translation>RSI 売られすぎ</translation>
    </message>
    <message>
        <source>RSI 30 or less: strong selling, often followed by a rebound.</source>
        <translation>RSI 30以下:強い売り。その後は反発することが多い。</translation>
    </message>
    <message>
        <source>Volume spike</source>
        <translation>出来高急増</translation>
    </message>
    <message>
        <source>A volume spike marks news: the next weeks are often wider.</source>
        <translation>出来高の急増はニュースのしるし。次の週は値幅が広がることが多い。</translation>
    </message>
</context>
<context>
    <name>TrainerChart</name>
    <message>
        <source>6 bands</source>
        <translation>6分割</translation>
    </message>
    <message>
        <source>3 bands</source>
        <translation>3分割</translation>
    </message>
    <message>
        <source>2 bands</source>
        <translation>2分割</translation>
    </message>
    <message>
        <source>pays per coin</source>
        <translation>1枚あたりの配当</translation>
    </message>
    <message>
        <source> to </source>
        <translation>〜</translation>
    </message>
    <message>
        <source>week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>O</source>
        <translation>始</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>L</source>
        <translation>安</translation>
    </message>
    <message>
        <source>C</source>
        <translation>終</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>出来高</translation>
    </message>
    <message>
        <source>of average</source>
        <translation>平均比</translation>
    </message>
    <message>
        <source>staked</source>
        <translation>賭け</translation>
    </message>
    <message>
        <source>10 weeks to guess</source>
        <translation>この先の10週</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>問題 %1 / %2</translation>
    </message>
</context>
<context>
    <name>TrainerForm</name>
    <message>
        <source>code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Takes every stake back</source>
        <translation>賭けたコインをすべて戻します</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Shows the answer, then the next question</source>
        <translation>答えを表示し、次の問題に進みます</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Goes back to the menu</source>
        <translation>メニューに戻ります</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>新しいラウンド</translation>
    </message>
    <message>
        <source>Starts a round of ten new questions</source>
        <translation>新しい 10 問のラウンドを始めます</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Plays today&apos;s round, the same for everyone</source>
        <translation>今日のラウンド（全員共通）を遊びます</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>The code of a round to play again</source>
        <translation>もう一度遊ぶラウンドのコード</translation>
    </message>
    <message>
        <source>Play code</source>
        <translation>コードで遊ぶ</translation>
    </message>
    <message>
        <source>Plays the round of the typed code</source>
        <translation>入力したコードのラウンドを遊びます</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>The blind chart with the betting board at its right</source>
        <translation>銘柄を伏せたチャートと右側の賭け盤</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>ヘルプを開きます</translation>
    </message>
    <message>
        <source>Round summary</source>
        <translation>ラウンドのまとめ</translation>
    </message>
    <message>
        <source>Round %1 is over.</source>
        <translation>ラウンド %1 終了。</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>払い戻し</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>値動き</translation>
    </message>
    <message>
        <source>This round returned %1 per coin staked; chance alone stays between %2 and %3 in 95 rounds of 100.</source>
        <translation>このラウンドは賭けた 1 枚あたり %1 を返しました。偶然だけなら 100 ラウンド中 95 ラウンドで %2 から %3 の間に収まります。</translation>
    </message>
    <message>
        <source>Nothing was staked this round.</source>
        <translation>このラウンドでは何も賭けていません。</translation>
    </message>
    <message>
        <source>Play this round again</source>
        <translation>このラウンドをもう一度</translation>
    </message>
    <message>
        <source>Leave this round? The questions answered so far stay kept; the rest of the round is dropped.</source>
        <translation>このラウンドをやめますか? 答えた問題は記録に残り、残りの問題は取りやめになります。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Puts this round&apos;s code on the clipboard, to share it</source>
        <translation>このラウンドのコードをクリップボードに入れます（共有用）</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1〜%2: %3</translation>
    </message>
    <message>
        <source>Today&apos;s round (%1), code %2, is over.</source>
        <translation>今日のラウンド（%1、コード %2）終了。</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>銘柄</translation>
    </message>
    <message>
        <source>Bands staked</source>
        <translation>賭けた帯</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>損益</translation>
    </message>
    <message>
        <source>nothing staked</source>
        <translation>賭けなし</translation>
    </message>
    <message>
        <source>Staked %1 coins, result %2.</source>
        <translation>賭けたコイン %1 枚、損益 %2。</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <translation>コード %1 をコピー</translation>
    </message>
    <message>
        <source>Code %1 copied.</source>
        <translation>コード %1 をコピーしました。</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>苦手を特訓</translation>
    </message>
    <message>
        <source>A practice round: seven windows of the themes you read worst, three of the rest</source>
        <translation>特訓ラウンド:苦手なテーマの問題が7問、残りから3問</translation>
    </message>
    <message>
        <source>The practice round is over (kept apart from rated rounds).</source>
        <translation>特訓ラウンドが終わりました(通常のラウンドとは別に記録)。</translation>
    </message>
    <message>
        <source>Review misses (%1)</source>
        <translation>外した問題を見直す(%1)</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>成績</translation>
    </message>
</context>
<context>
    <name>TrainerScreen</name>
    <message>
        <source>%1 per coin staked</source>
        <translation>賭けたコイン 1 枚あたり %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Ten blind questions from any week of any stock.</source>
        <translation>どの銘柄のどの週からも出る、銘柄を伏せた 10 問。</translation>
    </message>
    <message>
        <source>New round: ten windows you have not answered yet.
Today: the same round for everyone with these price files.
Code: type a round&apos;s code to play it again.</source>
        <translation>新しいラウンド: まだ解答していない 10 問。
今日: 同じ価格ファイルを持つ全員に同じラウンド。
コード: ラウンドのコードを入力するともう一度遊べます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no round code: a code has 10 letters and digits.</source>
        <translation>「%1」はラウンドのコードではありません。コードは英数字 10 文字です。</translation>
    </message>
    <message>
        <source>The code %1 was made with other price files than those in this data folder, so its round cannot be played here.</source>
        <translation>コード %1 はこのデータフォルダーとは別の価格ファイルで作られたため、そのラウンドはここでは遊べません。</translation>
    </message>
    <message>
        <source>These stocks of the master list could not be read and are left out:</source>
        <translation>銘柄リストの次の銘柄は読めなかったため除きました:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>No stock in the data folder has enough weeks for a trainer question.</source>
        <translation>データフォルダーに、練習の問題を作れるだけの週がある銘柄がありません。</translation>
    </message>
    <message>
        <source>The price file of this question changed since the round began. Start a new round to play on the files as they are now.</source>
        <translation>ラウンドの開始後にこの問題の価格ファイルが変わりました。今のファイルで遊ぶには新しいラウンドを始めてください。</translation>
    </message>
    <message>
        <source>Question %1 of %2    round code %3</source>
        <translation>第 %1 問 / 全 %2 問    ラウンドのコード %3</translation>
    </message>
    <message>
        <source>Coins to place: %1 of %2 (left click places one, right click takes it back)</source>
        <translation>置けるコイン: %2 枚中 %1 枚（左クリックで 1 枚置き、右クリックで戻す）</translation>
    </message>
    <message>
        <source>%1: won %2 on %3 staked (%4)</source>
        <translation>%1: %3 枚賭けて %2 獲得（%4）</translation>
    </message>
    <message>
        <source>Round over. New round starts another.</source>
        <translation>ラウンド終了。「新しいラウンド」で次を始めます。</translation>
    </message>
    <message>
        <source>Looking at the price files…</source>
        <translation>価格ファイルを確認しています…</translation>
    </message>
    <message>
        <source>Reading the price files: %1 of %2</source>
        <translation>価格ファイルを読み込み中: %2 件中 %1 件</translation>
    </message>
    <message>
        <source>The round starts when they are read; Exit stops, keeping what was read.</source>
        <translation>読み込みが終わるとラウンドが始まります。「終了」で中断しても、読み込んだ分は残ります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a round code for these price files. Check it for a mistyped letter; a code made with other price files cannot be played here.</source>
        <translation>「%1」はこの株価ファイルのラウンドコードではありません。打ち間違いがないか確かめてください。別の株価ファイルで作られたコードはここでは遊べません。</translation>
    </message>
    <message>
        <source>today&apos;s round, %1</source>
        <translation>今日のラウンド %1</translation>
    </message>
    <message>
        <source>No stock in the data folder has a window left for a practice round.</source>
        <translation>データフォルダーの銘柄に、特訓ラウンドに使える問題が残っていません。</translation>
    </message>
    <message>
        <source>This round has no miss to review.</source>
        <translation>このラウンドには見直す外れがありません。</translation>
    </message>
    <message>
        <source>Review %1 of %2 (question %3; not scored): %4, paid %5 on %6 staked</source>
        <translation>見直し %1/%2(第%3問、採点なし):%4、%6 賭けて %5 の払い戻し</translation>
    </message>
    <message>
        <source>No theme: a plain chart.</source>
        <translation>テーマなし:普通のチャート。</translation>
    </message>
    <message>
        <source>Practice %1 of %2 (kept as practice): %3</source>
        <translation>特訓 %1/%2(特訓として記録):%3</translation>
    </message>
    <message>
        <source>no weak theme yet, so a mixed round</source>
        <translation>苦手なテーマはまだないので、混ぜたラウンド</translation>
    </message>
    <message>
        <source>Practice %1 of %2 (kept as practice)</source>
        <translation>特訓 %1/%2(特訓として記録)</translation>
    </message>
    <message>
        <source>Score %1; this round %2</source>
        <translation>得点 %1、このラウンド %2</translation>
    </message>
    <message>
        <source>This round %1, all answers %2; chance gives about 0.99</source>
        <translation>このラウンド %1、全解答 %2。偶然なら約 0.99</translation>
    </message>
    <message>
        <source>Odds are fair, rounded down: guessing returns a little under 1.00 per coin staked.</source>
        <translation>倍率は公平な値を切り捨てたものです。当て推量なら賭けたコイン 1 枚あたり 1.00 を少し下回って戻ります。</translation>
    </message>
</context>
<context>
    <name>WindowPool</name>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読めません</translation>
    </message>
    <message>
        <source>%1 is not a regular file; the trainer reads the price files without it and leaves it as it is</source>
        <translation>%1 は通常のファイルではありません。練習モードはこれを使わずに価格ファイルを読み、そのままにしておきます</translation>
    </message>
</context>
</TS>
