<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EditorForm</name>
    <message>
        <source>Stock list</source>
        <translation>Stock list</translation>
    </message>
    <message>
        <source>Every stock with its mark; O out of the questions, - in them</source>
        <translation>Every stock with its mark; O out of the questions, - in them</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Clears the mark of every stock</source>
        <translation>Clears the mark of every stock</translation>
    </message>
    <message>
        <source>Set all</source>
        <translation>Set all</translation>
    </message>
    <message>
        <source>Sets the mark of every stock</source>
        <translation>Sets the mark of every stock</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clears the mark of the selected stocks</source>
        <translation>Clears the mark of the selected stocks</translation>
    </message>
    <message>
        <source>Delete or -</source>
        <translation>Delete or -</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Sets the mark of the selected stocks</source>
        <translation>Sets the mark of the selected stocks</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Opens the chart of the first selected stock</source>
        <translation>Opens the chart of the first selected stock</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Opens the help page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Leaves without saving</source>
        <translation>Leaves without saving</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Saves and leaves</source>
        <translation>Saves and leaves</translation>
    </message>
    <message>
        <source>The marks have been changed. Save them?</source>
        <translation>The marks have been changed. Save them?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Don&apos;t save</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Shows the answer, then asks the next question</source>
        <translation>Shows the answer, then asks the next question</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Takes every stake back</source>
        <translation>Takes every stake back</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Saves the marks and goes back</source>
        <translation>Saves the marks and goes back</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Saves the shown weeks as a CSV file</source>
        <translation>Saves the shown weeks as a CSV file</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>The weekly chart with the betting board at its right; arrow keys move on the board, Space stakes a coin, Backspace takes one back</source>
        <translation>The weekly chart with the betting board at its right; arrow keys move on the board, Space stakes a coin, Backspace takes one back</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>The coins in hand</source>
        <translation>The coins in hand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Opens the help page</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>CSV (*.CSV);;All files (*)</source>
        <translation>CSV (*.CSV);;All files (*)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Back to the menu</translation>
    </message>
    <message>
        <source>Nothing staked.</source>
        <translation>Nothing staked.</translation>
    </message>
    <message>
        <source>Won %1 on %2 staked.</source>
        <translation>Won %1 on %2 staked.</translation>
    </message>
    <message>
        <source>Lost the %1 staked.</source>
        <translation>Lost the %1 staked.</translation>
    </message>
    <message>
        <source>Game over: %1 questions answered, %2 won, %3 coins left.</source>
        <translation>Game over: %1 questions answered, %2 won, %3 coins left.</translation>
    </message>
</context>
<context>
    <name>IndicatorToggles</name>
    <message>
        <source>Candles</source>
        <translation>Candles</translation>
    </message>
    <message>
        <source>Shows or hides the candles and the price labels</source>
        <translation>Shows or hides the candles and the price labels</translation>
    </message>
    <message>
        <source>Short average</source>
        <translation>Short average</translation>
    </message>
    <message>
        <source>Shows or hides the 13-week moving average</source>
        <translation>Shows or hides the 13-week moving average</translation>
    </message>
    <message>
        <source>Long average</source>
        <translation>Long average</translation>
    </message>
    <message>
        <source>Shows or hides the 26-week moving average</source>
        <translation>Shows or hides the 26-week moving average</translation>
    </message>
    <message>
        <source>Ichimoku</source>
        <translation>Ichimoku</translation>
    </message>
    <message>
        <source>Shows or hides the Ichimoku cloud</source>
        <translation>Shows or hides the Ichimoku cloud</translation>
    </message>
    <message>
        <source>Volume ratio</source>
        <translation>Volume ratio</translation>
    </message>
    <message>
        <source>Shows or hides the volume ratio</source>
        <translation>Shows or hides the volume ratio</translation>
    </message>
    <message>
        <source>RSI</source>
        <translation>RSI</translation>
    </message>
    <message>
        <source>Shows or hides the relative strength index</source>
        <translation>Shows or hides the relative strength index</translation>
    </message>
    <message>
        <source>Psychological line</source>
        <translation>Psychological line</translation>
    </message>
    <message>
        <source>Shows or hides the psychological line</source>
        <translation>Shows or hides the psychological line</translation>
    </message>
    <message>
        <source>Stochastics</source>
        <translation>Stochastics</translation>
    </message>
    <message>
        <source>Shows or hides the slow stochastics</source>
        <translation>Shows or hides the slow stochastics</translation>
    </message>
</context>
<context>
    <name>MenuForm</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts a classic game</source>
        <translation>Starts a classic game</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Opens the trainer: blind questions at fair odds</source>
        <translation>Opens the trainer: blind questions at fair odds</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Shows whether you read charts better than chance</source>
        <translation>Shows whether you read charts better than chance</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Opens the stock list editor</source>
        <translation>Opens the stock list editor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ends Velmora</source>
        <translation>Ends Velmora</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Opens the help page</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Makes every screen smaller</source>
        <translation>Makes every screen smaller</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The size of the screens</source>
        <translation>The size of the screens</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Makes every screen larger</source>
        <translation>Makes every screen larger</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in that language.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Speaks the next language</source>
        <translation>Speaks the next language</translation>
    </message>
</context>
<context>
    <name>SaveFailureBox</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Leave without saving the marks</source>
        <translation>Leave without saving the marks</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stay</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Velmora is already running on this data folder:
%1

Only one copy can play at a time; use the window that is open.</source>
        <translation>Velmora is already running on this data folder:
%1

Only one copy can play at a time; use the window that is open.</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Velmora - Statistics</source>
        <translation>Velmora - Statistics</translation>
    </message>
    <message>
        <source>Statistics: do you read charts better than chance?</source>
        <translation>Statistics: do you read charts better than chance?</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>All modes</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>All stocks</source>
        <translation>All stocks</translation>
    </message>
    <message>
        <source>from YYYY-MM-DD</source>
        <translation>from YYYY-MM-DD</translation>
    </message>
    <message>
        <source>to YYYY-MM-DD</source>
        <translation>to YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Saves the answers as a CSV file</source>
        <translation>Saves the answers as a CSV file</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Saves the answers as a JSON file</source>
        <translation>Saves the answers as a JSON file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Goes back to the menu</source>
        <translation>Goes back to the menu</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>JSON (*.json);;All files (*)</source>
        <translation>JSON (*.json);;All files (*)</translation>
    </message>
</context>
<context>
    <name>StatisticsPlots</name>
    <message>
        <source>return per coin</source>
        <translation>return per coin</translation>
    </message>
    <message>
        <source>Return per coin, question by question</source>
        <translation>Return per coin, question by question</translation>
    </message>
    <message>
        <source>Calibration of trainer odds</source>
        <translation>Calibration of trainer odds</translation>
    </message>
    <message>
        <source>You against simple strategies</source>
        <translation>You against simple strategies</translation>
    </message>
    <message>
        <source>Where you are good</source>
        <translation>Where you are good</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>chance high</source>
        <translation>chance high</translation>
    </message>
    <message>
        <source>chance low</source>
        <translation>chance low</translation>
    </message>
    <message>
        <source>offered chance (1/odds)</source>
        <translation>offered chance (1/odds)</translation>
    </message>
    <message>
        <source>won</source>
        <translation>won</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>your coins</source>
        <translation>your coins</translation>
    </message>
    <message>
        <source>you</source>
        <translation>you</translation>
    </message>
    <message>
        <source>trend </source>
        <translation>trend </translation>
    </message>
    <message>
        <source>per coin</source>
        <translation>per coin</translation>
    </message>
    <message>
        <source>chance, 95%</source>
        <translation>chance, 95%</translation>
    </message>
    <message>
        <source>no skill</source>
        <translation>no skill</translation>
    </message>
    <message>
        <source>Return per coin: choose one mode to see it question by question</source>
        <translation>Return per coin: choose one mode to see it question by question</translation>
    </message>
</context>
<context>
    <name>TrainerForm</name>
    <message>
        <source>Velmora Trainer</source>
        <translation>Velmora Trainer</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Takes every stake back</source>
        <translation>Takes every stake back</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Shows the answer, then the next question</source>
        <translation>Shows the answer, then the next question</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Goes back to the menu</source>
        <translation>Goes back to the menu</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>New round</source>
        <translation>New round</translation>
    </message>
    <message>
        <source>Starts a round of ten new questions</source>
        <translation>Starts a round of ten new questions</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Plays today&apos;s round, the same for everyone</source>
        <translation>Plays today&apos;s round, the same for everyone</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>The code of a round to play again</source>
        <translation>The code of a round to play again</translation>
    </message>
    <message>
        <source>Play code</source>
        <translation>Play code</translation>
    </message>
    <message>
        <source>Plays the round of the typed code</source>
        <translation>Plays the round of the typed code</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>The blind chart with the betting board at its right</source>
        <translation>The blind chart with the betting board at its right</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Opens the help page</translation>
    </message>
    <message>
        <source>Round summary</source>
        <translation>Round summary</translation>
    </message>
    <message>
        <source>Round %1 is over.</source>
        <translation>Round %1 is over.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Staked</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>This round returned %1 per coin staked; chance alone stays between %2 and %3 in 95 rounds of 100.</source>
        <translation>This round returned %1 per coin staked; chance alone stays between %2 and %3 in 95 rounds of 100.</translation>
    </message>
    <message>
        <source>Nothing was staked this round.</source>
        <translation>Nothing was staked this round.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Play this round again</source>
        <translation>Play this round again</translation>
    </message>
    <message>
        <source>Leave this round? The questions answered so far stay kept; the rest of the round is dropped.</source>
        <translation>Leave this round? The questions answered so far stay kept; the rest of the round is dropped.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stay</translation>
    </message>
</context>
</TS>
