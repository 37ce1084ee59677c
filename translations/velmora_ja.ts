<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>キャンセル</translation>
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
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>メニューへ戻る</translation>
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
    <message>
        <source>Game over: %1 questions answered, %2 won, %3 coins left.</source>
        <translation>ゲームオーバー: %1 問に答え、%2 問で獲得、残り %3 枚。</translation>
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
        <source>The size of the screens</source>
        <translation>画面の大きさ</translation>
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
    <name>Start</name>
    <message>
        <source>Velmora is already running on this data folder:
%1

Only one copy can play at a time; use the window that is open.</source>
        <translation>このデータフォルダーでは Velmora がすでに動いています：
%1

同時に遊べるのは 1 つだけです。開いているウィンドウを使ってください。</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Velmora - Statistics</source>
        <translation>Velmora - 成績</translation>
    </message>
    <message>
        <source>Statistics: do you read charts better than chance?</source>
        <translation>成績：偶然より上手にチャートを読めていますか？</translation>
    </message>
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
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Saves the answers as a CSV file</source>
        <translation>解答を CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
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
</context>
<context>
    <name>StatisticsPlots</name>
    <message>
        <source>return per coin</source>
        <translation>コイン 1 枚あたりの収益</translation>
    </message>
    <message>
        <source>Return per coin, question by question</source>
        <translation>コイン 1 枚あたりの収益（問題ごと）</translation>
    </message>
    <message>
        <source>Calibration of trainer odds</source>
        <translation>練習モードの倍率の較正</translation>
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
        <source>question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>chance high</source>
        <translation>偶然の上限</translation>
    </message>
    <message>
        <source>chance low</source>
        <translation>偶然の下限</translation>
    </message>
    <message>
        <source>offered chance (1/odds)</source>
        <translation>提示された確率（1/倍率）</translation>
    </message>
    <message>
        <source>won</source>
        <translation>的中率</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>公正</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>your coins</source>
        <translation>あなたのコイン</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>trend </source>
        <translation>トレンド </translation>
    </message>
    <message>
        <source>per coin</source>
        <translation>1枚あたり</translation>
    </message>
    <message>
        <source>chance, 95%</source>
        <translation>偶然の範囲 95%</translation>
    </message>
    <message>
        <source>no skill</source>
        <translation>技能なし</translation>
    </message>
    <message>
        <source>Return per coin: choose one mode to see it question by question</source>
        <translation>1 枚あたりの払い戻し: 問題ごとの推移はモードを一つ選ぶと表示されます</translation>
    </message>
</context>
<context>
    <name>TrainerForm</name>
    <message>
        <source>Velmora Trainer</source>
        <translation>Velmora 練習</translation>
    </message>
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
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>賭け</translation>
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
        <source>Statistics</source>
        <translation>統計</translation>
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
</context>
</TS>
