#pragma once

#include <QDialog>
#include <QObject>
#include <QProgressDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "import/bulk_import.h"

class QMimeData;
class QPlainTextEdit;
class QPushButton;

namespace velmora::app {

// The local files, folders and archives a drag carries; empty when it
// carries none (text, web links), so such a drag is refused.
std::vector<std::filesystem::path> DroppedPaths(const QMimeData* mime);

// The progress of an import: files read of files found, the bar by bytes.
// Cancel (or Esc, or closing it) asks the import to stop; the dialog stays
// until the files being read are finished and the rest is written.
class ImportProgressDialog : public QProgressDialog {
    Q_OBJECT

  public:
    explicit ImportProgressDialog(QWidget* parent);

    void ShowProgress(int filesDone, int filesFound, std::uintmax_t bytesDone,
                      std::uintmax_t bytesTotal);
    void ShowWriting(int stocks);
    bool CancelAsked() const { return cancelAsked_; }

  signals:
    void CancelRequested();

  protected:
    void reject() override;

  private:
    void AskCancel();
    bool cancelAsked_ = false;
};

// What an import did, file by file, in a read-only text the player can copy.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT

  public:
    ImportSummaryDialog(const QString& text, QWidget* parent);

    QString Text() const;

  private:
    QPlainTextEdit* text_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

// Imports price files, folders and archives into a data folder for a screen:
// the reading runs on threads of its own behind a progress dialog, then a
// summary says what was added, updated, skipped and why.
//
//   StockImporter importer(screen, dataDir);
//   importer.ChooseAndImport();  // the player picks files or a folder
//   importer.Import(paths);      // dropped paths
class StockImporter : public QObject {
    Q_OBJECT

  public:
    // Reads and writes; tests wrap ImportMany to hold it at a chosen moment.
    using Runner = std::function<importer::BulkImportResult(const importer::BulkImportRequest&)>;

    StockImporter(QWidget* screen, std::filesystem::path dataDir);

    // Offers "files or archives" and "a folder" below anchor (or at the
    // mouse), then the file dialog for the choice, then imports.
    void ChooseAndImport(QWidget* anchor);
    void ChooseFiles();
    void ChooseFolder();

    // Imports paths and returns once they are written, the summary open.
    // Does nothing while an import runs.
    void Import(const std::vector<std::filesystem::path>& paths);

    void SetRunner(Runner run) { run_ = std::move(run); }

    // The summary of result, as the dialog shows it.
    static QString SummaryText(const importer::BulkImportResult& result);

    // A problem as the program words it: the problems the player settles
    // name the import dialog's choices, never a command-line option.
    static QString ProblemText(const importer::Problem& problem);

  signals:
    // Stocks were written: lists of the data folder must be read again.
    void Imported();

  private:
    // Runs request on a thread of its own behind the progress dialog.
    importer::BulkImportResult RunWithProgress(importer::BulkImportRequest request);
    // Asks what the refused files left open and reads them again with the
    // answers, into result; false when nothing was asked or the player left
    // them out.
    bool AskAndReadAgain(const importer::BulkImportRequest& first,
                         importer::BulkImportResult& result);

    QWidget* screen_;
    std::filesystem::path dataDir_;
    Runner run_ = [](const importer::BulkImportRequest& request) {
        return importer::ImportMany(request);
    };
    bool running_ = false;
};

}  // namespace velmora::app
