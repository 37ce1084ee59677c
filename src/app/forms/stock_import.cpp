/*
 * Runs a bulk import of price files from the stock screen, from picking paths to the closing
 * summary. Paths come from a drop or from the two pickers and meet in Import, which reads them on
 * a worker thread behind a progress dialog. If files left questions open, the player is asked once
 * and a second run's outcomes are merged into the first result before the summary text is built
 * from it. The worker reaches the dialog only through queued calls, and the worker has ended
 * before its result is used.
 */
#include "app/forms/stock_import.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "app/forms/import_questions.h"
#include "app/startup/program_settings.h"
#include "import/problem.h"
#include "platform/encoding.h"
#include "trainer/weekly_history.h"

namespace velmora::app {
namespace {

// The bar counts in thousandths, not bytes, because QProgressDialog takes int values and a large
// import's byte total may not fit in one.
constexpr int kBarSteps = 1000;
// Rows listed per file in the summary; the rest are counted.
constexpr int kRowsListed = 10;
// Progress reaches the dialog at most this often.
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString PathText(const std::string& path) {
    return FromUtf8(importer::DisplayPath(path));
}

}  // namespace

// Turns a drop into paths, all or nothing: one URL that is not a local file empties the whole
// list, so a mixed drop is never half taken. Null mime data or data without URLs also gives an
// empty list. Going through UTF-16 keeps names with any letters whole, whatever the system's
// narrow encoding is.
std::vector<std::filesystem::path> DroppedPaths(const QMimeData* mime) {
    std::vector<std::filesystem::path> paths;
    if (mime == nullptr || !mime->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        paths.emplace_back(url.toLocalFile().toStdU16String());
    }
    return paths;
}

// Sets up a bar that stays open at 100 % until its owner hides it. Auto reset and auto close are
// off because reaching the last step only means the bytes are read; writing may still follow. A
// minimum duration of 0 removes Qt's usual wait before the dialog appears.
ImportProgressDialog::ImportProgressDialog(QWidget* parent) : QProgressDialog(parent) {
    setObjectName(QStringLiteral("importProgress"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowModality(Qt::WindowModal);
    setAutoReset(false);
    setAutoClose(false);
    setMinimumDuration(0);
    setRange(0, kBarSteps);
    setValue(0);
    setMinimumWidth(360);
    setLabelText(tr("Looking for price files…"));
    setCancelButtonText(tr("Cancel"));
    // The dialog stays until the import has really stopped.
    disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
    // Must follow the disconnect above: cancel() would reset and hide the dialog, while AskCancel
    // only passes the wish on and leaves it visible.
    connect(this, &QProgressDialog::canceled, this, [this] { AskCancel(); });
}

// Updates the label by files and the bar by bytes. Reports already queued when the player cancels
// still arrive here, and are dropped so that they do not overwrite the cancelling text.
void ImportProgressDialog::ShowProgress(int filesDone, int filesFound, std::uintmax_t bytesDone,
                                        std::uintmax_t bytesTotal) {
    if (cancelAsked_) {
        return;
    }
    setLabelText(tr("Reading price files: %1 of %2 done").arg(filesDone).arg(filesFound));
    // A total of 0 leaves the bar where it is and avoids dividing by zero. Multiplying before
    // dividing keeps the fraction in integer arithmetic: 3,000 of 12,000 bytes gives 3,000 * 1000
    // / 12,000 = 250 steps. The min holds the bar at 1000 if more bytes are reported than the
    // total.
    if (bytesTotal > 0) {
        setValue(static_cast<int>(std::min<std::uintmax_t>(bytesDone, bytesTotal) * kBarSteps /
                                  bytesTotal));
    }
}

// Fills the bar and names the number of stocks being written. It does not look at cancelAsked_, so
// this text also replaces the cancelling one when stocks are still written after a cancel.
void ImportProgressDialog::ShowWriting(int stocks) {
    setLabelText(tr("Writing %n stock(s)…", nullptr, stocks));
    setValue(kBarSteps);
    // Once writing, a stock is either whole or not there: no cancel.
    if (auto* cancel = findChild<QPushButton*>()) {
        cancel->setEnabled(false);
    }
}

// Escape and other dismissals end up here. The base method is left uncalled on purpose, since it
// would hide the dialog while the worker is still reading.
void ImportProgressDialog::reject() {
    AskCancel();
}

// Emits CancelRequested at most once, however often the player asks. cancelAsked_ is never cleared
// here, so a dialog serves a single run; RunWithProgress makes a new one each time.
void ImportProgressDialog::AskCancel() {
    if (cancelAsked_) {
        return;
    }
    cancelAsked_ = true;
    setLabelText(tr("Cancelling: finishing the files being read…"));
    if (auto* cancel = findChild<QPushButton*>()) {
        cancel->setEnabled(false);
    }
    emit CancelRequested();
}

// Shows a finished text read-only, in a fixed-width font so that the indents made by SummaryText
// line up. Copy has the action role, which leaves the dialog open; Close has the accept role,
// which reaches accept() through the button box.
ImportSummaryDialog::ImportSummaryDialog(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("importSummary"));
    setWindowTitle(tr("Import summary"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("importSummaryText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setPlainText(text);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(this);
    copyButton_ = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copySummaryButton"));
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("closeSummaryButton"));
    close->setDefault(true);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(text_->toPlainText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(640, 400);
}

QString ImportSummaryDialog::Text() const {
    return text_->toPlainText();
}

// The screen is both the QObject parent, which deletes the importer along with it, and the parent
// widget of the dialogs opened here.
StockImporter::StockImporter(QWidget* screen, std::filesystem::path dataDir)
    : QObject(screen), screen_(screen), dataDir_(std::move(dataDir)) {}

// Opens the choice under the anchor's lower left corner, or at the mouse pointer without an
// anchor. A dismissed menu returns null, which matches neither action, so nothing is imported.
void StockImporter::ChooseAndImport(QWidget* anchor) {
    // Qt's file dialog picks files or one folder, never both at once, so the
    // player says first which it is to be.
    QMenu choice(screen_);
    choice.setObjectName(QStringLiteral("importChoice"));
    QAction* files = choice.addAction(tr("&Files or archives…"));
    files->setObjectName(QStringLiteral("importFiles"));
    QAction* folder = choice.addAction(tr("A &whole folder…"));
    folder->setObjectName(QStringLiteral("importFolder"));
    const QPoint at =
        anchor != nullptr ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos();
    QAction* chosen = choice.exec(at);
    if (chosen == files) {
        ChooseFiles();
    } else if (chosen == folder) {
        ChooseFolder();
    }
}

// Lets the player pick one or more existing files and hands them to Import. The second name filter
// is needed for price files with other endings, which the first one hides.
void StockImporter::ChooseFiles() {
    // Qt's own dialog: the same on every desktop, and tests can drive it.
    QFileDialog dialog(screen_, tr("Import price files"));
    dialog.setObjectName(QStringLiteral("importFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(
        {tr("Price files and archives (*.csv *.txt *.tsv *.prn *.zip *.tar.gz *.tgz *.tar)"),
         tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<std::filesystem::path> paths;
    for (const QString& file : dialog.selectedFiles()) {
        paths.emplace_back(file.toStdU16String());
    }
    Import(paths);
}

// Passes the single chosen directory to Import as one path. The check for an empty selection
// guards the front() call below.
void StockImporter::ChooseFolder() {
    QFileDialog dialog(screen_, tr("Import a folder of price files"));
    dialog.setObjectName(QStringLiteral("importFolderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    Import({std::filesystem::path(dialog.selectedFiles().front().toStdU16String())});
}

// Runs one import from start to summary. Nested event loops keep the interface alive meanwhile, so
// a second drop or click can call this again; running_ turns such a call away, as an empty list
// is.
void StockImporter::Import(const std::vector<std::filesystem::path>& paths) {
    if (running_ || paths.empty()) {
        return;
    }
    running_ = true;
    // Clears running_ on every way out, including an exception rethrown by RunWithProgress;
    // otherwise one failed run would block all later imports.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{running_};

    const importer::BulkImportRequest request{.paths = paths, .options = {.dataDir = dataDir_}};
    importer::BulkImportResult result = RunWithProgress(request);
    AskAndReadAgain(request, result);
    // Tested after the second reading, so stocks that were only accepted thanks to the player's
    // answers count too. A cancelled run that still wrote stocks also announces them.
    if (result.imported > 0) {
        ProgramSettings().SetImported();
        emit Imported();
    }
    auto* summary = new ImportSummaryDialog(SummaryText(result), screen_);
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    // running_ is already false while the summary is still on the screen.
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->open();
}

// Collects the open questions of all files into one dialog, reads again with the answers and
// updates result in place. Returns true only if a second run took place; a cancelled first run, no
// open question or a dismissed dialog leaves result as it was.
bool StockImporter::AskAndReadAgain(const importer::BulkImportRequest& first,
                                    importer::BulkImportResult& result) {
    if (result.cancelled) {
        return false;
    }
    OpenQuestions open;
    // Keyed by the input string of the first run. The answers callback and the merge below both
    // rely on the second run naming the same file by the same string.
    std::map<std::string, FileQuestions> asked;
    for (const importer::FileOutcome& file : result.files) {
        const std::optional<FileQuestions> questions = QuestionsOf(file.result);
        if (!questions) {
            continue;
        }
        asked[file.input] = *questions;
        const QString name = QString::fromStdString(
            std::filesystem::path(importer::DisplayPath(file.input)).filename().string());
        if (questions->market) {
            open.marketFiles << name;
        }
        if (questions->decimal) {
            open.decimalFiles << name;
            // The first example that is not empty is kept, so the dialog shows one sample however
            // many files ask the same question. The date example below works alike.
            open.decimalExample =
                open.decimalExample.isEmpty() ? questions->decimalExample : open.decimalExample;
        }
        if (questions->dateOrder) {
            open.dateFiles << name;
            open.dateExample =
                open.dateExample.isEmpty() ? questions->dateExample : open.dateExample;
        }
    }
    if (open.empty()) {
        return false;
    }
    ImportQuestionDialog dialog(open, screen_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Each file gets the answers to its own questions only: a file that
    // decided its decimal mark keeps it.
    const std::string market = dialog.Market();
    const importer::DecimalMark decimal = dialog.Decimal();
    const importer::DayMonthOrder dateOrder = dialog.DateOrder();
    importer::BulkImportRequest again = first;
    // Captures copies, so the callback depends on none of this function's locals when the import
    // calls it from the worker's side. An input that raised no question gets nullopt; in an
    // answer, a point the file did not ask about stays empty or Unknown.
    again.answers = [asked, market, decimal,
                     dateOrder](const std::string& input) -> std::optional<importer::InputAnswers> {
        const auto found = asked.find(input);
        if (found == asked.end()) {
            return std::nullopt;
        }
        const FileQuestions& q = found->second;
        return importer::InputAnswers{
            .market = q.market ? market : std::string(),
            .decimal = q.decimal ? decimal : importer::DecimalMark::Unknown,
            .dateOrder = q.dateOrder ? dateOrder : importer::DayMonthOrder::Unknown};
    };
    importer::BulkImportResult second = RunWithProgress(again);
    // Each new outcome takes the place of the old one with the same input, which keeps the files
    // in their first order. The break matters: outcome has been moved from and must not be
    // compared again.
    for (importer::FileOutcome& outcome : second.files) {
        for (importer::FileOutcome& file : result.files) {
            if (file.input == outcome.input) {
                file = std::move(outcome);
                break;
            }
        }
    }
    result.problems.insert(result.problems.end(), second.problems.begin(), second.problems.end());
    // The counts are rebuilt from the merged list, as adding both runs' counts would count asked
    // files twice. With 5 files, 3 imported and 2 asked about, a second run that settles one gives
    // 4 imported and 1 failed. Files not read count as neither.
    result.imported = 0;
    result.failed = 0;
    for (const importer::FileOutcome& file : result.files) {
        if (!file.notRead) {
            ++(file.result.problems.empty() ? result.imported : result.failed);
        }
    }
    return true;
}

// Takes the request by value because it attaches its own cancel flag and callbacks, which refer to
// locals of this call. Blocks its caller until the worker is done, while the nested loop keeps the
// interface responding, and rethrows here what the import threw there.
importer::BulkImportResult StockImporter::RunWithProgress(importer::BulkImportRequest request) {
    ImportProgressDialog progress(screen_);
    // Atomic because the interface thread sets it while the import reads it through
    // request.cancel. It is declared outside the worker's scope and so outlives the thread.
    std::atomic<bool> cancel = false;
    connect(&progress, &ImportProgressDialog::CancelRequested, &progress,
            [&cancel] { cancel = true; });
    QEventLoop loop;
    QPointer<ImportProgressDialog> dialog(&progress);

    request.cancel = &cancel;
    std::mutex shownMutex;
    auto shown = std::chrono::steady_clock::time_point{};
    // Called from the import's side, so it only posts to the dialog. A report less than 50 ms
    // after the last one shown is dropped, unless done has reached found: of reports at 0, 20 and
    // 60 ms the middle one is lost, but the final count gets through. The mutex guards the time of
    // the last one shown.
    request.onProgress = [&](int done, int found, std::uintmax_t bytes, std::uintmax_t total) {
        {
            std::lock_guard lock(shownMutex);
            const auto now = std::chrono::steady_clock::now();
            if (done < found && now - shown < kProgressInterval) {
                return;
            }
            shown = now;
        }
        // Queued, because widgets may only be touched on the interface thread. The numbers are
        // captured by value, since this callback has returned by the time the call runs.
        QMetaObject::invokeMethod(
            &progress,
            [dialog, done, found, bytes, total] {
                if (dialog) {
                    dialog->ShowProgress(done, found, bytes, total);
                }
            },
            Qt::QueuedConnection);
    };
    request.onWriting = [&](int stocks) {
        QMetaObject::invokeMethod(
            &progress,
            [dialog, stocks] {
                if (dialog) {
                    dialog->ShowWriting(stocks);
                }
            },
            Qt::QueuedConnection);
    };

    importer::BulkImportResult result;
    std::exception_ptr failure;
    progress.show();
    {
        // The scope around the worker is what joins it: the jthread's destructor waits for the
        // thread to end, so result and failure are complete and no longer shared when they are
        // read below.
        std::jthread worker([&] {
            try {
                result = run_(request);
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it is
                // stored and rethrown on the calling thread after the join.
                failure = std::current_exception();
            }
            // Sent after success and failure alike, or the loop would never end. Being queued, it
            // is not lost when the worker finishes before loop.exec() starts; the loop then
            // handles it as one of its first events.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // The interface keeps working while the files are read.
        loop.exec();
    }
    progress.hide();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return result;
}

// Builds the sentence for a problem from its kind and its values, whose order is fixed per kind.
// The switch has no default, so a kind added without a case here would give an empty text.
QString StockImporter::ProblemText(const importer::Problem& problem) {
    // A missing value becomes an empty string instead of reading past the end; where a number is
    // needed, toInt() then gives 0.
    const auto value = [&problem](std::size_t i) {
        return i < problem.values.size() ? FromUtf8(problem.values[i]) : QString();
    };
    QString text;
    switch (problem.kind) {
        case importer::ProblemKind::NoMarket:
            text =
                tr("no market: the file name has no suffix such as .us or .T, and no market "
                   "was chosen when the import asked");
            break;
        case importer::ProblemKind::NoCode:
            text =
                tr("no stock code: neither a ticker column nor the file name holds a letter "
                   "or digit of one; rename the file, for example to aapl.us.csv");
            break;
        case importer::ProblemKind::DecimalUnknown:
            text = tr("“%1” is %2 with a decimal point but %3 with a decimal comma, and no number "
                      "in the file tells which; choose the decimal mark when the import asks")
                       .arg(value(0), value(1), value(2));
            break;
        case importer::ProblemKind::DecimalConflict:
            text = tr("“%1” and “%2” on line %3 are written with different decimal marks; choose "
                      "the decimal mark when the import asks")
                       .arg(value(0), value(1), value(2));
            break;
        case importer::ProblemKind::DateOrderUnknown:
            text = tr("date “%1” may be day/month or month/day; choose the date order when the "
                      "import asks")
                       .arg(value(0));
            break;
        case importer::ProblemKind::TooFewWeeks:
            // The first value, the weeks found, picks the plural form through %n; the second, the
            // least number needed, fills %1.
            text = tr("the prices make only %n week(s); a question needs at least %1", nullptr,
                      value(0).toInt())
                       .arg(value(1));
            break;
        case importer::ProblemKind::NotWeekly:
            text =
                tr("the rows lie %n day(s) apart, as monthly or longer prices do; the game "
                   "needs daily or weekly prices",
                   nullptr, value(0).toInt());
            break;
        case importer::ProblemKind::VolumeTooLarge:
            text = tr("the week of %1 trades more than the game's volumes can hold").arg(value(0));
            break;
        case importer::ProblemKind::VolumeUnitTooSmall:
        case importer::ProblemKind::Other:
            text = FromUtf8(problem.message);
            break;
    }
    // The line number goes in first and the text last, so a percent sign followed by a digit
    // within the text is not taken for a placeholder.
    return problem.line ? tr("line %1: %2").arg(*problem.line).arg(text) : text;
}

namespace {

// The heading a kind of problem is listed under.
QString KindHeading(importer::ProblemKind kind) {
    switch (kind) {
        case importer::ProblemKind::NoMarket:
            return StockImporter::tr("No market chosen:");
        case importer::ProblemKind::DecimalUnknown:
        case importer::ProblemKind::DecimalConflict:
            return StockImporter::tr("Decimal mark not chosen:");
        case importer::ProblemKind::DateOrderUnknown:
            return StockImporter::tr("Date order not chosen:");
        case importer::ProblemKind::TooFewWeeks:
            return StockImporter::tr("Too few weeks for a question:");
        case importer::ProblemKind::NotWeekly:
            return StockImporter::tr("Monthly or longer prices:");
        case importer::ProblemKind::NoCode:
        case importer::ProblemKind::VolumeTooLarge:
        case importer::ProblemKind::VolumeUnitTooSmall:
        case importer::ProblemKind::Other:
            break;
    }
    return StockImporter::tr("Problems in the file:");
}

// The archive a file was unpacked from, or empty for a file on disk.
QString ArchiveOf(const std::string& input) {
    for (const char* ending : {".zip/", ".tar.gz/", ".tgz/", ".tar/"}) {
        const auto at = input.find(ending);
        if (at != std::string::npos) {
            // The slash in the ending marks where the path inside the archive begins, and the - 1
            // drops it again. For data/prices.zip/us/aapl.csv, .zip/ is found at 11, so 11 + 5 - 1
            // = 15 characters remain: data/prices.zip.
            return FromUtf8(input.substr(0, at + std::string_view(ending).size() - 1));
        }
    }
    return {};
}

}  // namespace

// Sorts every outcome into lists in one pass, then writes the totals and one section per list that
// has entries. An outcome is either not read, refused, or added or updated; an imported one may
// also appear under too few weeks, skipped rows or refitted names.
QString StockImporter::SummaryText(const importer::BulkImportResult& result) {
    QStringList added;
    QStringList updated;
    QStringList notAsked;
    QStringList skippedRows;
    QStringList notRead;
    // Problems grouped by their heading, in the order the headings first came.
    QStringList headings;
    // The map sorts by heading text, which changes with the language; headings keeps the order of
    // first appearance for the output.
    std::map<QString, QStringList> refused;
    const auto refuse = [&](const QString& heading, const QString& line) {
        if (!headings.contains(heading)) {
            headings << heading;
        }
        refused[heading] << line;
    };
    QStringList archives;
    int members = 0;
    QStringList refitted;
    for (const importer::FileOutcome& file : result.files) {
        const QString input = PathText(file.input);
        if (const QString archive = ArchiveOf(file.input); !archive.isEmpty()) {
            ++members;
            if (!archives.contains(archive)) {
                archives << archive;
            }
        }
        if (file.notRead) {
            notRead << QStringLiteral("  ") + input;
            continue;
        }
        const importer::ImportResult& r = file.result;
        if (!r.problems.empty()) {
            // Each problem is filed under its own heading, so one file with two kinds of problem
            // is listed twice but counted once in the totals.
            for (const importer::Problem& problem : r.problems) {
                refuse(KindHeading(problem.kind),
                       QStringLiteral("    %1: %2").arg(input, ProblemText(problem)));
            }
            continue;
        }
        // The stock's code, market and name are held in code page 932, the Japanese Shift-JIS
        // encoding, and must be converted before they become a QString.
        QString stock = FromUtf8(platform::Cp932ToUtf8(file.stock.code)) + QLatin1Char(' ') +
                        FromUtf8(platform::Cp932ToUtf8(file.stock.market));
        // A name that only repeats the code says nothing.
        if (file.stock.name != file.stock.code) {
            stock += QStringLiteral(" “%1”").arg(FromUtf8(platform::Cp932ToUtf8(file.stock.name)));
        }
        const QString precision =
            r.decimals == 0 ? tr("whole prices") : tr("%n decimal(s)", nullptr, r.decimals);
        (r.row.added ? added : updated)
            << QStringLiteral("  ") +
                   tr("%1: %n week(s), %2 to %3, ", nullptr, r.weeks)
                       .arg(stock, FromUtf8(r.firstWeek), FromUtf8(r.lastWeek)) +
                   tr("%n row(s), ", nullptr, r.rows) + precision + tr(", from %1").arg(input);
        for (const std::string& note : r.refitted) {
            refitted << QStringLiteral("  %1: %2").arg(input, FromUtf8(note));
        }
        // The stock has been imported and is also listed as added or updated; this only tells the
        // player that it has too few weeks to be asked.
        if (r.weeks < trainer::kFirstWindowEnd) {
            notAsked << QStringLiteral("  ") + tr("%1: %n week(s)", nullptr, r.weeks).arg(stock);
        }
        if (!r.skipped.empty()) {
            skippedRows << QStringLiteral("  ") + input;
            // With 13 skipped rows, 10 are listed and a last line says that 3 more exist; with 10
            // or fewer that line is left out.
            const int listed = std::min<int>(kRowsListed, static_cast<int>(r.skipped.size()));
            for (int i = 0; i < listed; ++i) {
                skippedRows << QStringLiteral("    ") +
                                   ProblemText(r.skipped[static_cast<std::size_t>(i)]);
            }
            if (static_cast<int>(r.skipped.size()) > listed) {
                skippedRows
                    << QStringLiteral("    ") +
                           tr("… and %1 more").arg(static_cast<int>(r.skipped.size()) - listed);
            }
        }
    }
    // An input that could not be read at all (a broken archive, a path gone)
    // counts as a file not imported.
    int unreadable = 0;
    for (const importer::Problem& problem : result.problems) {
        // A problem that names no file concerns the import as a whole: it is listed, but raises no
        // file count.
        unreadable += problem.file.empty() ? 0 : 1;
        refuse(tr("Could not be read:"),
               QStringLiteral("    %1: %2")
                   .arg(problem.file.empty() ? tr("the import") : PathText(problem.file),
                        ProblemText(problem)));
    }

    QStringList lines;
    // Unreadable inputs have no entry in result.files, so they are added to both the total and the
    // files not imported. With 5 outcomes, 3 of them imported and 2 refused, and 1 unreadable
    // input, the line reads 3 of 6 imported and 3 not imported.
    const int files = static_cast<int>(result.files.size()) + unreadable;
    lines << tr("%1 of %n file(s) imported: %2 added, %3 updated, %4 not imported.", nullptr, files)
                 .arg(result.imported)
                 .arg(added.size())
                 .arg(updated.size())
                 .arg(result.failed + unreadable);
    if (!archives.isEmpty()) {
        lines << tr("%1 of them came from %n archive(s): %2.", nullptr,
                    static_cast<int>(archives.size()))
                     .arg(members)
                     .arg(archives.join(QStringLiteral(", ")));
    }
    if (result.cancelled) {
        lines << tr(
            "The import was cancelled. The stocks added and updated below were written "
            "whole; %n file(s) were not read and nothing of them was written.",
            nullptr, result.notRead);
    }
    if (result.files.empty() && result.problems.empty()) {
        lines << tr(
            "No price files were found (names ending in .csv, .txt, .tsv or .prn, or "
            "archives ending in .zip, .tar.gz or .tar).");
    }
    // Puts a blank line before each title and leaves out a section without items, title included.
    const auto section = [&lines](const QString& title, const QStringList& items) {
        if (!items.isEmpty()) {
            lines << QString() << title << items;
        }
    };
    section(tr("Added:"), added);
    section(tr("Updated (mark and place in the list kept):"), updated);
    section(tr("Imported, but the trainer will not ask them: it needs %n week(s) of a stock:",
               nullptr, trainer::kFirstWindowEnd),
            notAsked);
    // Flattens the groups into one section: headings are indented by two spaces, the entries made
    // above by four.
    QStringList grouped;
    for (const QString& heading : headings) {
        grouped << QStringLiteral("  ") + heading << refused[heading];
    }
    section(tr("Not imported, and why:"), grouped);
    section(tr("Not read, because the import was cancelled:"), notRead);
    section(tr("Imported with rows skipped, and why:"), skippedRows);
    section(tr("Imported with a name or sector in the nearest form the Shift-JIS list holds:"),
            refitted);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace velmora::app
