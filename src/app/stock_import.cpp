/*
 * Lets the player pick price files or a folder, imports them on a worker thread and reports the
 * outcome. Import is the centre: it shows the progress dialog, runs a nested event loop while the
 * worker reads, then joins the worker and opens a summary built from the result. The worker never
 * touches a widget itself; its progress is posted to the interface thread as queued calls.
 * Cancelling goes the other way, through an atomic flag the request points to, and the dialog
 * stays up until the worker has ended.
 */
#include "app/stock_import.h"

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
#include <mutex>
#include <thread>

#include "app/program_settings.h"
#include "import/problem.h"
#include "platform/encoding.h"

namespace velmora::app {
namespace {

// The bar counts thousandths instead of bytes, because QProgressDialog takes int values and byte
// totals can exceed them.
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

// All or nothing: one URL that is not a local file empties the whole answer, so a mixed drop is
// not imported in part. Null data or data without URLs gives an empty list too.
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

ImportProgressDialog::ImportProgressDialog(QWidget* parent) : QProgressDialog(parent) {
    setObjectName(QStringLiteral("importProgress"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowModality(Qt::WindowModal);
    // ShowWriting sets the bar to its maximum while work goes on; with auto reset and auto close
    // left on, Qt would hide the dialog at that moment.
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
    connect(this, &QProgressDialog::canceled, this, [this] { AskCancel(); });
}

void ImportProgressDialog::ShowProgress(int filesDone, int filesFound, std::uintmax_t bytesDone,
                                        std::uintmax_t bytesTotal) {
    // Progress calls already queued when the player cancels still arrive, and would overwrite the
    // cancelling text.
    if (cancelAsked_) {
        return;
    }
    setLabelText(tr("Reading price files: %1 of %2 done").arg(filesDone).arg(filesFound));
    if (bytesTotal > 0) {
        // Multiplied before dividing, since integer division first would give 0 until the very
        // end: 3,000,000 of 12,000,000 bytes gives 250. The clamp keeps the bar in range if more
        // bytes are read than were counted.
        setValue(static_cast<int>(std::min<std::uintmax_t>(bytesDone, bytesTotal) * kBarSteps /
                                  bytesTotal));
    }
}

void ImportProgressDialog::ShowWriting(int stocks) {
    setLabelText(tr("Writing %n stock(s)…", nullptr, stocks));
    setValue(kBarSteps);
    // Once writing, a stock is either whole or not there: no cancel.
    if (auto* cancel = findChild<QPushButton*>()) {
        cancel->setEnabled(false);
    }
}

// QDialog calls this for Esc, and its own version would hide the window. Not calling the base
// keeps the dialog visible while the worker finishes.
void ImportProgressDialog::reject() {
    AskCancel();
}

// Reached from both the canceled signal and reject, so cancelAsked_ lets only the first request
// through and CancelRequested is emitted at most once.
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
    // The action role does not trigger the box's accepted signal, so copying leaves the summary
    // open; the accept role of Close does end it.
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

StockImporter::StockImporter(QWidget* screen, std::filesystem::path dataDir)
    : QObject(screen), screen_(screen), dataDir_(std::move(dataDir)) {}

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
    // Dismissing the menu returns null, which matches neither action, so nothing is imported.
    QAction* chosen = choice.exec(at);
    if (chosen == files) {
        ChooseFiles();
    } else if (chosen == folder) {
        ChooseFolder();
    }
}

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
        // Passed as UTF-16 so that the path converts it to the platform's encoding itself, instead
        // of taking narrow bytes on trust.
        paths.emplace_back(file.toStdU16String());
    }
    Import(paths);
}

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

// Returns only when the import has ended, yet the interface stays live in the nested loop. The
// player could therefore start another import meanwhile; running_ makes that call return without
// doing anything.
void StockImporter::Import(const std::vector<std::filesystem::path>& paths) {
    if (running_ || paths.empty()) {
        return;
    }
    running_ = true;
    // Clears the flag on every way out, including the rethrow below; otherwise one failed import
    // would block all later ones.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{running_};

    ImportProgressDialog progress(screen_);
    // Set on the interface thread while the worker may be reading it, hence atomic. It must
    // outlive the worker, as the request holds only its address.
    std::atomic<bool> cancel = false;
    connect(&progress, &ImportProgressDialog::CancelRequested, &progress,
            [&cancel] { cancel = true; });
    QEventLoop loop;
    QPointer<ImportProgressDialog> dialog(&progress);

    importer::BulkImportRequest request{.paths = paths, .options = {.dataDir = dataDir_}};
    request.cancel = &cancel;
    // The lock guards the time of the last report, so onProgress may be called from several
    // threads at once.
    std::mutex shownMutex;
    auto shown = std::chrono::steady_clock::time_point{};
    request.onProgress = [&](int done, int found, std::uintmax_t bytes, std::uintmax_t total) {
        {
            std::lock_guard lock(shownMutex);
            const auto now = std::chrono::steady_clock::now();
            // With reports at 0, 20 and 60 ms, the first and third are shown and the second is
            // dropped. A report with done equal to found is never dropped, so the final count
            // reaches the dialog.
            if (done < found && now - shown < kProgressInterval) {
                return;
            }
            shown = now;
        }
        // Widgets may be used only on the interface thread, so the call is queued there. The
        // numbers are captured by value because this callback has returned by the time they are
        // shown.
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
    // An exception leaving a thread's function would end the program, so it is carried over and
    // rethrown on the calling thread.
    std::exception_ptr failure;
    progress.show();
    {
        // The jthread joins at the end of this block. That makes result and failure readable
        // afterwards without a lock, and keeps the locals captured by reference alive for as long
        // as the worker uses them.
        std::jthread worker([&] {
            try {
                result = run_(request);
            } catch (...) {
                failure = std::current_exception();
            }
            // Queued, because the worker may finish before loop.exec starts. A direct quit would
            // then be lost and the loop would never end; the queued one waits until the loop runs.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // The interface keeps working while the files are read.
        loop.exec();
    }
    progress.hide();
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Also holds for a cancelled import that had written some stocks, so listeners still hear of
    // those.
    if (result.imported > 0) {
        ProgramSettings().SetImported();
        emit Imported();
    }
    // On the heap and deleted on close, because open returns at once and the dialog outlives this
    // call.
    auto* summary = new ImportSummaryDialog(SummaryText(result), screen_);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->open();
}

QString StockImporter::ProblemText(const importer::Problem& problem) {
    // The number is filled in first, so a percent sign followed by a digit in the message is not
    // taken for a placeholder.
    return problem.line ? tr("line %1: %2").arg(*problem.line).arg(FromUtf8(problem.message))
                        : FromUtf8(problem.message);
}

// Sorts each file into not read, refused, added or updated, in that order of checks; only an
// imported file can also appear under refitted or skipped rows. The lists are filled first because
// the opening line needs the added and updated counts.
QString StockImporter::SummaryText(const importer::BulkImportResult& result) {
    QStringList added;
    QStringList updated;
    QStringList skippedRows;
    QStringList refused;
    QStringList notRead;
    QStringList refitted;
    for (const importer::FileOutcome& file : result.files) {
        const QString input = PathText(file.input);
        if (file.notRead) {
            notRead << QStringLiteral("  ") + input;
            continue;
        }
        const importer::ImportResult& r = file.result;
        // Any problem refuses the whole file. Each problem gets its own line, so this section can
        // hold more lines than there are failed files.
        if (!r.problems.empty()) {
            for (const importer::Problem& problem : r.problems) {
                refused << QStringLiteral("  %1: %2").arg(input, ProblemText(problem));
            }
            continue;
        }
        // The stock's code, market and name are held in Shift-JIS and need converting, unlike the
        // messages and weeks, which are used as UTF-8.
        QString stock = FromUtf8(platform::Cp932ToUtf8(file.stock.code)) + QLatin1Char(' ') +
                        FromUtf8(platform::Cp932ToUtf8(file.stock.market));
        // A name that only repeats the code says nothing.
        if (file.stock.name != file.stock.code) {
            stock += QStringLiteral(" “%1”").arg(FromUtf8(platform::Cp932ToUtf8(file.stock.name)));
        }
        // The texts go in through one arg call with several arguments, which replaces them in a
        // single pass. In chained calls, a "%2" inside a stock name would be replaced by the next
        // value.
        stock = QStringLiteral("  ") +
                tr("%1: %n week(s), %2 to %3, from %4", nullptr, r.weeks)
                    .arg(stock, FromUtf8(r.firstWeek), FromUtf8(r.lastWeek), input);
        (r.row.added ? added : updated) << stock;
        for (const std::string& note : r.refitted) {
            refitted << QStringLiteral("  %1: %2").arg(input, FromUtf8(note));
        }
        if (!r.skipped.empty()) {
            skippedRows << QStringLiteral("  ") + input;
            // With 13 skipped rows, 10 are listed and the line after them says 3 more.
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
    // These belong to the import as a whole and not to an entry in files; one without a file name
    // is put under "the import".
    for (const importer::Problem& problem : result.problems) {
        refused << QStringLiteral("  %1: %2")
                       .arg(problem.file.empty() ? tr("the import") : PathText(problem.file),
                            ProblemText(problem));
    }

    QStringList lines;
    lines << tr("%1 of %n file(s) imported: %2 added, %3 updated, %4 not imported.", nullptr,
                static_cast<int>(result.files.size()))
                 .arg(result.imported)
                 .arg(added.size())
                 .arg(updated.size())
                 .arg(result.failed);
    if (result.cancelled) {
        lines << tr(
            "The import was cancelled. The stocks added and updated below were written "
            "whole; %n file(s) were not read and nothing of them was written.",
            nullptr, result.notRead);
    }
    // Needs both lists empty: when there are problems, the refused section already explains why no
    // file was imported.
    if (result.files.empty() && result.problems.empty()) {
        lines << tr(
            "No price files were found (names ending in .csv, .txt, .tsv or .prn, or "
            "archives ending in .zip, .tar.gz or .tar).");
    }
    // Puts a blank line before each title and leaves out sections with no entries.
    const auto section = [&lines](const QString& title, const QStringList& items) {
        if (!items.isEmpty()) {
            lines << QString() << title << items;
        }
    };
    // What needs the player's eye first.
    section(tr("Not imported, and why:"), refused);
    section(tr("Not read, because the import was cancelled:"), notRead);
    section(tr("Imported with rows skipped, and why:"), skippedRows);
    section(tr("Imported with a name or sector in the nearest form the Shift-JIS list holds:"),
            refitted);
    section(tr("Added:"), added);
    section(tr("Updated (mark and place in the list kept):"), updated);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace velmora::app
