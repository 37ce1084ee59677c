<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnswerFailureTexts</name>
    <message>
        <source>An answer could not be saved in the history:
%1</source>
        <translation>An answer could not be saved in the history:
%1</translation>
    </message>
    <message>
        <source>The answer history is being written by another program:
%1

Your answers wait and are saved as soon as it is free; none is lost. If this lasts, close the other program (another Velmora, or a database tool).</source>
        <translation>The answer history is being written by another program:
%1

Your answers wait and are saved as soon as it is free; none is lost. If this lasts, close the other program (another Velmora, or a database tool).</translation>
    </message>
</context>
<context>
    <name>AnswersImport</name>
    <message>
        <source>Answer %1, field %2: %3</source>
        <translation>Answer %1, field %2: %3</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <translation>%1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>a cell is not an object</source>
        <translation>a cell is not an object</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>no column %1</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>not true or false</translation>
    </message>
    <message>
        <source>not a probability</source>
        <translation>not a probability</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>no mode %1</source>
        <translation>no mode %1</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>The file is no JSON export of answers: it is cut short or damaged</source>
        <translation>The file is no JSON export of answers: it is cut short or damaged</translation>
    </message>
    <message>
        <source>The file is no JSON export of answers: it holds no list</source>
        <translation>The file is no JSON export of answers: it holds no list</translation>
    </message>
    <message>
        <source>no round kind %1</source>
        <translation>no round kind %1</translation>
    </message>
</context>
<context>
    <name>BreakdownTable</name>
    <message>
        <source>Indicators</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <source>Trend before</source>
        <translation>Trend before</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>answers</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>chance band</source>
        <translation>chance band</translation>
    </message>
</context>
<context>
    <name>Breakdowns</name>
    <message>
        <source>%1 on</source>
        <translation>%1 on</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 off</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>trainer</translation>
    </message>
</context>
<context>
    <name>DataFolderTexts</name>
    <message>
        <source>Start Velmora with --data-dir FOLDER, or set VELMORA_DATA, to name the folder with your stocks.</source>
        <translation>Start Velmora with --data-dir FOLDER, or set VELMORA_DATA, to name the folder with your stocks.</translation>
    </message>
    <message>
        <source>--data-dir was given without a folder.</source>
        <translation>--data-dir was given without a folder.</translation>
    </message>
    <message>
        <source>VELMORA_DATA is set but empty.</source>
        <translation>VELMORA_DATA is set but empty.</translation>
    </message>
    <message>
        <source>The data folder does not exist:
%1</source>
        <translation>The data folder does not exist:
%1</translation>
    </message>
    <message>
        <source>The data folder is not a folder:
%1</source>
        <translation>The data folder is not a folder:
%1</translation>
    </message>
    <message>
        <source>No sample data is installed, so your data folder was not created:
%1</source>
        <translation>No sample data is installed, so your data folder was not created:
%1</translation>
    </message>
    <message>
        <source>The data folder cannot be written:
%1</source>
        <translation>The data folder cannot be written:
%1</translation>
    </message>
    <message>
        <source>The Data folder beside the program cannot be written:
%1

You can play on it read-only: marks and answers of this session are not saved.</source>
        <translation>The Data folder beside the program cannot be written:
%1

You can play on it read-only: marks and answers of this session are not saved.</translation>
    </message>
    <message>
        <source>Or play on your own data folder, which exists already:
%1</source>
        <translation>Or play on your own data folder, which exists already:
%1</translation>
    </message>
    <message>
        <source>Or copy it to your own data folder and play on the copy:
%1</source>
        <translation>Or copy it to your own data folder and play on the copy:
%1</translation>
    </message>
    <message>
        <source>Play read-only</source>
        <translation>Play read-only</translation>
    </message>
    <message>
        <source>Use my folder</source>
        <translation>Use my folder</translation>
    </message>
    <message>
        <source>Copy and play</source>
        <translation>Copy and play</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Velmora found no data folder: none was named, and neither XDG_DATA_HOME nor HOME is set, so there is no folder of your own either.</source>
        <translation>Velmora found no data folder: none was named, and neither XDG_DATA_HOME nor HOME is set, so there is no folder of your own either.</translation>
    </message>
</context>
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
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Adds or updates stocks from price files, folders or archives; you can also drop them here</source>
        <translation>Adds or updates stocks from price files, folders or archives; you can also drop them here</translation>
    </message>
    <message>
        <source>The bundled market is real: US stocks and ETFs, 1962–2017. Import (I) or drop price files to add your own.</source>
        <translation>The bundled market is real: US stocks and ETFs, 1962–2017. Import (I) or drop price files to add your own.</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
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
        <source>CSV, UTF-8 with English headers (*.CSV)</source>
        <translation>CSV, UTF-8 with English headers (*.CSV)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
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
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>The master list holds no stocks</source>
        <translation>The master list holds no stocks</translation>
    </message>
</context>
<context>
    <name>GameSummary</name>
    <message>
        <source>Your game</source>
        <translation>Your game</translation>
    </message>
    <message>
        <source>%1 questions answered, %2 won (%3%)
%4 coins left</source>
        <translation>%1 questions answered, %2 won (%3%)
%4 coins left</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Back to the menu</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Data folder in use: %1</source>
        <translation>Data folder in use: %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The help file was not found:
%1</source>
        <translation>The help file was not found:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>The answer history was written by a newer Velmora (schema version %1, this one knows %2)</source>
        <translation>The answer history was written by a newer Velmora (schema version %1, this one knows %2)</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 is a named pipe, not a database: move it out of the data folder, and the next answer starts a new history there</translation>
    </message>
    <message>
        <source>%1 is a folder, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 is a folder, not a database: move it out of the data folder, and the next answer starts a new history there</translation>
    </message>
    <message>
        <source>%1 is a device, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 is a device, not a database: move it out of the data folder, and the next answer starts a new history there</translation>
    </message>
    <message>
        <source>%1 is a socket, not a database: move it out of the data folder, and the next answer starts a new history there</source>
        <translation>%1 is a socket, not a database: move it out of the data folder, and the next answer starts a new history there</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Cannot open the archive: %1</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>could not read: %1</source>
        <translation>could not read: %1</translation>
    </message>
    <message>
        <source>not read: the import was cancelled</source>
        <translation>not read: the import was cancelled</translation>
    </message>
    <message>
        <source>the import was cancelled before all of its files were read</source>
        <translation>the import was cancelled before all of its files were read</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Cannot read the archive: %1</translation>
    </message>
    <message>
        <source>date %1 also appears on line %2</source>
        <translation>date %1 also appears on line %2</translation>
    </message>
    <message>
        <source>date %1 is out of order: the file runs oldest first, and line %2 has %3</source>
        <translation>date %1 is out of order: the file runs oldest first, and line %2 has %3</translation>
    </message>
    <message>
        <source>date %1 is out of order: the file runs newest first, and line %2 has %3</source>
        <translation>date %1 is out of order: the file runs newest first, and line %2 has %3</translation>
    </message>
    <message>
        <source>and %1 more dates out of order</source>
        <translation>and %1 more dates out of order</translation>
    </message>
    <message>
        <source>years %1 to %2 are supported</source>
        <translation>years %1 to %2 are supported</translation>
    </message>
    <message>
        <source>no such date</source>
        <translation>no such date</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>not a date</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is written in another day/month order than &quot;%2&quot; on line %3</source>
        <translation>date &quot;%1&quot; is written in another day/month order than &quot;%2&quot; on line %3</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: no such date in day/month order</source>
        <translation>date &quot;%1&quot;: no such date in day/month order</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: no such date in month/day order</source>
        <translation>date &quot;%1&quot;: no such date in month/day order</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>a decimal comma</translation>
    </message>
    <message>
        <source>a decimal point</source>
        <translation>a decimal point</translation>
    </message>
    <message>
        <source>two columns for %1: fields %2 and %3</source>
        <translation>two columns for %1: fields %2 and %3</translation>
    </message>
    <message>
        <source>the header has no column for %1</source>
        <translation>the header has no column for %1</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Cannot open file: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Cannot read file: %1</translation>
    </message>
    <message>
        <source>the stock code is too long: %1 bytes make a weekly file name of %2 bytes, and the file system takes at most %3 (a code of at most %4 bytes here)</source>
        <translation>the stock code is too long: %1 bytes make a weekly file name of %2 bytes, and the file system takes at most %3 (a code of at most %4 bytes here)</translation>
    </message>
    <message>
        <source>the prices make only %1 weeks; a question needs at least %2 (%3 hidden and 1 shown)</source>
        <translation>the prices make only %1 weeks; a question needs at least %2 (%3 hidden and 1 shown)</translation>
    </message>
    <message>
        <source>the weekly file would not load in the game: %1</source>
        <translation>the weekly file would not load in the game: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>the line holds a NUL byte</source>
        <translation>the line holds a NUL byte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>no price rows follow the header</source>
        <translation>no price rows follow the header</translation>
    </message>
    <message>
        <source>no row holds a usable price; all %1 were skipped</source>
        <translation>no row holds a usable price; all %1 were skipped</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 is not a number: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is beyond the whole numbers the game keeps</source>
        <translation>%1 %2 is beyond the whole numbers the game keeps</translation>
    </message>
    <message>
        <source>high %1 is below low %2</source>
        <translation>high %1 is below low %2</translation>
    </message>
    <message>
        <source>%1 %2 lies outside low %3 to high %4</source>
        <translation>%1 %2 lies outside low %3 to high %4</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header&apos;s columns need %2</source>
        <translation>the row has %1 fields; the header&apos;s columns need %2</translation>
    </message>
    <message>
        <source>date &quot;%1&quot;: %2</source>
        <translation>date &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the row has no prices</source>
        <translation>the row has no prices</translation>
    </message>
    <message>
        <source>%1 %2 is not above 0</source>
        <translation>%1 %2 is not above 0</translation>
    </message>
    <message>
        <source>the week of %1 (lines %2 to %3) has a low of %4, which the %5 decimal places the file&apos;s highest price leaves make 0; a price keeps nine digits in all</source>
        <translation>the week of %1 (lines %2 to %3) has a low of %4, which the %5 decimal places the file&apos;s highest price leaves make 0; a price keeps nine digits in all</translation>
    </message>
    <message>
        <source>its name is neither UTF-8 nor Shift-JIS text, so it cannot be read; rename it in the archive</source>
        <translation>its name is neither UTF-8 nor Shift-JIS text, so it cannot be read; rename it in the archive</translation>
    </message>
    <message>
        <source>Cannot read the archive past %2: %1; the files after it were not read</source>
        <translation>Cannot read the archive past %2: %1; the files after it were not read</translation>
    </message>
    <message>
        <source>Cannot unpack %2: %1</source>
        <translation>Cannot unpack %2: %1</translation>
    </message>
    <message>
        <source>could not read: out of memory</source>
        <translation>could not read: out of memory</translation>
    </message>
    <message>
        <source>a symbolic link to %1; links inside an archive are not followed (import the file it names, or unpack the archive and import the folder)</source>
        <translation>a symbolic link to %1; links inside an archive are not followed (import the file it names, or unpack the archive and import the folder)</translation>
    </message>
    <message>
        <source>not a regular file (a device or a FIFO in the archive), so there is nothing to read</source>
        <translation>not a regular file (a device or a FIFO in the archive), so there is nothing to read</translation>
    </message>
    <message>
        <source>a hard link to %1, which the archive does not hold as a file; import that file instead</source>
        <translation>a hard link to %1, which the archive does not hold as a file; import that file instead</translation>
    </message>
    <message>
        <source>cannot list: %1; its files were not imported (make it readable, or leave it out, and import again)</source>
        <translation>cannot list: %1; its files were not imported (make it readable, or leave it out, and import again)</translation>
    </message>
    <message>
        <source>the line that starts at byte %1 runs on for more than 1 MiB without a line break, so this is no price table (a file of zero bytes, or a binary file); the rest of it was not read</source>
        <translation>the line that starts at byte %1 runs on for more than 1 MiB without a line break, so this is no price table (a file of zero bytes, or a binary file); the rest of it was not read</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</source>
        <translation>the name &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</translation>
    </message>
    <message>
        <source>the sector &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</source>
        <translation>the sector &quot;%1&quot; is written &quot;%2&quot;: the master list cannot hold %3</translation>
    </message>
    <message>
        <source>The list of names is empty; it needs a header such as ticker,name,sector</source>
        <translation>The list of names is empty; it needs a header such as ticker,name,sector</translation>
    </message>
    <message>
        <source>The list of names has no ticker column; its header must name one, as in ticker,name,sector</source>
        <translation>The list of names has no ticker column; its header must name one, as in ticker,name,sector</translation>
    </message>
    <message>
        <source>the row has %1 fields; the header names %2</source>
        <translation>the row has %1 fields; the header names %2</translation>
    </message>
    <message>
        <source>the row names no ticker</source>
        <translation>the row names no ticker</translation>
    </message>
    <message>
        <source>the ticker %1 is listed on line %2 already; that row counts</source>
        <translation>the ticker %1 is listed on line %2 already; that row counts</translation>
    </message>
    <message>
        <source>found no columns of dates and prices: no header row names the columns date, open, high, low and close (日付, 始値, 高値, 安値, 終値) in the first %1 lines, and no rows hold a date and four prices of which one is the high and one the low</source>
        <translation>found no columns of dates and prices: no header row names the columns date, open, high, low and close (日付, 始値, 高値, 安値, 終値) in the first %1 lines, and no rows hold a date and four prices of which one is the high and one the low</translation>
    </message>
    <message>
        <source>the rows lie %1 days apart, as monthly or longer prices do; the game needs daily or weekly prices</source>
        <translation>the rows lie %1 days apart, as monthly or longer prices do; the game needs daily or weekly prices</translation>
    </message>
    <message>
        <source>the prices make only 1 week; a question needs at least %2 (%3 hidden and 1 shown)</source>
        <translation>the prices make only 1 week; a question needs at least %2 (%3 hidden and 1 shown)</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; may be day/month or month/day</source>
        <translation>date &quot;%1&quot; may be day/month or month/day</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written with %2, but &quot;%3&quot; on line %4 with %5</source>
        <translation>&quot;%1&quot; is written with %2, but &quot;%3&quot; on line %4 with %5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which</source>
        <translation>&quot;%1&quot; is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which</translation>
    </message>
    <message>
        <source>no market: the file name has no suffix such as .us or .T</source>
        <translation>no market: the file name has no suffix such as .us or .T</translation>
    </message>
    <message>
        <source>the week of %1 (lines %2 to %3) trades more than the game&apos;s volumes can hold (9223372036854775807)</source>
        <translation>the week of %1 (lines %2 to %3) trades more than the game&apos;s volumes can hold (9223372036854775807)</translation>
    </message>
    <message>
        <source>no stock code: neither a ticker column nor the file name holds a letter or digit of one</source>
        <translation>no stock code: neither a ticker column nor the file name holds a letter or digit of one</translation>
    </message>
</context>
<context>
    <name>ImportProgressDialog</name>
    <message>
        <source>Looking for price files…</source>
        <translation>Looking for price files…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reading price files: %1 of %2 done</source>
        <translation>Reading price files: %1 of %2 done</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n stock(s)…</source>
        <translation>
            <numerusform>Writing %n stock…</numerusform>
            <numerusform>Writing %n stocks…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelling: finishing the files being read…</source>
        <translation>Cancelling: finishing the files being read…</translation>
    </message>
</context>
<context>
    <name>ImportQuestionDialog</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Import: a few questions</source>
        <translation>Import: a few questions</translation>
    </message>
    <message>
        <source>Some files do not tell everything needed to read them right. Choose, and they are read again with your answers; nothing is guessed.</source>
        <translation>Some files do not tell everything needed to read them right. Choose, and they are read again with your answers; nothing is guessed.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) name no market (no suffix such as .us or .T): %1</source>
        <translation>
            <numerusform>%n file names no market (no suffix such as .us or .T): %1</numerusform>
            <numerusform>%n files name no market (no suffix such as .us or .T): %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Market of these stocks:</source>
        <translation>&amp;Market of these stocks:</translation>
    </message>
    <message>
        <source>Point: 1,234.56</source>
        <translation>Point: 1,234.56</translation>
    </message>
    <message>
        <source>Comma: 1.234,56</source>
        <translation>Comma: 1.234,56</translation>
    </message>
    <message numerus="yes">
        <source>In %n file(s) every number reads two ways, such as “%1”: %2</source>
        <translation>
            <numerusform>In %n file every number reads two ways, such as “%1”: %2</numerusform>
            <numerusform>In %n files every number reads two ways, such as “%1”: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Decimal mark:</translation>
    </message>
    <message>
        <source>Day first: 31/01/2024</source>
        <translation>Day first: 31/01/2024</translation>
    </message>
    <message>
        <source>Month first: 01/31/2024</source>
        <translation>Month first: 01/31/2024</translation>
    </message>
    <message numerus="yes">
        <source>In %n file(s) no date shows whether the day or the month comes first, such as “%1”: %2</source>
        <translation>
            <numerusform>In %n file no date shows whether the day or the month comes first, such as “%1”: %2</numerusform>
            <numerusform>In %n files no date shows whether the day or the month comes first, such as “%1”: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>D&amp;ate order:</source>
        <translation>D&amp;ate order:</translation>
    </message>
    <message>
        <source>&amp;Import with these answers</source>
        <translation>&amp;Import with these answers</translation>
    </message>
    <message>
        <source>&amp;Leave these files out</source>
        <translation>&amp;Leave these files out</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDialog</name>
    <message>
        <source>Import summary</source>
        <translation>Import summary</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
    <name>Indicators</name>
    <message>
        <source>Candle</source>
        <translation>Candle</translation>
    </message>
    <message>
        <source>Ido-S</source>
        <translation>Ido-S</translation>
    </message>
    <message>
        <source>Ido-L</source>
        <translation>Ido-L</translation>
    </message>
    <message>
        <source>FSpan</source>
        <translation>FSpan</translation>
    </message>
    <message>
        <source>Psycho</source>
        <translation>Psycho</translation>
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
        <translation>These stocks are no longer in the master list, so their marks were not saved:</translation>
    </message>
    <message>
        <source>The marks could not be saved.</source>
        <translation>The marks could not be saved.</translation>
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
    <message>
        <source>Velmora (read-only: nothing is saved)</source>
        <translation>Velmora (read-only: nothing is saved)</translation>
    </message>
    <message>
        <source>Read-only: nothing is saved</source>
        <translation>Read-only: nothing is saved</translation>
    </message>
    <message>
        <source>Real US market: 410 stocks and ETFs, 1962–2017. Add your own: drop price files here, or Edit, Import (I).</source>
        <translation>Real US market: 410 stocks and ETFs, 1962–2017. Add your own: drop price files here, or Edit, Import (I).</translation>
    </message>
    <message>
        <source>The size of the screens: %1% to %2% on this screen</source>
        <translation>The size of the screens: %1% to %2% on this screen</translation>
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
        <translation>%1 an answer over %2 answer</translation>
    </message>
    <message>
        <source>%1 an answer over %2 answers</source>
        <translation>%1 an answer over %2 answers</translation>
    </message>
    <message>
        <source>%1 (95 %: %2 to %3)</source>
        <translation>%1 (95 %: %2 to %3)</translation>
    </message>
    <message>
        <source>Your stakes beat the model&apos;s odds: you read these charts better than chance.</source>
        <translation>Your stakes beat the model&apos;s odds: you read these charts better than chance.</translation>
    </message>
    <message>
        <source>Your stakes do worse than the model&apos;s odds: keeping the coins would have scored better.</source>
        <translation>Your stakes do worse than the model&apos;s odds: keeping the coins would have scored better.</translation>
    </message>
    <message>
        <source>%1: every coin was staked and lost, where the model put %2 % (the lowest score an answer gets)</source>
        <translation>%1: every coin was staked and lost, where the model put %2 % (the lowest score an answer gets)</translation>
    </message>
    <message>
        <source>0.00: nothing staked, nothing risked</source>
        <translation>0.00: nothing staked, nothing risked</translation>
    </message>
    <message>
        <source>%1: you put %2 % where the model put %3 %</source>
        <translation>%1: you put %2 % where the model put %3 %</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Velmora is already running on this data folder:
%1

Its window could not be brought forward. Only one copy can play at a time: switch to it from the task bar or the window list.</source>
        <translation>Velmora is already running on this data folder:
%1

Its window could not be brought forward. Only one copy can play at a time: switch to it from the task bar or the window list.</translation>
    </message>
    <message>
        <source>Velmora is already running on this data folder:
%1

It does not answer: it may still be starting, or be stuck. Only one copy can play at a time: use its window, or end it and start again.</source>
        <translation>Velmora is already running on this data folder:
%1

It does not answer: it may still be starting, or be stuck. Only one copy can play at a time: use its window, or end it and start again.</translation>
    </message>
</context>
<context>
    <name>StartQuestionTexts</name>
    <message>
        <source>The lock file of the data folder is a symbolic link:
%1
-&gt; %2

Velmora never follows a link there, so it cannot tell whether another copy plays on this folder. Removing the link removes only the link, not the file it points to.</source>
        <translation>The lock file of the data folder is a symbolic link:
%1
-&gt; %2

Velmora never follows a link there, so it cannot tell whether another copy plays on this folder. Removing the link removes only the link, not the file it points to.</translation>
    </message>
    <message>
        <source>Remove the link and start</source>
        <translation>Remove the link and start</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>The link could not be removed:
%1

Remove it yourself and start again.</source>
        <translation>The link could not be removed:
%1

Remove it yourself and start again.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 trainer question</source>
        <translation>%1 trainer question</translation>
    </message>
    <message>
        <source>%1 trainer questions</source>
        <translation>%1 trainer questions</translation>
    </message>
    <message>
        <source>%1 classic question</source>
        <translation>%1 classic question</translation>
    </message>
    <message>
        <source>%1 classic questions</source>
        <translation>%1 classic questions</translation>
    </message>
    <message>
        <source>No coin staked over %1.</source>
        <translation>No coin staked over %1.</translation>
    </message>
    <message>
        <source>not yet distinguishable from luck.</source>
        <translation>not yet distinguishable from luck.</translation>
    </message>
    <message>
        <source>better than chance.</source>
        <translation>better than chance.</translation>
    </message>
    <message>
        <source>worse than chance.</source>
        <translation>worse than chance.</translation>
    </message>
    <message>
        <source>; no skill earns %1</source>
        <translation>; no skill earns %1</translation>
    </message>
    <message>
        <source>Return %1 per coin over %2%3; chance would stay between %4 and %5: %6</source>
        <translation>Return %1 per coin over %2%3; chance would stay between %4 and %5: %6</translation>
    </message>
    <message>
        <source>No answer that can be judged.</source>
        <translation>No answer that can be judged.</translation>
    </message>
    <message>
        <source>No answers yet: play a game or a trainer round, and your answers are judged here.</source>
        <translation>No answers yet: play a game or a trainer round, and your answers are judged here.</translation>
    </message>
    <message>
        <source>Classic chance line: classic odds (8, 4, 2) are not fair, so each classic cell&apos;s chance is its band&apos;s probability under a driftless normal model of the ten weeks&apos; move, with the shown weeks&apos; weekly volatility, as the trainer prices its odds. On your classic stakes no skill earns %1</source>
        <translation>Classic chance line: classic odds (8, 4, 2) are not fair, so each classic cell&apos;s chance is its band&apos;s probability under a driftless normal model of the ten weeks&apos; move, with the shown weeks&apos; weekly volatility, as the trainer prices its odds. On your classic stakes no skill earns %1</translation>
    </message>
    <message>
        <source>%1 per coin.</source>
        <translation>%1 per coin.</translation>
    </message>
    <message>
        <source>nothing yet.</source>
        <translation>nothing yet.</translation>
    </message>
    <message>
        <source>%1 classic answer has no chances for its cells (kept before they were, or on too few weeks) and is left out.</source>
        <translation>%1 classic answer has no chances for its cells (kept before they were, or on too few weeks) and is left out.</translation>
    </message>
    <message>
        <source>%1 classic answers have no chances for their cells (kept before they were, or on too few weeks) and are left out.</source>
        <translation>%1 classic answers have no chances for their cells (kept before they were, or on too few weeks) and are left out.</translation>
    </message>
    <message>
        <source>too few answers to tell skill from luck yet.</source>
        <translation>too few answers to tell skill from luck yet.</translation>
    </message>
    <message>
        <source>Trainer score %1: %2</source>
        <translation>Trainer score %1: %2</translation>
    </message>
    <message>
        <source>Classic score %1: %2</source>
        <translation>Classic score %1: %2</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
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
        <source>Saves the answers as a CSV file</source>
        <translation>Saves the answers as a CSV file</translation>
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
    <message>
        <source>Save as CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Save as JSON</source>
        <translation>Save as JSON</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themes</translation>
    </message>
    <message>
        <source>Adds the answers of a JSON export to this history</source>
        <translation>Adds the answers of a JSON export to this history</translation>
    </message>
    <message>
        <source>Import answers</source>
        <translation>Import answers</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Stats: do you read charts better than chance?</source>
        <translation>Stats: do you read charts better than chance?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>StatisticsPlots</name>
    <message>
        <source>return per coin</source>
        <translation>return per coin</translation>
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
        <source>you</source>
        <translation>you</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>trainer</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>Your score per answer, over time</source>
        <translation>Your score per answer, over time</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Your rating</translation>
    </message>
    <message>
        <source>Where the answers fell in your stakes</source>
        <translation>Where the answers fell in your stakes</translation>
    </message>
    <message>
        <source>How often the bands you backed came in</source>
        <translation>How often the bands you backed came in</translation>
    </message>
    <message>
        <source>Answer a few questions and your score per answer shows here with how sure it is.</source>
        <translation>Answer a few questions and your score per answer shows here with how sure it is.</translation>
    </message>
    <message>
        <source>answers</source>
        <translation>answers</translation>
    </message>
    <message>
        <source>score per answer</source>
        <translation>score per answer</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % interval</translation>
    </message>
    <message>
        <source>the model (0)</source>
        <translation>the model (0)</translation>
    </message>
    <message>
        <source>Too few answers to tell skill from luck yet.</source>
        <translation>Too few answers to tell skill from luck yet.</translation>
    </message>
    <message>
        <source>The band still holds 0: not yet distinguishable from luck.</source>
        <translation>The band still holds 0: not yet distinguishable from luck.</translation>
    </message>
    <message>
        <source>Your rating starts at 1500 with your first answer.</source>
        <translation>Your rating starts at 1500 with your first answer.</translation>
    </message>
    <message>
        <source>answers in the mode</source>
        <translation>answers in the mode</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>rating</translation>
    </message>
    <message>
        <source>%1 ± 2 RD</source>
        <translation>%1 ± 2 RD</translation>
    </message>
    <message>
        <source>%1 %2 ± %3, provisional</source>
        <translation>%1 %2 ± %3, provisional</translation>
    </message>
    <message>
        <source>%1 %2 ± %3</source>
        <translation>%1 %2 ± %3</translation>
    </message>
    <message>
        <source>1500 is the model; above it your stakes beat its odds.</source>
        <translation>1500 is the model; above it your stakes beat its odds.</translation>
    </message>
    <message>
        <source>Stake some coins and this shows how often the bands you back come in.</source>
        <translation>Stake some coins and this shows how often the bands you back come in.</translation>
    </message>
    <message>
        <source>your stakes&apos; share</source>
        <translation>your stakes&apos; share</translation>
    </message>
    <message>
        <source>came in</source>
        <translation>came in</translation>
    </message>
    <message>
        <source>as your stakes said</source>
        <translation>as your stakes said</translation>
    </message>
    <message>
        <source>bands you backed</source>
        <translation>bands you backed</translation>
    </message>
    <message>
        <source>Bands your stakes gave about %1 % came in %2 % of %3 times. On the diagonal your stakes say what happens; below it you were too sure.</source>
        <translation>Bands your stakes gave about %1 % came in %2 % of %3 times. On the diagonal your stakes say what happens; below it you were too sure.</translation>
    </message>
    <message>
        <source>Stake some coins and this shows whether your stakes are as sure as they should be.</source>
        <translation>Stake some coins and this shows whether your stakes are as sure as they should be.</translation>
    </message>
    <message>
        <source>% of your stakes below the answer</source>
        <translation>% of your stakes below the answer</translation>
    </message>
    <message>
        <source>%1 answers with stakes: too few to read the shape yet.</source>
        <translation>%1 answers with stakes: too few to read the shape yet.</translation>
    </message>
    <message>
        <source>Higher at the ends: the answers often fall outside what you backed, so your stakes are too sure.</source>
        <translation>Higher at the ends: the answers often fall outside what you backed, so your stakes are too sure.</translation>
    </message>
    <message>
        <source>Higher in the middle: you spread your coins wider than needed.</source>
        <translation>Higher in the middle: you spread your coins wider than needed.</translation>
    </message>
    <message>
        <source>About flat: your stakes are as sure as they should be.</source>
        <translation>About flat: your stakes are as sure as they should be.</translation>
    </message>
    <message>
        <source>Coins back per coin staked, yours and those of one coin staked the same way on every question.</source>
        <translation>Coins back per coin staked, yours and those of one coin staked the same way on every question.</translation>
    </message>
    <message>
        <source>Coins back per coin staked with each indicator shown or not, by the trend before and by mode; the bar puts it beside chance&apos;s band (the white line: no skill).</source>
        <translation>Coins back per coin staked with each indicator shown or not, by the trend before and by mode; the bar puts it beside chance&apos;s band (the white line: no skill).</translation>
    </message>
    <message>
        <source>Stake some coins and this shows where your return per coin is best.</source>
        <translation>Stake some coins and this shows where your return per coin is best.</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>No answers: the range ends (%2) before it starts (%1). Swap the dates.</source>
        <translation>No answers: the range ends (%2) before it starts (%1). Swap the dates.</translation>
    </message>
    <message>
        <source>No answers: %1 is in the future. Today is %2; choose an earlier date.</source>
        <translation>No answers: %1 is in the future. Today is %2; choose an earlier date.</translation>
    </message>
    <message>
        <source>No answers in the chosen dates; the history holds %1 at other times. Clear the dates to see them all.</source>
        <translation>No answers in the chosen dates; the history holds %1 at other times. Clear the dates to see them all.</translation>
    </message>
    <message>
        <source>Saved %1 answer to %2</source>
        <translation>Saved %1 answer to %2</translation>
    </message>
    <message>
        <source>Saved %1 answers to %2</source>
        <translation>Saved %1 answers to %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 answers in %3 (the others were there already)</source>
        <translation>Added %1 of the %2 answers in %3 (the others were there already)</translation>
    </message>
    <message>
        <source>Nothing imported: %1</source>
        <translation>Nothing imported: %1</translation>
    </message>
</context>
<context>
    <name>StockImporter</name>
    <message>
        <source>&amp;Files or archives…</source>
        <translation>&amp;Files or archives…</translation>
    </message>
    <message>
        <source>A &amp;whole folder…</source>
        <translation>A &amp;whole folder…</translation>
    </message>
    <message>
        <source>Import price files</source>
        <translation>Import price files</translation>
    </message>
    <message>
        <source>Price files and archives (*.csv *.txt *.tsv *.prn *.zip *.tar.gz *.tgz *.tar)</source>
        <translation>Price files and archives (*.csv *.txt *.tsv *.prn *.zip *.tar.gz *.tgz *.tar)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Import a folder of price files</source>
        <translation>Import a folder of price files</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>the import</source>
        <translation>the import</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) imported: %2 added, %3 updated, %4 not imported.</source>
        <translation>
            <numerusform>%1 of %n file imported: %2 added, %3 updated, %4 not imported.</numerusform>
            <numerusform>%1 of %n files imported: %2 added, %3 updated, %4 not imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The stocks added and updated below were written whole; %n file(s) were not read and nothing of them was written.</source>
        <translation>
            <numerusform>The import was cancelled. The stocks added and updated below were written whole; %n file was not read and nothing of it was written.</numerusform>
            <numerusform>The import was cancelled. The stocks added and updated below were written whole; %n files were not read and nothing of them was written.</numerusform>
        </translation>
    </message>
    <message>
        <source>No price files were found (names ending in .csv, .txt, .tsv or .prn, or archives ending in .zip, .tar.gz or .tar).</source>
        <translation>No price files were found (names ending in .csv, .txt, .tsv or .prn, or archives ending in .zip, .tar.gz or .tar).</translation>
    </message>
    <message>
        <source>Not imported, and why:</source>
        <translation>Not imported, and why:</translation>
    </message>
    <message>
        <source>Not read, because the import was cancelled:</source>
        <translation>Not read, because the import was cancelled:</translation>
    </message>
    <message>
        <source>Imported with rows skipped, and why:</source>
        <translation>Imported with rows skipped, and why:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Added:</translation>
    </message>
    <message>
        <source>Updated (mark and place in the list kept):</source>
        <translation>Updated (mark and place in the list kept):</translation>
    </message>
    <message>
        <source>Imported with a name or sector in the nearest form the Shift-JIS list holds:</source>
        <translation>Imported with a name or sector in the nearest form the Shift-JIS list holds:</translation>
    </message>
    <message>
        <source>no market: the file name has no suffix such as .us or .T, and no market was chosen when the import asked</source>
        <translation>no market: the file name has no suffix such as .us or .T, and no market was chosen when the import asked</translation>
    </message>
    <message>
        <source>“%1” is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which; choose the decimal mark when the import asks</source>
        <translation>“%1” is %2 with a decimal point but %3 with a decimal comma, and no number in the file tells which; choose the decimal mark when the import asks</translation>
    </message>
    <message>
        <source>“%1” and “%2” on line %3 are written with different decimal marks; choose the decimal mark when the import asks</source>
        <translation>“%1” and “%2” on line %3 are written with different decimal marks; choose the decimal mark when the import asks</translation>
    </message>
    <message>
        <source>date “%1” may be day/month or month/day; choose the date order when the import asks</source>
        <translation>date “%1” may be day/month or month/day; choose the date order when the import asks</translation>
    </message>
    <message numerus="yes">
        <source>the prices make only %n week(s); a question needs at least %1</source>
        <translation>
            <numerusform>the prices make only %n week; a question needs at least %1</numerusform>
            <numerusform>the prices make only %n weeks; a question needs at least %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the rows lie %n day(s) apart, as monthly or longer prices do; the game needs daily or weekly prices</source>
        <translation>
            <numerusform>the rows lie %n day apart, as monthly or longer prices do; the game needs daily or weekly prices</numerusform>
            <numerusform>the rows lie %n days apart, as monthly or longer prices do; the game needs daily or weekly prices</numerusform>
        </translation>
    </message>
    <message>
        <source>the week of %1 trades more than the game&apos;s volumes can hold</source>
        <translation>the week of %1 trades more than the game&apos;s volumes can hold</translation>
    </message>
    <message>
        <source>No market chosen:</source>
        <translation>No market chosen:</translation>
    </message>
    <message>
        <source>Decimal mark not chosen:</source>
        <translation>Decimal mark not chosen:</translation>
    </message>
    <message>
        <source>Date order not chosen:</source>
        <translation>Date order not chosen:</translation>
    </message>
    <message>
        <source>Too few weeks for a question:</source>
        <translation>Too few weeks for a question:</translation>
    </message>
    <message>
        <source>Monthly or longer prices:</source>
        <translation>Monthly or longer prices:</translation>
    </message>
    <message>
        <source>Problems in the file:</source>
        <translation>Problems in the file:</translation>
    </message>
    <message>
        <source>whole prices</source>
        <translation>whole prices</translation>
    </message>
    <message numerus="yes">
        <source>%n decimal(s)</source>
        <translation>
            <numerusform>%n decimal</numerusform>
            <numerusform>%n decimals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n week(s), %2 to %3, </source>
        <translation>
            <numerusform>%1: %n week, %2 to %3, </numerusform>
            <numerusform>%1: %n weeks, %2 to %3, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), </source>
        <translation>
            <numerusform>%n row, </numerusform>
            <numerusform>%n rows, </numerusform>
        </translation>
    </message>
    <message>
        <source>, from %1</source>
        <translation>, from %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n week(s)</source>
        <translation>
            <numerusform>%1: %n week</numerusform>
            <numerusform>%1: %n weeks</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not be read:</source>
        <translation>Could not be read:</translation>
    </message>
    <message numerus="yes">
        <source>Imported, but the trainer will not ask them: it needs %n week(s) of a stock:</source>
        <translation>
            <numerusform>Imported, but the trainer will not ask them: it needs %n week of a stock:</numerusform>
            <numerusform>Imported, but the trainer will not ask them: it needs %n weeks of a stock:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of them came from %n archive(s): %2.</source>
        <translation>
            <numerusform>%1 of them came from %n archive: %2.</numerusform>
            <numerusform>%1 of them came from %n archives: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>no stock code: neither a ticker column nor the file name holds a letter or digit of one; rename the file, for example to aapl.us.csv</source>
        <translation>no stock code: neither a ticker column nor the file name holds a letter or digit of one; rename the file, for example to aapl.us.csv</translation>
    </message>
</context>
<context>
    <name>Strategies</name>
    <message>
        <source>hold</source>
        <translation>hold</translation>
    </message>
    <message>
        <source>up</source>
        <translation>up</translation>
    </message>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>spread</translation>
    </message>
</context>
<context>
    <name>ThemeDashboard</name>
    <message>
        <source>Trainer answers of</source>
        <translation>Trainer answers of</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <translation>the last 7 days</translation>
    </message>
    <message>
        <source>the last 30 days</source>
        <translation>the last 30 days</translation>
    </message>
    <message>
        <source>the last 90 days</source>
        <translation>the last 90 days</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>all time</translation>
    </message>
    <message>
        <source>Read best</source>
        <translation>Read best</translation>
    </message>
    <message>
        <source>Read worst</source>
        <translation>Read worst</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Score per answer</source>
        <translation>Score per answer</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Score: the log growth of a question&apos;s coins at the model&apos;s fair odds, 0 for no skill. A theme is weak (red) when it has at least 6 answers and its whole interval lies below your overall score, counting only its answers that carry no weaker theme. Practise weak spots plays them.</source>
        <translation>Score: the log growth of a question&apos;s coins at the model&apos;s fair odds, 0 for no skill. A theme is weak (red) when it has at least 6 answers and its whole interval lies below your overall score, counting only its answers that carry no weaker theme. Practise weak spots plays them.</translation>
    </message>
    <message>
        <source>No trainer answers with themes in this period yet: play a round of Train, and each chart&apos;s themes are kept with your answer.</source>
        <translation>No trainer answers with themes in this period yet: play a round of Train, and each chart&apos;s themes are kept with your answer.</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % interval</translation>
    </message>
    <message>
        <source>Overall %1 per answer (95 %: %2 to %3) over %4 answers, %5 of them in practice rounds.</source>
        <translation>Overall %1 per answer (95 %: %2 to %3) over %4 answers, %5 of them in practice rounds.</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Uptrend</source>
        <translation>Uptrend</translation>
    </message>
    <message>
        <source>A steady rise often goes on, but ten weeks are long: keep the far bands.</source>
        <translation>A steady rise often goes on, but ten weeks are long: keep the far bands.</translation>
    </message>
    <message>
        <source>Downtrend</source>
        <translation>Downtrend</translation>
    </message>
    <message>
        <source>A steady fall often goes on; rebounds are sharp when they come.</source>
        <translation>A steady fall often goes on; rebounds are sharp when they come.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>A quiet range tends to hold for a while; breaks out of it are often large.</source>
        <translation>A quiet range tends to hold for a while; breaks out of it are often large.</translation>
    </message>
    <message>
        <source>New high</source>
        <translation>New high</translation>
    </message>
    <message>
        <source>New highs tend to draw buyers; the odds already price the spread.</source>
        <translation>New highs tend to draw buyers; the odds already price the spread.</translation>
    </message>
    <message>
        <source>New low</source>
        <translation>New low</translation>
    </message>
    <message>
        <source>New lows draw sellers, but the spread of outcomes is wide.</source>
        <translation>New lows draw sellers, but the spread of outcomes is wide.</translation>
    </message>
    <message>
        <source>After a crash</source>
        <translation>After a crash</translation>
    </message>
    <message>
        <source>After a crash the spread stays wide: both a rebound and a further fall.</source>
        <translation>After a crash the spread stays wide: both a rebound and a further fall.</translation>
    </message>
    <message>
        <source>After a rally</source>
        <translation>After a rally</translation>
    </message>
    <message>
        <source>After a sharp rally pullbacks are common; the spread stays wide.</source>
        <translation>After a sharp rally pullbacks are common; the spread stays wide.</translation>
    </message>
    <message>
        <source>High volatility</source>
        <translation>High volatility</translation>
    </message>
    <message>
        <source>Wild weeks: the board is wide, and far bands come in more often.</source>
        <translation>Wild weeks: the board is wide, and far bands come in more often.</translation>
    </message>
    <message>
        <source>Low volatility</source>
        <translation>Low volatility</translation>
    </message>
    <message>
        <source>Calm weeks: calm tends to last, but it ends abruptly.</source>
        <translation>Calm weeks: calm tends to last, but it ends abruptly.</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>A recent gap: news moved the price; gaps are often partly filled.</source>
        <translation>A recent gap: news moved the price; gaps are often partly filled.</translation>
    </message>
    <message>
        <source>Above the cloud</source>
        <translation>Above the cloud</translation>
    </message>
    <message>
        <source>Above the cloud the trend is up; the cloud below is support.</source>
        <translation>Above the cloud the trend is up; the cloud below is support.</translation>
    </message>
    <message>
        <source>Below the cloud</source>
        <translation>Below the cloud</translation>
    </message>
    <message>
        <source>Below the cloud the trend is down; the cloud above is resistance.</source>
        <translation>Below the cloud the trend is down; the cloud above is resistance.</translation>
    </message>
    <message>
        <source>Average cross</source>
        <translation>Average cross</translation>
    </message>
    <message>
        <source>The averages just crossed: a turn that often needs weeks to show.</source>
        <translation>The averages just crossed: a turn that often needs weeks to show.</translation>
    </message>
    <message>
        <source>RSI overbought</source>
        <translation>RSI overbought</translation>
    </message>
    <message>
        <source>RSI 70 or more: strong buying, often followed by a pause.</source>
        <translation>RSI 70 or more: strong buying, often followed by a pause.</translation>
    </message>
    <message>
        <source>RSI oversold</source>
        <translation>RSI oversold</translation>
    </message>
    <message>
        <source>RSI 30 or less: strong selling, often followed by a rebound.</source>
        <translation>RSI 30 or less: strong selling, often followed by a rebound.</translation>
    </message>
    <message>
        <source>Volume spike</source>
        <translation>Volume spike</translation>
    </message>
    <message>
        <source>A volume spike marks news: the next weeks are often wider.</source>
        <translation>A volume spike marks news: the next weeks are often wider.</translation>
    </message>
</context>
<context>
    <name>TrainerChart</name>
    <message>
        <source>6 bands</source>
        <translation>6 bands</translation>
    </message>
    <message>
        <source>3 bands</source>
        <translation>3 bands</translation>
    </message>
    <message>
        <source>2 bands</source>
        <translation>2 bands</translation>
    </message>
    <message>
        <source>pays per coin</source>
        <translation>pays per coin</translation>
    </message>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>of average</source>
        <translation>of average</translation>
    </message>
    <message>
        <source>staked</source>
        <translation>staked</translation>
    </message>
    <message>
        <source>10 weeks to guess</source>
        <translation>10 weeks to guess</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 of %2</translation>
    </message>
</context>
<context>
    <name>TrainerForm</name>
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
    <message>
        <source>Copy code</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>Puts this round&apos;s code on the clipboard, to share it</source>
        <translation>Puts this round&apos;s code on the clipboard, to share it</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 to %2: %3</translation>
    </message>
    <message>
        <source>Today&apos;s round (%1), code %2, is over.</source>
        <translation>Today&apos;s round (%1), code %2, is over.</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Bands staked</source>
        <translation>Bands staked</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>nothing staked</source>
        <translation>nothing staked</translation>
    </message>
    <message>
        <source>Staked %1 coins, result %2.</source>
        <translation>Staked %1 coins, result %2.</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <translation>Copy code %1</translation>
    </message>
    <message>
        <source>Code %1 copied.</source>
        <translation>Code %1 copied.</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Practise weak spots</translation>
    </message>
    <message>
        <source>A practice round: seven windows of the themes you read worst, three of the rest</source>
        <translation>A practice round: seven windows of the themes you read worst, three of the rest</translation>
    </message>
    <message>
        <source>The practice round is over (kept apart from rated rounds).</source>
        <translation>The practice round is over (kept apart from rated rounds).</translation>
    </message>
    <message>
        <source>Review misses (%1)</source>
        <translation>Review misses (%1)</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
</context>
<context>
    <name>TrainerScreen</name>
    <message>
        <source>%1 per coin staked</source>
        <translation>%1 per coin staked</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Ten blind questions from any week of any stock.</source>
        <translation>Ten blind questions from any week of any stock.</translation>
    </message>
    <message>
        <source>New round: ten windows you have not answered yet.
Today: the same round for everyone with these price files.
Code: type a round&apos;s code to play it again.</source>
        <translation>New round: ten windows you have not answered yet.
Today: the same round for everyone with these price files.
Code: type a round&apos;s code to play it again.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no round code: a code has 10 letters and digits.</source>
        <translation>&quot;%1&quot; is no round code: a code has 10 letters and digits.</translation>
    </message>
    <message>
        <source>The code %1 was made with other price files than those in this data folder, so its round cannot be played here.</source>
        <translation>The code %1 was made with other price files than those in this data folder, so its round cannot be played here.</translation>
    </message>
    <message>
        <source>These stocks of the master list could not be read and are left out:</source>
        <translation>These stocks of the master list could not be read and are left out:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>No stock in the data folder has enough weeks for a trainer question.</source>
        <translation>No stock in the data folder has enough weeks for a trainer question.</translation>
    </message>
    <message>
        <source>The price file of this question changed since the round began. Start a new round to play on the files as they are now.</source>
        <translation>The price file of this question changed since the round began. Start a new round to play on the files as they are now.</translation>
    </message>
    <message>
        <source>Question %1 of %2    round code %3</source>
        <translation>Question %1 of %2    round code %3</translation>
    </message>
    <message>
        <source>Coins to place: %1 of %2 (left click places one, right click takes it back)</source>
        <translation>Coins to place: %1 of %2 (left click places one, right click takes it back)</translation>
    </message>
    <message>
        <source>%1: won %2 on %3 staked (%4)</source>
        <translation>%1: won %2 on %3 staked (%4)</translation>
    </message>
    <message>
        <source>Round over. New round starts another.</source>
        <translation>Round over. New round starts another.</translation>
    </message>
    <message>
        <source>Looking at the price files…</source>
        <translation>Looking at the price files…</translation>
    </message>
    <message>
        <source>Reading the price files: %1 of %2</source>
        <translation>Reading the price files: %1 of %2</translation>
    </message>
    <message>
        <source>The round starts when they are read; Exit stops, keeping what was read.</source>
        <translation>The round starts when they are read; Exit stops, keeping what was read.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a round code for these price files. Check it for a mistyped letter; a code made with other price files cannot be played here.</source>
        <translation>&quot;%1&quot; is not a round code for these price files. Check it for a mistyped letter; a code made with other price files cannot be played here.</translation>
    </message>
    <message>
        <source>today&apos;s round, %1</source>
        <translation>today&apos;s round, %1</translation>
    </message>
    <message>
        <source>No stock in the data folder has a window left for a practice round.</source>
        <translation>No stock in the data folder has a window left for a practice round.</translation>
    </message>
    <message>
        <source>This round has no miss to review.</source>
        <translation>This round has no miss to review.</translation>
    </message>
    <message>
        <source>Review %1 of %2 (question %3; not scored): %4, paid %5 on %6 staked</source>
        <translation>Review %1 of %2 (question %3; not scored): %4, paid %5 on %6 staked</translation>
    </message>
    <message>
        <source>No theme: a plain chart.</source>
        <translation>No theme: a plain chart.</translation>
    </message>
    <message>
        <source>Practice %1 of %2 (kept as practice): %3</source>
        <translation>Practice %1 of %2 (kept as practice): %3</translation>
    </message>
    <message>
        <source>no weak theme yet, so a mixed round</source>
        <translation>no weak theme yet, so a mixed round</translation>
    </message>
    <message>
        <source>Practice %1 of %2 (kept as practice)</source>
        <translation>Practice %1 of %2 (kept as practice)</translation>
    </message>
    <message>
        <source>Score %1; this round %2</source>
        <translation>Score %1; this round %2</translation>
    </message>
    <message>
        <source>This round %1, all answers %2; chance gives about 0.99</source>
        <translation>This round %1, all answers %2; chance gives about 0.99</translation>
    </message>
    <message>
        <source>Odds are fair, rounded down: guessing returns a little under 1.00 per coin staked.</source>
        <translation>Odds are fair, rounded down: guessing returns a little under 1.00 per coin staked.</translation>
    </message>
</context>
<context>
    <name>WindowPool</name>
    <message>
        <source>Cannot read %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file; the trainer reads the price files without it and leaves it as it is</source>
        <translation>%1 is not a regular file; the trainer reads the price files without it and leaves it as it is</translation>
    </message>
</context>
</TS>
