/*
 * Turns the problems of an import into questions the player can answer, and asks them in one
 * dialog. QuestionsOf decides whether a file's problems can be settled by answers at all. The
 * dialog then builds a row only for each question that has files waiting, with the earlier answer
 * preselected, and a box left null means that question was not asked. Market, Decimal and
 * DateOrder read the boxes back, and accept stores the answers in the program settings for the
 * next time.
 */
#include "app/forms/import_questions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "app/startup/program_settings.h"

namespace velmora::app {
namespace {

// Files named under a question; the rest are counted.
constexpr int kFilesNamed = 5;

// Seven files give the first five names and then "and 2 more"; five or fewer are all named, as mid
// stops at the end of the list.
QString FileList(const QStringList& files) {
    QStringList shown = files.mid(0, kFilesNamed);
    if (files.size() > kFilesNamed) {
        shown << ImportQuestionDialog::tr("and %n more", nullptr,
                                          static_cast<int>(files.size() - kFilesNamed));
    }
    return shown.join(QStringLiteral(", "));
}

QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Chooses the item whose data is answer, if there is one.
void ChooseData(QComboBox* box, const QString& answer) {
    // findData gives -1 for an empty or unknown answer; the box then stays on its first item.
    const int at = box->findData(answer);
    if (at >= 0) {
        box->setCurrentIndex(at);
    }
}

}  // namespace

// Gives nothing in two cases: the file had no problems, or at least one of them is of a kind no
// answer here can settle. One such problem drops the questions already gathered, so a file with
// both a missing market and another kind of fault is not asked about.
std::optional<FileQuestions> QuestionsOf(const importer::ImportResult& result) {
    if (result.problems.empty()) {
        return std::nullopt;
    }
    FileQuestions questions;
    for (const importer::Problem& p : result.problems) {
        // A problem may carry fewer values than expected; the example is then an empty string
        // instead of a read past the end.
        const auto value = [&p](std::size_t i) {
            return i < p.values.size() ? QString::fromStdString(p.values[i]) : QString();
        };
        switch (p.kind) {
            case importer::ProblemKind::NoMarket:
                questions.market = true;
                break;
            case importer::ProblemKind::DecimalUnknown:
            case importer::ProblemKind::DecimalConflict:
                // Both kinds lead to the same question. If several problems ask it, the example of
                // the last one is kept.
                questions.decimal = true;
                questions.decimalExample = value(0);
                break;
            case importer::ProblemKind::DateOrderUnknown:
                questions.dateOrder = true;
                questions.dateExample = value(0);
                break;
            default:
                return std::nullopt;
        }
    }
    return questions;
}

ImportQuestionDialog::ImportQuestionDialog(const OpenQuestions& questions, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importQuestions"));
    setWindowTitle(tr("Import: a few questions"));
    const ProgramSettings settings;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Note(tr("Some files do not tell everything needed to read them right. "
                              "Choose, and they are read again with your answers; nothing "
                              "is guessed."),
                           this));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // A row is made only when files wait for it. The pointer stays null otherwise, and the readers
    // below and accept rely on that.
    if (!questions.marketFiles.isEmpty()) {
        market_ = new QComboBox(this);
        market_->setObjectName(QStringLiteral("marketChoice"));
        // The listed markets are suggestions; another code can be typed as long as the validator
        // lets it through.
        market_->setEditable(true);
        market_->addItems({QStringLiteral("US"), QStringLiteral("T"), QStringLiteral("L"),
                           QStringLiteral("DE"), QStringLiteral("HK"), QStringLiteral("FX"),
                           QStringLiteral("CRYPTO")});
        // A market becomes part of a file name: letters and digits only.
        market_->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9_-]{1,12}")), market_));
        const QString last = settings.ImportAnswer(QStringLiteral("market"));
        market_->setCurrentText(last.isEmpty() ? QStringLiteral("US") : last);
        form->addRow(Note(tr("%n file(s) name no market (no suffix such as .us or .T): %1", nullptr,
                             static_cast<int>(questions.marketFiles.size()))
                              .arg(FileList(questions.marketFiles)),
                          this));
        form->addRow(tr("&Market of these stocks:"), market_);
    }
    if (!questions.decimalFiles.isEmpty()) {
        decimal_ = new QComboBox(this);
        decimal_->setObjectName(QStringLiteral("decimalChoice"));
        // The second argument is the key that is stored and compared. It stays the same in every
        // language, while the label is translated, so Decimal and accept must go on using the data
        // and not the text.
        decimal_->addItem(tr("Point: 1,234.56"), QStringLiteral("point"));
        decimal_->addItem(tr("Comma: 1.234,56"), QStringLiteral("comma"));
        ChooseData(decimal_, settings.ImportAnswer(QStringLiteral("decimal")));
        // Both texts go into one arg call, which fills the places in a single pass; a percent sign
        // in the example or a file name is not taken for a place to fill.
        form->addRow(Note(tr("In %n file(s) every number reads two ways, such as “%1”: %2", nullptr,
                             static_cast<int>(questions.decimalFiles.size()))
                              .arg(questions.decimalExample, FileList(questions.decimalFiles)),
                          this));
        form->addRow(tr("&Decimal mark:"), decimal_);
    }
    if (!questions.dateFiles.isEmpty()) {
        dateOrder_ = new QComboBox(this);
        dateOrder_->setObjectName(QStringLiteral("dateOrderChoice"));
        dateOrder_->addItem(tr("Day first: 31/01/2024"), QStringLiteral("dmy"));
        dateOrder_->addItem(tr("Month first: 01/31/2024"), QStringLiteral("mdy"));
        // Dates with slashes that never tell mostly come from American sites.
        const QString last = settings.ImportAnswer(QStringLiteral("dateOrder"));
        // An earlier answer wins. Without one, an example such as 03/04/2024 preselects month
        // first, and 03.04.2024 day first; the player can still change it.
        ChooseData(dateOrder_, !last.isEmpty() ? last
                               : questions.dateExample.contains(QLatin1Char('/'))
                                   ? QStringLiteral("mdy")
                                   : QStringLiteral("dmy"));
        form->addRow(Note(tr("In %n file(s) no date shows whether the day or the month comes "
                             "first, such as “%1”: %2",
                             nullptr, static_cast<int>(questions.dateFiles.size()))
                              .arg(questions.dateExample, FileList(questions.dateFiles)),
                          this));
        form->addRow(tr("D&ate order:"), dateOrder_);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* read =
        buttons->addButton(tr("&Import with these answers"), QDialogButtonBox::AcceptRole);
    read->setObjectName(QStringLiteral("answerImportButton"));
    // Return presses this button, so it imports with what the boxes show.
    read->setDefault(true);
    QPushButton* leave =
        buttons->addButton(tr("&Leave these files out"), QDialogButtonBox::RejectRole);
    leave->setObjectName(QStringLiteral("answerLeaveButton"));
    // accept is virtual, so this connection runs the override below with its check and its saving,
    // though it names the base class.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(520);
}

// Trimmed and in capitals, so "us" and "US" count as the same market. Empty when the question was
// not asked or nothing was typed.
std::string ImportQuestionDialog::Market() const {
    return market_ != nullptr ? market_->currentText().trimmed().toUpper().toStdString()
                              : std::string();
}

// Unknown tells the caller that this was not asked. Once asked, any data other than "comma" counts
// as a point.
importer::DecimalMark ImportQuestionDialog::Decimal() const {
    if (decimal_ == nullptr) {
        return importer::DecimalMark::Unknown;
    }
    return decimal_->currentData().toString() == QStringLiteral("comma")
               ? importer::DecimalMark::Comma
               : importer::DecimalMark::Point;
}

// Works as Decimal does: Unknown when not asked, and day first for any data other than "mdy".
importer::DayMonthOrder ImportQuestionDialog::DateOrder() const {
    if (dateOrder_ == nullptr) {
        return importer::DayMonthOrder::Unknown;
    }
    return dateOrder_->currentData().toString() == QStringLiteral("mdy")
               ? importer::DayMonthOrder::MonthFirst
               : importer::DayMonthOrder::DayFirst;
}

void ImportQuestionDialog::accept() {
    // An empty market keeps the dialog open with the cursor in that box. The check stands before
    // any saving, so a refused attempt leaves the stored answers as they were.
    if (market_ != nullptr && Market().empty()) {
        market_->setFocus();
        return;
    }
    ProgramSettings settings;
    // Only questions that were asked are written, so an earlier answer to another one survives.
    // Leaving through reject stores nothing.
    if (market_ != nullptr) {
        settings.SetImportAnswer(QStringLiteral("market"), QString::fromStdString(Market()));
    }
    if (decimal_ != nullptr) {
        settings.SetImportAnswer(QStringLiteral("decimal"), decimal_->currentData().toString());
    }
    if (dateOrder_ != nullptr) {
        settings.SetImportAnswer(QStringLiteral("dateOrder"), dateOrder_->currentData().toString());
    }
    // Closes the dialog with the accepted result, last of all, when the answers are already
    // stored.
    QDialog::accept();
}

}  // namespace velmora::app
