#include "app/forms/trainer_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/forms/answer_failure.h"
#include "app/forms/board_events.h"
#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/forms/notice.h"
#include "app/forms/trainer_chart_view.h"
#include "app/shell/screen_fonts.h"
#include "app/shell/screen_style.h"
#include "app/startup/language.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "history/statistics.h"

namespace velmora::app {
namespace {

using controls::ImageButton;

// "26.0": coins from tenths; "+16.0" and "−4.0" with a sign.
QString CoinText(trainer::CoinTenths tenths, bool sign = false) {
    const double coins = static_cast<double>(tenths) / trainer::kTenthsPerCoin;
    QString text = QLocale().toString(std::abs(coins), 'f', 1);
    if (sign && tenths > 0) {
        text.prepend(QLatin1Char('+'));
    } else if (tenths < 0) {
        text.prepend(sign ? QChar(0x2212) : QLatin1Char('-'));
    }
    return text;
}

// "+3.5" and "−2": a change with its sign, a real minus.
QString SignedText(double value, int decimals) {
    QString text = QLocale().toString(std::abs(value), 'f', decimals);
    if (std::abs(value) >= 0.5 * std::pow(10.0, -decimals)) {
        text.prepend(value > 0 ? QChar(QLatin1Char('+')) : QChar(0x2212));
    }
    return text;
}

QString PercentText(double percent, int decimals) {
    return SignedText(percent, decimals) + QStringLiteral("%");
}

// An image control sized to its picture at scale, as a layout needs it.
void FixToPicture(controls::ImageControl* control, double scale) {
    const QImage& picture = control->Picture();
    if (picture.isNull()) {
        return;
    }
    control->setFixedSize(static_cast<int>(std::lround(picture.width() * scale)),
                          static_cast<int>(std::lround(picture.height() * scale)));
}

// The chart's base font at 100%, in layout pixels.
constexpr int kChartFontSize = 14;

// A font of the type scale at the screen's scale.
QFont TypeFont(int layoutSize, double scale, bool bold = false) {
    return look::Font(std::max(1, static_cast<int>(std::lround(layoutSize * scale))), bold);
}

}  // namespace

TrainerForm::TrainerForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir)
    // The smallest size at 100%: the board's cells and the round's summary
    // still hold their text; the first size suits the screen.
    : WindowShell(QSize(860, 700), Frame::Normal),
      menu_(menu),
      help_(help),
      answerLog_(dataDir, TellLostAnswer(this)),
      poolBuilds_([this](std::function<void()> task) {
          // Queued to the screen's thread, guarded as every handler is; dropped
          // if the screen is gone by then.
          QMetaObject::invokeMethod(
              this, [task = std::move(task)] { RunHandler(task); }, Qt::QueuedConnection);
      }),
      trainer_(*this, clock_, std::move(dataDir)) {
    answerLog_.TellWhenWaiting(TellWaitingAnswer(this));
    trainer_.SetAnswerLog(answerLog_);
    trainer_.SetPoolBuildRunner(poolBuilds_);
    // Fixed: the title must not name a stock before the answer.
    setFont(ScreenFont(14));
    // Laid out for the size it is given: it never limits the zoom.
    SetFitsScreen(true);
    CreateControls();
    ConnectEvents();
    Retranslate();
    ScaleChanged(Scale());
}

void TrainerForm::Retranslate() {
    setWindowTitle(look::WindowTitle(tr("Trainer")));
    codeEdit_->setPlaceholderText(tr("code"));
    indicators_->Retranslate();
    DescribeControl(resetButton_, tr("Reset"), tr("Takes every stake back"), QStringLiteral("R"));
    DescribeControl(answerButton_, tr("Answer"), tr("Shows the answer, then the next question"),
                    tr("Return"));
    DescribeControl(exitButton_, tr("Exit"), tr("Goes back to the menu"), tr("Esc"));
    DescribeControl(roundButton_, tr("New round"), tr("Starts a round of ten new questions"),
                    QStringLiteral("N"));
    DescribeControl(todayButton_, tr("Today"), tr("Plays today's round, the same for everyone"),
                    QString());
    DescribeControl(helpMark_, tr("Help"), tr("Opens the help page"), QStringLiteral("F1"));
    DescribeControl(
        practiceButton_, tr("Practise weak spots"),
        tr("A practice round: seven windows of the themes you read worst, three of the rest"),
        QStringLiteral("P"));
    DescribeControl(codeEdit_, tr("Code"), tr("The code of a round to play again"), QString());
    DescribeControl(codeButton_, tr("Play code"), tr("Plays the round of the typed code"),
                    QString());
    DescribeControl(copyButton_, tr("Copy code"),
                    tr("Puts this round's code on the clipboard, to share it"), tr("Ctrl+C"));
    DescribeControl(chart_, tr("Chart"), tr("The blind chart with the betting board at its right"),
                    QString());
    trainer_.LanguageChanged(CurrentChartLabels());
    summaryPanel_->setAccessibleName(tr("Round summary"));
    if (summary_) {
        ShowRoundSummary(*summary_);
    }
}

TrainerForm::~TrainerForm() = default;

void TrainerForm::ScaleChanged(double scale) {
    for (auto* control : findChildren<controls::ImageControl*>()) {
        FixToPicture(control, scale);
    }
    // Styled widgets keep the font they had; they take the zoomed one here.
    // The chart's own type is the one its board's cells are measured in.
    chart_->SetChartFont(TypeFont(kChartFontSize, scale));
    const QFont body = TypeFont(look::kBodySize, scale);
    for (QWidget* styled : {static_cast<QWidget*>(status_), static_cast<QWidget*>(summaryPanel_)}) {
        styled->setFont(body);
        for (auto* child : styled->findChildren<QWidget*>()) {
            child->setFont(body);
        }
    }
    summaryTitle_->setFont(TypeFont(look::kHeadingSize, scale, true));
    // The help mark keeps the size it has on every screen, zoomed.
    QFont mark = helpMark_->font();
    mark.setPixelSize(std::max(1, static_cast<int>(std::lround(kHelpMarkSize * scale))));
    helpMark_->setFont(mark);
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 4);
    if (summary_) {
        ShowRoundSummary(*summary_);  // rows as tall as the new text
    }
}

void TrainerForm::CreateControls() {
    // The toggles along the top, the chart filling the window, its buttons,
    // the round's buttons and the status lines below, all in layouts that
    // follow the window's size.
    indicators_.emplace(this, IndicatorBar::Row::Level,
                        [this] { trainer_.TogglesChanged(CheckedToggles()); });
    indicators_->LoadImages();
    indicators_->Check(market::IndicatorToggles{});
    helpMark_ = HelpMark(this, {0, 0});
    Bind(helpMark_, &controls::ClickLabel::clicked, this, [this] { help_.ShowContents(this); });
    auto* toggles = new QHBoxLayout;
    toggles->setSpacing(2);
    for (controls::ImageToggle* toggle : indicators_->Toggles()) {
        toggles->addWidget(toggle);
    }
    toggles->addStretch(1);
    toggles->addWidget(helpMark_);

    chartStack_ = new QStackedWidget(this);
    chart_ = new TrainerChartView(chartStack_);
    chart_->setObjectName(QStringLiteral("chartImage"));
    chartStack_->addWidget(chart_);

    resetButton_ = MakeImageButton(this, "resetButton", {0, 0, 75, 25});
    answerButton_ = MakeImageButton(this, "answerButton", {0, 0, 75, 25});
    exitButton_ = MakeImageButton(this, "exitButton", {0, 0, 75, 25});
    roundButton_ = MakeImageButton(this, "roundButton", {0, 0, 82, 30});
    todayButton_ = MakeImageButton(this, "todayButton", {0, 0, 66, 28});
    codeEdit_ = new QLineEdit(this);
    codeEdit_->setObjectName(QStringLiteral("codeField"));
    codeEdit_->setMaxLength(24);
    codeEdit_->setMinimumWidth(150);
    // Only a click or C gives the code field the keys; Tab and a new showing
    // of the screen never do.
    codeEdit_->setFocusPolicy(Qt::ClickFocus);
    codeButton_ = MakeImageButton(this, "codeButton", {0, 0, 70, 28});
    copyButton_ = MakeImageButton(this, "copyCodeButton", {0, 0, 56, 28});
    practiceButton_ = MakeImageButton(this, "practiceButton", {0, 0, 166, 28});
    SetScreenButtonImages(resetButton_, QStringLiteral("RESET"));
    SetScreenButtonImages(answerButton_, QStringLiteral("NEXTQUESTION"));
    SetScreenButtonImages(exitButton_, QStringLiteral("EXIT"));
    SetScreenButtonImages(roundButton_, QStringLiteral("ROUND"));
    SetScreenButtonImages(todayButton_, QStringLiteral("TODAY"));
    SetScreenButtonImages(codeButton_, QStringLiteral("CODE"));
    SetScreenButtonImages(copyButton_, QStringLiteral("COPY"));
    SetScreenButtonImages(practiceButton_, QStringLiteral("PRACTICE"));
    // At a round's end the answer button goes, leaving the one New round
    // button; the row keeps its place.
    QSizePolicy keepsPlace = answerButton_->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    answerButton_->setSizePolicy(keepsPlace);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(roundButton_);
    buttons->addWidget(todayButton_);
    buttons->addSpacing(12);
    buttons->addWidget(codeEdit_);
    buttons->addWidget(codeButton_);
    buttons->addWidget(copyButton_);
    buttons->addSpacing(12);
    buttons->addWidget(practiceButton_);
    buttons->addSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(resetButton_);
    buttons->addWidget(answerButton_);
    buttons->addSpacing(24);
    buttons->addWidget(exitButton_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setStyleSheet(look::LabelStyle(look::kText));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The round's code in it can be selected and copied by mouse.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    layout->addLayout(toggles);
    layout->addWidget(chartStack_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    CreateRoundSummary();

    // Tab goes down the screen as it reads: the toggles, the chart or the
    // round's summary over it, then the button row from left to right.
    const std::array<QWidget*, 14> tabOrder{chart_,
                                            summaryCopy_,
                                            replayButton_,
                                            reviewButton_,
                                            summaryPracticeButton_,
                                            statisticsButton_,
                                            roundButton_,
                                            todayButton_,
                                            codeButton_,
                                            copyButton_,
                                            practiceButton_,
                                            resetButton_,
                                            answerButton_,
                                            exitButton_};
    QWidget* previous = indicators_->Toggles().back();
    for (QWidget* control : tabOrder) {
        setTabOrder(previous, control);
        previous = control;
        if (control != chart_) {
            PressedByKeysWhenFocused(control);
        }
    }
}

void TrainerForm::CreateRoundSummary() {
    summaryPanel_ = new QFrame(chartStack_);
    summaryPanel_->setObjectName(QStringLiteral("roundSummary"));
    // A card of the shared palette, so it reads as part of the screen.
    summaryPanel_->setStyleSheet(
        QStringLiteral(
            "QFrame#roundSummary { background: %1; border: 1px solid %2; } QLabel { %3 } "
            "QTableWidget { color: %4; background: %5; gridline-color: %2; border: 1px solid %2; } "
            "QHeaderView::section { color: %6; background: %1; border: none; "
            "border-right: 1px solid %2; border-bottom: 1px solid %2; padding: 2px 6px; }")
            .arg(look::kPanel.name(), look::kLine.name(), look::LabelStyle(look::kText),
                 look::kText.name(), look::kGround.name(), look::kCaption.name()));
    auto* layout = new QVBoxLayout(summaryPanel_);
    layout->setContentsMargins(16, 12, 16, 12);
    summaryTitle_ = new QLabel(summaryPanel_);
    summaryTitle_->setObjectName(QStringLiteral("roundTitle"));
    summaryTitle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summaryTable_ = new QTableWidget(0, 6, summaryPanel_);
    summaryTable_->setObjectName(QStringLiteral("roundTable"));
    summaryTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summaryTable_->setSelectionMode(QAbstractItemView::NoSelection);
    summaryTable_->setFocusPolicy(Qt::NoFocus);
    summaryTable_->verticalHeader()->hide();
    // All rows show where the window has room; a window kept smaller than
    // its zoomed size scrolls them rather than lay the verdict over them.
    summaryTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    summaryTable_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    summaryTable_->setWordWrap(false);
    summaryTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summaryTable_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    summaryVerdict_ = new QLabel(summaryPanel_);
    summaryVerdict_->setObjectName(QStringLiteral("roundVerdict"));
    summaryVerdict_->setWordWrap(true);
    summaryVerdict_->setStyleSheet(look::LabelStyle(look::kGlow));
    statisticsButton_ = look::MakeButton(summaryPanel_, "statisticsButton");
    replayButton_ = look::MakeButton(summaryPanel_, "replayButton");
    summaryCopy_ = look::MakeButton(summaryPanel_, "summaryCopyButton");
    reviewButton_ = look::MakeButton(summaryPanel_, "reviewButton");
    summaryPracticeButton_ = look::MakeButton(summaryPanel_, "summaryPracticeButton");
    // This round's buttons, then what comes next: two rows, so that their
    // words stay whole in a narrow window.
    auto* roundButtons = new QHBoxLayout;
    roundButtons->addWidget(summaryCopy_);
    roundButtons->addWidget(replayButton_);
    roundButtons->addStretch(1);
    auto* nextButtons = new QHBoxLayout;
    nextButtons->addWidget(reviewButton_);
    nextButtons->addWidget(summaryPracticeButton_);
    nextButtons->addStretch(1);
    nextButtons->addWidget(statisticsButton_);
    layout->addWidget(summaryTitle_);
    layout->addWidget(summaryTable_, 100);
    layout->addWidget(summaryVerdict_);
    layout->addLayout(roundButtons);
    layout->addLayout(nextButtons);
    layout->addStretch(1);
    chartStack_->addWidget(summaryPanel_);
    Bind(statisticsButton_, &QPushButton::clicked, this, [this] { OpenStatistics(); });
    Bind(summaryCopy_, &QPushButton::clicked, this, [this] { CopyCode(); });
    Bind(reviewButton_, &QPushButton::clicked, this, [this] { trainer_.StartReview(); });
    Bind(summaryPracticeButton_, &QPushButton::clicked, this,
         [this] { trainer_.StartPracticeRound(); });
    Bind(replayButton_, &QPushButton::clicked, this, [this] {
        const std::string code = summary_ ? summary_->code : std::string();
        trainer_.StartCodeRound(code);
    });
}

// "+3 to +8 %: 2 ✓": a staked band, its coins, and whether it won.
QString TrainerForm::BandText(const screens::StakedBand& band) const {
    const int decimals = band.highPercent - band.lowPercent >= 2 ? 0 : 1;
    return tr("%1 to %2: %3")
               .arg(SignedText(band.lowPercent, decimals), PercentText(band.highPercent, decimals),
                    QString::number(band.coins)) +
           (band.won ? QStringLiteral(" ✓") : QString());
}

void TrainerForm::ShowRoundSummary(const screens::RoundSummary& summary) {
    summary_ = summary;
    const QString code = QString::fromStdString(summary.code);
    if (trainer_.practice()) {
        summaryTitle_->setText(tr("The practice round is over (kept apart from rated rounds)."));
    } else {
        summaryTitle_->setText(summary.dailyDate.empty()
                                   ? tr("Round %1 is over.").arg(code)
                                   : tr("Today's round (%1), code %2, is over.")
                                         .arg(QString::fromStdString(summary.dailyDate), code));
    }
    summaryTable_->setHorizontalHeaderLabels(
        {tr("#"), tr("Stock"), tr("Bands staked"), tr("Move"), tr("Paid"), tr("Result")});
    summaryTable_->setRowCount(static_cast<int>(summary.questions.size()));
    int row = 0;
    trainer::CoinTenths roundResult = 0;
    std::int64_t roundStaked = 0;
    for (const screens::QuestionResult& q : summary.questions) {
        QStringList bands;
        for (const screens::StakedBand& band : q.bands) {
            bands << BandText(band);
        }
        const trainer::CoinTenths result = q.payout - q.staked * trainer::kTenthsPerCoin;
        roundResult += result;
        roundStaked += q.staked;
        const QString cells[] = {
            QString::number(row + 1),
            QString::fromStdString(q.stock),
            bands.isEmpty() ? tr("nothing staked") : bands.join(QStringLiteral("; ")),
            PercentText(q.movePercent, 1),
            CoinText(q.payout),
            CoinText(result, true)};
        for (int column = 0; column < 6; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment((column == 1 || column == 2 ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            if (column == 5 && result != 0) {
                item->setForeground(result > 0 ? look::kGood : look::kBad);
            }
            summaryTable_->setItem(row, column, item);
        }
        ++row;
    }
    // No taller than its rows, which all show where the window has room.
    summaryTable_->resizeRowsToContents();
    int height = summaryTable_->horizontalHeader()->height() + 2 * summaryTable_->frameWidth();
    for (int r = 0; r < summaryTable_->rowCount(); ++r) {
        height += summaryTable_->rowHeight(r);
    }
    summaryTable_->setMaximumHeight(height);
    summaryTable_->setMinimumHeight(std::min(height, summaryTable_->rowHeight(0) * 3));
    const history::ReturnFigures& f = summary.figures;
    QString verdict = tr("Staked %1 coins, result %2.")
                          .arg(QString::number(roundStaked), CoinText(roundResult, true));
    if (f.returnPerCoin && f.band) {
        verdict +=
            QLatin1Char(' ') +
            tr("This round returned %1 per coin staked; chance alone stays between %2 and %3 "
               "in 95 rounds of 100.")
                .arg(QString::fromStdString(history::FixedTwo(*f.returnPerCoin)),
                     QString::fromStdString(history::FixedTwo(f.band->low)),
                     QString::fromStdString(history::FixedTwo(f.band->high)));
    } else {
        verdict = tr("Nothing was staked this round.");
    }
    summaryVerdict_->setText(verdict);
    summaryCopy_->setText(tr("Copy code %1").arg(code));
    statisticsButton_->setText(tr("Stats"));
    replayButton_->setText(tr("Play this round again"));
    replayButton_->setVisible(!trainer_.practice());
    summaryCopy_->setVisible(!trainer_.practice());
    reviewButton_->setText(tr("Review misses (%1)").arg(trainer_.missCount()));
    reviewButton_->setEnabled(trainer_.missCount() > 0);
    summaryPracticeButton_->setText(tr("Practise weak spots"));
    SwitchChartStack(summaryPanel_);
}

void TrainerForm::HideRoundSummary() {
    summary_.reset();
    SwitchChartStack(chart_);
}

void TrainerForm::SwitchChartStack(QWidget* page) {
    if (chartStack_->currentWidget() == page) {
        return;
    }
    // The focus the old page held would move to the new one's first button,
    // which then takes Return; it goes back to the screen instead, whose
    // Return answers or starts the next round as the status line says.
    const QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus != nullptr && chartStack_->isAncestorOf(focus);
    chartStack_->setCurrentWidget(page);
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool TrainerForm::CopyCode() {
    const std::string& code = summary_ ? summary_->code : trainer_.code();
    if (code.empty()) {
        return false;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(code));
    status_->setText(QString::fromStdString(trainer_.status()) + QLatin1Char('\n') +
                     tr("Code %1 copied.").arg(QString::fromStdString(code)));
    return true;
}

void TrainerForm::OpenStatistics() {
    if (navigator_ != nullptr) {
        // Leaving the round returns to the menu, which opens the statistics.
        trainer_.Exit();
        navigator_->Open(ScreenId::Menu, ScreenId::Statistics);
        return;
    }
    WindowShell* statistics = statisticsScreen_();
    if (statistics == nullptr) {
        return;
    }
    trainer_.Exit();
    menu_.hide();
    statistics->SetNeedsShaping(true);
    statistics->show();
}

void TrainerForm::ConnectEvents() {
    const auto exit = [this] { LeaveRoundThen([this] { trainer_.Exit(); }); };
    const auto newRound = [this] { LeaveRoundThen([this] { trainer_.StartNewRound(); }); };
    Bind(exitButton_, &ImageButton::clicked, this, exit);
    Bind(answerButton_, &ImageButton::clicked, this, [this] { trainer_.AnswerOrNext(); });
    Bind(resetButton_, &ImageButton::clicked, this, [this] { trainer_.ResetStakes(); });
    Bind(roundButton_, &ImageButton::clicked, this, newRound);
    Bind(todayButton_, &ImageButton::clicked, this,
         [this] { LeaveRoundThen([this] { trainer_.StartTodaysRound(); }); });
    const auto playCode = [this] { PlayTypedCode(); };
    Bind(codeButton_, &ImageButton::clicked, this, playCode);
    Bind(copyButton_, &ImageButton::clicked, this, [this] { CopyCode(); });
    const auto practise = [this] { LeaveRoundThen([this] { trainer_.StartPracticeRound(); }); };
    Bind(practiceButton_, &ImageButton::clicked, this, practise);
    // Return goes on: it plays the typed code while the code field has the
    // keyboard, else it answers or moves to the next question.
    const auto goOn = [this, playCode] {
        if (codeEdit_->hasFocus()) {
            playCode();
        } else {
            trainer_.AnswerOrNext();
        }
    };
    BindKeyTable();
    indicators_->BindKeys(this);
    BindKeys(this, {
                       {QKeySequence(Qt::Key_Return), goOn},
                       {QKeySequence(Qt::Key_Enter), goOn},
                       {QKeySequence(Qt::Key_N), newRound},
                       {QKeySequence(Qt::Key_P), practise},
                       {QKeySequence(Qt::Key_Escape), exit},
                       // The code field keeps Ctrl+C for what is selected in it.
                       {QKeySequence::Copy, [this] { CopyCode(); }},
                   });
    // The chart's presses, the board's keys and its keyboard focus, as on
    // the game screen.
    BindBoard(this, chart_, trainer_);
}

void TrainerForm::BindKeyTable() {
    BindKeys(this, {
                       {QKeySequence(Qt::Key_R), [this] { trainer_.ResetStakes(); }},
                       {QKeySequence(Qt::Key_C),
                        [this] { codeEdit_->setFocus(Qt::ShortcutFocusReason); }},
                       {QKeySequence(Qt::Key_F1), [this] { help_.ShowContents(this); }},
                   });
}

void TrainerForm::PlayTypedCode() {
    TakeKeysBack();
    const std::string code = codeEdit_->text().trimmed().toStdString();
    // A code that cannot be played here is refused before the round is left.
    if (const auto refusal = trainer_.RefusedCode(code)) {
        ShowMessage(*refusal);
        return;
    }
    LeaveRoundThen([this, code] { trainer_.StartCodeRound(code); });
}

void TrainerForm::LeaveRoundThen(std::function<void()> action) {
    // A round started by a button's keys is played by the board's keys:
    // the next Space stakes rather than press the button again.
    if (qobject_cast<ImageButton*>(focusWidget()) != nullptr) {
        setFocus(Qt::OtherFocusReason);
    }
    const screens::TrainerPhase phase = trainer_.phase();
    if (phase != screens::TrainerPhase::Question && phase != screens::TrainerPhase::Answer) {
        action();
        return;
    }
    if (confirmLeave_) {
        confirmLeave_(std::move(action));
    } else {
        AskToLeaveRound(std::move(action));
    }
}

void TrainerForm::AskToLeaveRound(std::function<void()> leave) {
    // Window-modal and not waited for: the answer runs leave, or nothing.
    auto* box = new QMessageBox(
        QMessageBox::Question, windowTitle(),
        tr("Leave this round? The questions answered so far stay kept; the rest of the round "
           "is dropped."),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("leaveRoundQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(tr("Leave"));
    box->button(QMessageBox::No)->setText(tr("Stay"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    GiveKeysBackOnClose(box);
    connect(box, &QMessageBox::finished, this, [this, box, leave = std::move(leave)](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes)) {
            RunHandler(leave);
        }
    });
    box->open();
}

void TrainerForm::TakeKeysBack() {
    if (codeEdit_->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void TrainerForm::OpenTrainer() {
    TakeKeysBack();
    trainer_.TogglesChanged(CheckedToggles());
    trainer_.Open();
}

void TrainerForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    RunHandler([this] { LeaveRoundThen([this] { trainer_.Exit(); }); });
}

market::IndicatorToggles TrainerForm::CheckedToggles() const {
    return indicators_->Checked();
}

void TrainerForm::ShowChart(const chart::TrainerScene& scene) {
    chart_->SetScene(scene);
}

void TrainerForm::ShowStatus(const std::string& text) {
    status_->setText(QString::fromStdString(text));
}

void TrainerForm::SetAnswerButton(screens::AnswerButton button) {
    answerButton_->setVisible(button != screens::AnswerButton::NewRound);
    switch (button) {
        case screens::AnswerButton::Answer:
            SetScreenButtonImages(answerButton_, QStringLiteral("ANSWER"));
            return;
        case screens::AnswerButton::Next:
            SetScreenButtonImages(answerButton_, QStringLiteral("NEXTQUESTION"));
            return;
        case screens::AnswerButton::NewRound:
            return;  // the round's New round button stands for it
    }
}

void TrainerForm::ShowMessage(const std::string& text) {
    // Window-modal and not waited for: the rules have finished their step.
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(),
                                QString::fromStdString(text), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("trainerMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    GiveKeysBackOnClose(box);
    box->open();
}

void TrainerForm::ShowBusy(bool busy) {
    // The arrow with the hourglass: busy, and still taking clicks and keys.
    if (busy) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void TrainerForm::ShowMenu() {
    // A form made on its own, without the program's screens, has only its menu.
    if (navigator_ != nullptr) {
        navigator_->ShowReturnOf(ScreenId::Trainer);
    } else {
        menu_.show();
    }
}

void TrainerForm::HideScreen() {
    hide();
}

}  // namespace velmora::app
