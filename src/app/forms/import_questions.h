#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "import/bulk_import.h"

class QComboBox;

namespace velmora::app {

// What the files of an import left open, gathered for one question.
struct OpenQuestions {
    QStringList marketFiles;   // no market in the name
    QStringList decimalFiles;  // numbers that read two ways
    QStringList dateFiles;     // dates that read two ways
    QString decimalExample;    // "118.894" of the first such file
    QString dateExample;       // "01/02/2024" likewise

    bool empty() const {
        return marketFiles.isEmpty() && decimalFiles.isEmpty() && dateFiles.isEmpty();
    }
};

// The questions of a file refused only for what the player can settle: no
// market, a decimal mark or a day/month order the file never tells; none when
// it has any other problem.
struct FileQuestions {
    bool market = false;
    bool decimal = false;
    bool dateOrder = false;
    QString decimalExample;
    QString dateExample;
};
std::optional<FileQuestions> QuestionsOf(const importer::ImportResult& result);

// Asks, in the import, what the files could not tell: their market, their
// decimal mark, their day/month order, each with the files it is for and
// with the last answer (or a sensible default) chosen. The answers are kept
// in the settings for the next import.
class ImportQuestionDialog : public QDialog {
    Q_OBJECT

  public:
    ImportQuestionDialog(const OpenQuestions& questions, QWidget* parent);

    // The answers as the second reading takes them.
    std::string Market() const;
    importer::DecimalMark Decimal() const;
    importer::DayMonthOrder DateOrder() const;

    void accept() override;

  private:
    QComboBox* market_ = nullptr;
    QComboBox* decimal_ = nullptr;
    QComboBox* dateOrder_ = nullptr;
};

}  // namespace velmora::app
