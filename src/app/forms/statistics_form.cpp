/*
 * Builds the statistics window and passes what the player does to screen_, which answers through
 * the StatisticsWindow methods this form overrides. The filter controls are read together by
 * CurrentFilter and handed over through FilterChanged; figures, stock choices and notices come
 * back through ShowStatistics, SetStockChoices and ShowNotice. CreateControls makes the widgets
 * without most of their words and Retranslate fills those in, so it has to run first. The menu's
 * opening of the screen arrives through AfterShaping, and leaving goes through screen_.Exit
 * whether by button, Esc or the window's close.
 */
#include "app/forms/statistics_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <utility>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/forms/statistics_plots.h"
#include "app/forms/theme_dashboard.h"
#include "app/shell/screen_fonts.h"
#include "app/shell/screen_style.h"
#include "controls/click_label.h"
#include "controls/image_button.h"

namespace velmora::app {
namespace {

using controls::ImageButton;

// Button sizes and field width at 100%; ScaleChanged derives the sizes in use from these.
constexpr QSize kCsvButtonSize(104, 28);
constexpr QSize kJsonButtonSize(110, 28);
constexpr QSize kImportButtonSize(62, 29);
constexpr QSize kExitButtonSize(68, 44);
constexpr int kFieldWidth = 160;

QLabel* TextLabel(QWidget* parent, const char* name, int pixelHeight) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ScreenFont(pixelHeight));
    label->setStyleSheet(look::LabelStyle(look::kText));
    label->setWordWrap(true);
    return label;
}

// The picture names are built from the stem: EXIT gives CEXIT at rest and HEXIT both under the
// pointer and while pressed.
ImageButton* Button(QWidget* parent, const char* name, const QString& stem, QSize size) {
    ImageButton* button = MakeImageButton(parent, name, QRect(QPoint(0, 0), size));
    button->setFixedSize(size);
    button->SetNormalImage(QStringLiteral("C") + stem);
    button->SetHoverImage(QStringLiteral("H") + stem);
    button->SetPressedImage(QStringLiteral("H") + stem);
    return button;
}

// A field left empty or holding spaces alone means no limit. The text is not checked here for
// being a date.
std::optional<std::string> Text(const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.toStdString();
}

}  // namespace

// dataDir_ is declared before screen_, so it takes its copy before the parameter is moved into
// screen_. Swapping the two members in the header would leave dataDir_ with a moved-from path, and
// the theme dashboard is made from it.
StatisticsForm::StatisticsForm(WindowShell& menu, std::filesystem::path dataDir)
    : WindowShell(kClientSize), menu_(menu), dataDir_(dataDir), screen_(*this, std::move(dataDir)) {
    SetFitsScreen(true);
    setFont(ScreenFont(15));
    CreateControls();
    // Must follow CreateControls, as it writes into the widgets made there. The window is still
    // hidden, so this asks for no figures.
    Retranslate();

    const auto filterChanged = [this] { screen_.FilterChanged(CurrentFilter()); };
    // activated comes from the player's choice and not from changes made in code, so refilling the
    // stock list in SetStockChoices does not set off another FilterChanged.
    Bind(mode_, &QComboBox::activated, this, filterChanged);
    Bind(stock_, &QComboBox::activated, this, filterChanged);
    // Comes on Return or when the field loses the focus, so a half-typed date is not applied at
    // each key.
    Bind(from_, &QLineEdit::editingFinished, this, filterChanged);
    Bind(to_, &QLineEdit::editingFinished, this, filterChanged);
    Bind(csvButton_, &ImageButton::clicked, this,
         [this] { screen_.ExportAnswers(history::ExportFormat::Csv); });
    Bind(jsonButton_, &ImageButton::clicked, this,
         [this] { screen_.ExportAnswers(history::ExportFormat::Json); });
    Bind(importButton_, &ImageButton::clicked, this, [this] { screen_.ImportAnswers(); });
    Bind(exitButton_, &ImageButton::clicked, this, [this] { screen_.Exit(); });
    // Esc leaves and F1 helps, as on every screen; Return in a date field
    // applies it.
    BindKeys(this, {{QKeySequence(Qt::Key_Escape), [this] { screen_.Exit(); }},
                    {QKeySequence(Qt::Key_F1), [this] { ShowHelp(); }}});
}

StatisticsForm::~StatisticsForm() = default;

// Makes the widgets first and then arranges them in two parts: a scrolled page with the title,
// filters, verdict and tabs, and a fixed row of buttons below it. The tab order comes last because
// it needs widgets from both.
void StatisticsForm::CreateControls() {
    auto* title = TextLabel(this, "title", 22);
    title_ = title;
    auto* helpMark = HelpMark(this, {0, 0});
    Bind(helpMark, &controls::ClickLabel::clicked, this, [this] { ShowHelp(); });
    auto* heading = new QHBoxLayout();
    heading->addWidget(title, 1);
    heading->addWidget(helpMark);

    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("modeChoice"));
    // The entry for all modes carries no data, which CurrentFilter reads as no mode filter. The
    // other two carry the word that history::ParseMode is given, so the shown texts can be
    // translated freely.
    mode_->addItem(QString());
    mode_->addItem(QString(), QStringLiteral("classic"));
    mode_->addItem(QString(), QStringLiteral("trainer"));
    stock_ = new QComboBox(this);
    stock_->setObjectName(QStringLiteral("stockChoice"));
    from_ = new QLineEdit(this);
    from_->setObjectName(QStringLiteral("fromDateField"));
    to_ = new QLineEdit(this);
    to_->setObjectName(QStringLiteral("toDateField"));
    auto* filters = new QHBoxLayout();
    auto* filterLabel = TextLabel(this, "filterCaption", 15);
    filterLabel_ = filterLabel;
    // The caption stays on one line rather than wrap to make room for the fields beside it.
    filterLabel->setWordWrap(false);
    filters->addWidget(filterLabel);
    for (QWidget* field : std::initializer_list<QWidget*>{mode_, stock_, from_, to_}) {
        field->setFont(ScreenFont(15));
        field->setMinimumWidth(kFieldWidth);
        filters->addWidget(field);
    }
    filters->addStretch(1);

    verdict_ = TextLabel(this, "verdict", 18);
    verdict_->setStyleSheet(look::LabelStyle(look::kGlow));
    note_ = TextLabel(this, "noteLine", 13);
    notice_ = TextLabel(this, "noticeLine", 13);
    notice_->setStyleSheet(look::LabelStyle(look::kCaption));
    notice_->hide();

    plots_ = new StatisticsPlots(this);

    csvButton_ = Button(this, "csvButton", QStringLiteral("SAVECSV"), kCsvButtonSize);
    jsonButton_ = Button(this, "jsonButton", QStringLiteral("SAVEJSON"), kJsonButtonSize);
    exitButton_ = Button(this, "exitButton", QStringLiteral("EXIT"), kExitButtonSize);
    importButton_ = Button(this, "importButton", QStringLiteral("IMPORT"), kImportButtonSize);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(csvButton_);
    buttons->addWidget(jsonButton_);
    buttons->addWidget(importButton_);
    // The notice takes the spare width while it is shown; the stretch after it keeps Exit at the
    // right edge while it is hidden.
    buttons->addWidget(notice_, 1);
    buttons->addStretch(1);
    buttons->addWidget(exitButton_);

    // The screen takes at most the screen's area; what does not fit then scrolls.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("statisticsScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the view, so that the plots grow with the window; without
    // it the page would keep its own size.
    scroller->setWidgetResizable(true);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                       "{ background: transparent; }"));
    auto* content = new QWidget(scroller);
    content->setObjectName(QStringLiteral("statisticsContent"));
    content->setAutoFillBackground(false);
    scroller->setWidget(content);
    ScaleWithScreen(content);
    // The buttons stay under the scrolled page: Exit is always in view.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 10);
    frame->setSpacing(6);
    frame->addWidget(scroller, 1);
    buttons->setContentsMargins(16, 0, 16, 0);
    frame->addLayout(buttons);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(6);
    // The title and filter widgets were made as children of the form. Adding their layouts to the
    // page's layout moves them under the page, so they scroll with it.
    layout->addLayout(heading);
    layout->addLayout(filters);
    layout->addWidget(verdict_);
    layout->addWidget(note_);
    tabs_ = new QTabWidget(content);
    tabs_->setObjectName(QStringLiteral("statisticsTabs"));
    tabs_->addTab(plots_, QString());
    themes_ = new ThemeDashboard(tabs_, dataDir_);
    tabs_->addTab(themes_, QString());
    layout->addWidget(tabs_, 1);
    // Takes the room of the plots while they are hidden.
    layout->addStretch(0);

    // Tab goes down the screen as it reads, and a button it reaches is
    // pressed by Space or Return.
    const std::array<QWidget*, 11> tabOrder{
        mode_,    stock_,     from_,       to_,           tabs_->tabBar(), themes_->PeriodChoice(),
        scroller, csvButton_, jsonButton_, importButton_, exitButton_};
    // Each call links one neighbour to the next, so the eleven widgets need ten calls in this
    // order. A new control has to be put into the array at its place on the screen.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    for (QWidget* button : {csvButton_, jsonButton_, importButton_, exitButton_}) {
        PressedByKeysWhenFocused(button);
    }
}

// Sets the words in the language in use and may run at any time after CreateControls. The entries
// of the two lists are changed in place, which keeps the player's choice.
void StatisticsForm::Retranslate() {
    setWindowTitle(look::WindowTitle(tr("Stats")));
    title_->setText(tr("Stats: do you read charts better than chance?"));
    mode_->setItemText(0, tr("All modes"));
    mode_->setItemText(1, tr("Classic"));
    mode_->setItemText(2, tr("Trainer"));
    // The list is empty until SetStockChoices has filled it, and then entry 0 stands for all
    // stocks.
    if (stock_->count() > 0) {
        stock_->setItemText(0, tr("All stocks"));
    }
    from_->setPlaceholderText(tr("from YYYY-MM-DD"));
    to_->setPlaceholderText(tr("to YYYY-MM-DD"));
    filterLabel_->setText(tr("Answers:"));
    DescribeControl(csvButton_, tr("Save as CSV"), tr("Saves the answers as a CSV file"),
                    QString());
    DescribeControl(jsonButton_, tr("Save as JSON"), tr("Saves the answers as a JSON file"),
                    QString());
    DescribeControl(exitButton_, tr("Exit"), tr("Goes back to the menu"), tr("Esc"));
    DescribeControl(importButton_, tr("Import"),
                    tr("Adds the answers of a JSON export to this history"), QString());
    plots_->Retranslate();
    themes_->Retranslate();
    tabs_->setTabText(0, tr("Plots"));
    tabs_->setTabText(1, tr("Themes"));
    // The figures' labels are made when they are shown: show them again.
    if (isVisible()) {
        screen_.FilterChanged(CurrentFilter());
    }
}

// Reads the four controls afresh at each call and keeps nothing. A part of the filter left unset
// does not limit the answers by that part.
history::HistoryDatabase::Filter StatisticsForm::CurrentFilter() const {
    history::HistoryDatabase::Filter filter;
    const QString mode = mode_->currentData().toString();
    if (!mode.isEmpty()) {
        filter.mode = history::ParseMode(mode.toStdString());
    }
    // Entry 0 is all stocks and an empty list has index -1; neither sets a code. The test goes by
    // position, so the translated text of entry 0 never ends up in the filter.
    if (stock_->currentIndex() > 0) {
        filter.code = stock_->currentText().toStdString();
    }
    filter.fromDate = Text(from_);
    filter.toDate = Text(to_);
    return filter;
}

void StatisticsForm::AfterShaping() {
    screen_.Opened();
}

void StatisticsForm::ShowHelp() {
    // The button and F1 do nothing until SetHelp has been called.
    if (help_ != nullptr) {
        help_->ShowContents(this);
    }
}

void StatisticsForm::ScaleChanged(double scale) {
    // The layout places these, so their sizes at 100% grow here.
    const auto scaled = [scale](int length) {
        return static_cast<int>(std::lround(length * scale));
    };
    // Works from the sizes at 100% and not from the present ones, so repeated changes of scale do
    // not build up. Exit at a scale of 1.5 becomes 102 by 66.
    for (auto [button, size] :
         {std::pair{csvButton_, kCsvButtonSize}, std::pair{jsonButton_, kJsonButtonSize},
          std::pair{importButton_, kImportButtonSize}, std::pair{exitButton_, kExitButtonSize}}) {
        button->setFixedSize(scaled(size.width()), scaled(size.height()));
    }
    for (QWidget* field : std::initializer_list<QWidget*>{mode_, stock_, from_, to_}) {
        field->setMinimumWidth(scaled(kFieldWidth));
    }
    plots_->SetScale(scale);
    themes_->SetScale(scale);
}

void StatisticsForm::closeEvent(QCloseEvent* event) {
    // Exit hides the screen itself.
    event->ignore();
    // The event is refused first, so Qt does not close the window by itself and the same path runs
    // as for the Exit button.
    RunHandler([this] { screen_.Exit(); });
}

// Shows one set of figures: the headline or, when that is empty, the verdict, then the line on
// what was left out, then the plots.
void StatisticsForm::ShowStatistics(const history::Statistics& statistics,
                                    const std::vector<history::RunningPoint>& running) {
    // The score leads; without answers the verdict invites or says why none.
    verdict_->setText(QString::fromStdString(statistics.headline.empty() ? statistics.verdict
                                                                         : statistics.headline));
    // The model behind the figures is in the help; only what was left out is said here.
    note_->setText(QString::fromStdString(statistics.leftOutLine));
    // Hidden when empty, so that the layout gives its room to what follows.
    note_->setVisible(!statistics.leftOutLine.empty());
    // Without answers there is nothing to plot: axes of nothing only puzzle.
    static_cast<void>(running);  // the plots show the score, not the return, over time
    const bool any = statistics.overall.answers > 0;
    plots_->setVisible(any);
    // Without answers the plots are not redrawn; they stay hidden with their former figures until
    // a later call brings some.
    if (any) {
        plots_->Show(statistics);
    }
}

void StatisticsForm::SetStockChoices(const std::vector<std::string>& codes,
                                     const std::optional<std::string>& chosen) {
    // clear also removes the entry for all stocks, so it is put back first: CurrentFilter and
    // Retranslate both count on it being at index 0.
    stock_->clear();
    stock_->addItem(tr("All stocks"));
    for (const std::string& code : codes) {
        stock_->addItem(QString::fromStdString(code));
    }
    // findText gives -1 for a code that is no longer in the list, and the maximum turns that into
    // 0, all stocks. With the codes A and B, a chosen B gives index 2.
    stock_->setCurrentIndex(chosen ? std::max(0, stock_->findText(QString::fromStdString(*chosen)))
                                   : 0);
}

std::optional<std::filesystem::path> StatisticsForm::AskExportFileName(
    history::ExportFormat format, const std::string& proposedName) {
    const QString filter = format == history::ExportFormat::Csv
                               ? tr("CSV (*.csv);;All files (*)")
                               : tr("JSON (*.json);;All files (*)");
    const QString chosen =
        QFileDialog::getSaveFileName(this, QString(), QString::fromStdString(proposedName), filter);
    // The keys are the screen's again, also where no window manager hands
    // them back.
    activateWindow();
    // A cancelled dialog returns an empty name, which the caller receives as no path at all.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // Turns the name into the 8-bit form Qt uses for file names, from which the path is built.
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

// Works as AskExportFileName does, but for a file that exists, and again an empty optional means
// the player cancelled.
std::optional<std::filesystem::path> StatisticsForm::AskImportFileName() {
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Import answers"), QString(),
                                                        tr("JSON (*.json);;All files (*)"));
    activateWindow();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

void StatisticsForm::ShowNotice(const std::string& text) {
    notice_->setText(QString::fromStdString(text));
    // An empty text takes the line away, so the caller clears a notice by passing one.
    notice_->setVisible(!text.empty());
}

void StatisticsForm::ShowMenu() {
    // A form made on its own, without the program's screens, has only its menu.
    if (navigator_ != nullptr) {
        navigator_->ShowReturnOf(ScreenId::Statistics);
    } else {
        menu_.show();
    }
}

void StatisticsForm::HideScreen() {
    hide();
}

}  // namespace velmora::app
