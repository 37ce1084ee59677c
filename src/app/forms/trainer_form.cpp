#include "app/forms/trainer_form.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "app/forms/answer_failure.h"
#include "app/forms/board_events.h"
#include "app/forms/chart_image.h"
#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/shell/screen_fonts.h"
#include "app/startup/language.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "history/statistics.h"

namespace velmora::app {
namespace {

using controls::ImageButton;

// "26.0": coins from tenths.
QString CoinText(trainer::CoinTenths tenths) {
    return QString::number(static_cast<double>(tenths) / trainer::kTenthsPerCoin, 'f', 1);
}

}  // namespace

TrainerForm::TrainerForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir)
    : WindowShell(QSize(543, 548)),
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
    setFont(ScreenFont(15));
    CreateControls();
    ConnectEvents();
    Retranslate();
}

void TrainerForm::Retranslate() {
    setWindowTitle(tr("Velmora Trainer"));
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
    practiceButton_->setText(tr("Practise weak spots"));
    DescribeControl(
        practiceButton_, tr("Practise weak spots"),
        tr("A practice round: seven windows of the themes you read worst, three of the rest"),
        QStringLiteral("P"));
    DescribeControl(codeEdit_, tr("Code"), tr("The code of a round to play again"), QString());
    DescribeControl(codeButton_, tr("Play code"), tr("Plays the round of the typed code"),
                    QString());
    DescribeControl(chart_, tr("Chart"), tr("The blind chart with the betting board at its right"),
                    QString());
    trainer_.LanguageChanged(CurrentChartLabels());
    summaryPanel_->setAccessibleName(tr("Round summary"));
    if (summary_) {
        ShowRoundSummary(*summary_);
    }
}

TrainerForm::~TrainerForm() = default;

void TrainerForm::CreateControls() {
    // The game screen's places for the toggles, the chart and its buttons;
    // the round buttons and the status lines below them.
    indicators_.emplace(this, IndicatorBar::Row::Level,
                        [this] { trainer_.TogglesChanged(CheckedToggles()); });
    indicators_->LoadImages();
    indicators_->Check(market::IndicatorToggles{});

    // The help mark where the game screen has it.
    helpMark_ = HelpMark(this, {504, 4});
    Bind(helpMark_, &controls::ClickLabel::clicked, this, [this] { help_.ShowContents(this); });

    chart_ = new controls::ImageControl(this);
    chart_->setObjectName(QStringLiteral("chartImage"));
    chart_->setGeometry(16, 32, 510, 360);

    resetButton_ = MakeImageButton(this, "resetButton", {184, 400, 75, 25});
    answerButton_ = MakeImageButton(this, "answerButton", {264, 400, 75, 25});
    exitButton_ = MakeImageButton(this, "exitButton", {448, 396, 75, 25});
    roundButton_ = MakeImageButton(this, "roundButton", {16, 440, 82, 30});
    todayButton_ = MakeImageButton(this, "todayButton", {104, 441, 66, 28});
    codeEdit_ = new QLineEdit(this);
    codeEdit_->setObjectName(QStringLiteral("codeField"));
    codeEdit_->setGeometry(184, 443, 120, 24);
    codeEdit_->setMaxLength(16);
    // Only a click or C gives the code field the keys; Tab and a new showing
    // of the screen never do.
    codeEdit_->setFocusPolicy(Qt::ClickFocus);
    codeButton_ = MakeImageButton(this, "codeButton", {312, 441, 70, 28});
    practiceButton_ = new QPushButton(this);
    practiceButton_->setObjectName(QStringLiteral("practiceButton"));
    practiceButton_->setGeometry(388, 441, 138, 28);
    // The screen's dark ground and light text, as the round summary's buttons.
    practiceButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: #1c3644; color: #c4f6ff; border: 1px solid "
                       "#c4f6ff; border-radius: 4px; font-size: 13px; }"));
    SetScreenButtonImages(resetButton_, QStringLiteral("RESET"));
    SetScreenButtonImages(answerButton_, QStringLiteral("NEXT"));
    SetScreenButtonImages(exitButton_, QStringLiteral("EXIT"));
    SetScreenButtonImages(roundButton_, QStringLiteral("ROUND"));
    SetScreenButtonImages(todayButton_, QStringLiteral("TODAY"));
    SetScreenButtonImages(codeButton_, QStringLiteral("CODE"));

    status_ = StatusLine(this, "statusLine", {16, 478, 511, 64});
    CreateRoundSummary();
}

void TrainerForm::CreateRoundSummary() {
    summaryPanel_ = new QFrame(this);
    summaryPanel_->setObjectName(QStringLiteral("roundSummary"));
    summaryPanel_->setGeometry(16, 32, 510, 360);
    // The screen's dark ground with its light text, so it reads as part of it.
    summaryPanel_->setStyleSheet(
        QStringLiteral("QFrame#roundSummary { background: #10202a; border: 1px solid #c4f6ff; } "
                       "QLabel { color: #c4f6ff; background: transparent; }"));
    QFont panelFont = font();
    panelFont.setPixelSize(13);
    summaryPanel_->setFont(panelFont);
    auto* layout = new QVBoxLayout(summaryPanel_);
    summaryTitle_ = new QLabel(summaryPanel_);
    summaryTable_ = new QTableWidget(0, 4, summaryPanel_);
    summaryTable_->setObjectName(QStringLiteral("roundTable"));
    summaryTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summaryTable_->verticalHeader()->hide();
    summaryTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    summaryVerdict_ = new QLabel(summaryPanel_);
    summaryVerdict_->setObjectName(QStringLiteral("roundVerdict"));
    summaryVerdict_->setWordWrap(true);
    statisticsButton_ = new QPushButton(summaryPanel_);
    statisticsButton_->setObjectName(QStringLiteral("statisticsButton"));
    replayButton_ = new QPushButton(summaryPanel_);
    replayButton_->setObjectName(QStringLiteral("replayButton"));
    reviewButton_ = new QPushButton(summaryPanel_);
    reviewButton_->setObjectName(QStringLiteral("reviewButton"));
    summaryPracticeButton_ = new QPushButton(summaryPanel_);
    summaryPracticeButton_->setObjectName(QStringLiteral("summaryPracticeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(statisticsButton_);
    buttons->addWidget(replayButton_);
    buttons->addWidget(reviewButton_);
    buttons->addWidget(summaryPracticeButton_);
    layout->addWidget(summaryTitle_);
    layout->addWidget(summaryTable_, 1);
    layout->addWidget(summaryVerdict_);
    layout->addLayout(buttons);
    summaryPanel_->hide();
    Bind(statisticsButton_, &QPushButton::clicked, this, [this] { OpenStatistics(); });
    Bind(reviewButton_, &QPushButton::clicked, this, [this] { trainer_.StartReview(); });
    Bind(summaryPracticeButton_, &QPushButton::clicked, this,
         [this] { trainer_.StartPracticeRound(); });
    Bind(replayButton_, &QPushButton::clicked, this, [this] {
        const std::string code = summary_ ? summary_->code : std::string();
        trainer_.StartCodeRound(code);
    });
}

void TrainerForm::ShowRoundSummary(const screens::RoundSummary& summary) {
    summary_ = summary;
    summaryTitle_->setText(trainer_.practice()
                               ? tr("The practice round is over (kept apart from rated rounds).")
                               : tr("Round %1 is over.").arg(QString::fromStdString(summary.code)));
    summaryTable_->setHorizontalHeaderLabels(
        {tr("Question"), tr("Staked"), tr("Paid"), tr("Move")});
    summaryTable_->setRowCount(static_cast<int>(summary.questions.size()));
    int row = 0;
    for (const screens::QuestionResult& q : summary.questions) {
        const QString cells[] = {QString::number(row + 1), QString::number(q.staked),
                                 CoinText(q.payout),
                                 (q.movePercent > 0 ? QStringLiteral("+") : QString()) +
                                     QString::number(q.movePercent, 'f', 1) + QStringLiteral("%")};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            summaryTable_->setItem(row, column, item);
        }
        ++row;
    }
    const history::ReturnFigures& f = summary.figures;
    if (f.returnPerCoin && f.band) {
        summaryVerdict_->setText(
            tr("This round returned %1 per coin staked; chance alone stays between %2 and %3 "
               "in 95 rounds of 100.")
                .arg(QString::fromStdString(history::FixedTwo(*f.returnPerCoin)),
                     QString::fromStdString(history::FixedTwo(f.band->low)),
                     QString::fromStdString(history::FixedTwo(f.band->high))));
    } else {
        summaryVerdict_->setText(tr("Nothing was staked this round."));
    }
    statisticsButton_->setText(tr("Statistics"));
    replayButton_->setText(tr("Play this round again"));
    replayButton_->setVisible(!trainer_.practice());
    reviewButton_->setText(tr("Review misses (%1)").arg(trainer_.missCount()));
    reviewButton_->setEnabled(trainer_.missCount() > 0);
    summaryPracticeButton_->setText(tr("Practise weak spots"));
    summaryPanel_->show();
    summaryPanel_->raise();
}

void TrainerForm::HideRoundSummary() {
    summary_.reset();
    summaryPanel_->hide();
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
    const auto playCode = [this] {
        TakeKeysBack();
        LeaveRoundThen([this] { trainer_.StartCodeRound(codeEdit_->text().toStdString()); });
    };
    Bind(codeButton_, &ImageButton::clicked, this, playCode);
    const auto practise = [this] { LeaveRoundThen([this] { trainer_.StartPracticeRound(); }); };
    Bind(practiceButton_, &QPushButton::clicked, this, practise);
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

void TrainerForm::LeaveRoundThen(std::function<void()> action) {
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
        QMessageBox::Question, tr("Velmora Trainer"),
        tr("Leave this round? The questions answered so far stay kept; the rest of the round "
           "is dropped."),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("leaveRoundQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(tr("Leave"));
    box->button(QMessageBox::No)->setText(tr("Stay"));
    box->setAttribute(Qt::WA_DeleteOnClose);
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

void TrainerForm::ShowChart(const platform::Bitmap& bitmap) {
    chart_->SetPicture(ChartImage(bitmap));
}

void TrainerForm::ShowStatus(const std::string& text) {
    status_->setText(QString::fromStdString(text));
}

void TrainerForm::SetAnswerButton(screens::AnswerButton button) {
    switch (button) {
        case screens::AnswerButton::Answer:
            SetScreenButtonImages(answerButton_, QStringLiteral("ANSWER"));
            return;
        case screens::AnswerButton::Next:
            SetScreenButtonImages(answerButton_, QStringLiteral("NEXT"));
            return;
        case screens::AnswerButton::NewRound:
            SetScreenButtonImages(answerButton_, QStringLiteral("ROUND"));
            return;
    }
}

void TrainerForm::ShowMessage(const std::string& text) {
    // Window-modal and not waited for: the rules have finished their step.
    auto* box = new QMessageBox(QMessageBox::Information, tr("Velmora Trainer"),
                                QString::fromStdString(text), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("trainerMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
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
