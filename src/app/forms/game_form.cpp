/*
 * Connects the game's rules in game_ to the window, which serves both the game and the chart view
 * of a stock. Buttons, keys and board events call game_, and game_ calls back to show the chart,
 * the coins, the result or the summary. OpenForGame or PrepareChartView chooses the use, and
 * AfterShaping then activates the rules. When the screen is left, the navigator, if there is one,
 * decides what is shown next.
 */
#include "app/forms/game_form.h"
#include "app/forms/form_controls.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/forms/answer_failure.h"
#include "app/forms/board_events.h"
#include "app/forms/chart_image.h"
#include "app/forms/form_events.h"
#include "app/forms/game_summary.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/forms/save_failure_box.h"
#include "app/shell/screen_fonts.h"
#include "app/startup/language.h"
#include "app/startup/navigator.h"
#include "app/startup/program_settings.h"
#include "chart/banners.h"
#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "platform/encoding.h"
#include "screens/answer_key.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::ImageButton;

// The chart knows the three buttons of a classic mouse; others do nothing.
}  // namespace

// Members are set up in the order of their declaration, so answerLog_ has to be declared before
// game_, which moves dataDir away. The log is handed to the rules before any event is bound, and
// the controls are made before the steps that use them.
GameForm::GameForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir)
    : WindowShell(QSize(chart::kGameScreenWidth, chart::kGameScreenHeight)),
      menu_(menu),
      help_(help),
      answerLog_(dataDir, TellLostAnswer(this)),
      game_(*this, random_, std::move(dataDir)) {
    answerLog_.TellWhenWaiting(TellWaitingAnswer(this));
    game_.SetAnswerLog(answerLog_);
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));
    CreateControls();
    ConnectEvents();
    BindKeyTable();
    indicators_->BindKeys(this);
    LoadImages();
    Retranslate();
}

GameForm::~GameForm() = default;

void GameForm::LoadImages() {
    // The black background comes with the shell; the master list, the current
    // row and the chart bitmap with the rules.
    SetScreenButtonImages(resetButton_, QStringLiteral("RESET"));
    SetScreenButtonImages(answerButton_, QStringLiteral("ANSWER"));
    SetScreenButtonImages(exitButton_, QStringLiteral("EXIT"));
    SetScreenButtonImages(csvButton_, QStringLiteral("TOCSV"));
    indicators_->LoadImages();
    // The toggles as the player left them last time.
    const market::IndicatorToggles toggles = ProgramSettings().Toggles();
    // The boxes are checked before the rules are told, so CheckedToggles already agrees if they
    // ask during TogglesChanged. A set equal to the default is not reported.
    indicators_->Check(toggles);
    if (toggles != market::IndicatorToggles{}) {
        game_.TogglesChanged(toggles);
    }
    coinCounter_->SetDigitPrefix(QStringLiteral("H"));
}

void GameForm::ConnectEvents() {
    // Named because two controls can share one: the exit button and the summary's menu button both
    // leave through the same call.
    const auto exit = [this] { game_.Exit(); };
    const auto ok = [this] { game_.AnswerOrNext(); };
    const auto reset = [this] { game_.ResetStakes(); };
    const auto toCsv = [this] { game_.ExportCsv(); };

    Bind(exitButton_, &ImageButton::clicked, this, exit);
    Bind(answerButton_, &ImageButton::clicked, this, ok);
    Bind(resetButton_, &ImageButton::clicked, this, reset);
    Bind(csvButton_, &ImageButton::clicked, this, toCsv);
    // The chart's presses, the board's keys and its keyboard focus.
    BindBoard(this, chart_, game_, [this] { return game_.boardShape(); });
    Bind(helpMark_, &ClickLabel::clicked, this, [this] { ShowHelp(); });
    Bind(summary_, &GameSummary::MenuChosen, this, exit);
    Bind(startTimer_, &QTimer::timeout, this, [this] { game_.StartDelayElapsed(); });
}

void GameForm::BindKeyTable() {
    // Return goes through AnswerKey, which checks the phase first; the other keys call their
    // action directly. The board's keys come from BindBoard and the indicators' from their own
    // BindKeys, so a new key must not clash with those.
    BindKeys(this, {
                       {QKeySequence(Qt::Key_Return), [this] { AnswerKey(); }},
                       {QKeySequence(Qt::Key_Enter), [this] { AnswerKey(); }},
                       {QKeySequence(Qt::Key_R), [this] { game_.ResetStakes(); }},
                       {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { game_.ExportCsv(); }},
                       {QKeySequence(Qt::Key_F1), [this] { ShowHelp(); }},
                       {QKeySequence(Qt::Key_Escape), [this] { game_.Exit(); }},
                   });
}

void GameForm::Retranslate() {
    // The chart carries words of its own, so the rules are given the new labels too.
    game_.LabelsChanged(CurrentChartLabels());
    DescribeControl(answerButton_, tr("Answer"),
                    tr("Shows the answer, then asks the next question"), tr("Return"));
    DescribeControl(resetButton_, tr("Reset"), tr("Takes every stake back"), QStringLiteral("R"));
    DescribeControl(exitButton_, tr("Exit"), tr("Saves the marks and goes back"), tr("Esc"));
    DescribeControl(csvButton_, QStringLiteral("CSV"), tr("Saves the shown weeks as a CSV file"),
                    QStringLiteral("Ctrl+S"));
    DescribeControl(chart_, tr("Chart"),
                    tr("The weekly chart with the betting board at its right; arrow keys move "
                       "on the board, Space stakes a coin, Backspace takes one back"),
                    QString());
    DescribeControl(coinCounter_, tr("Coins"), tr("The coins in hand"), QString());
    resultLine_->setAccessibleName(tr("Result"));
    DescribeControl(helpMark_, tr("Help"), tr("Opens the help page"), QStringLiteral("F1"));
    summary_->Retranslate();
    indicators_->Retranslate();
    // The line's words follow the language; what it says stays.
    if (game_.phase() == screens::Phase::Answer) {
        ShowAnswerResult(lastStaked_, lastPayout_);
    }
}

void GameForm::AnswerKey() {
    // A hidden button can't be clicked, but its key still arrives, so the phase decides here
    // whether Return may act.
    if (screens::AnswerButtonWorks(game_.phase())) {
        game_.AnswerOrNext();
    }
}

void GameForm::OpenForGame() {
    game_.OpenForGame();
}

void GameForm::PrepareChartView(int row) {
    // The row is handed over before shaping is asked for, so the rules have it when AfterShaping
    // activates them.
    game_.OpenForView(row);
    SetNeedsShaping(true);
}

void GameForm::AfterShaping() {
    // The shell calls this directly and not through Bind, so the guard against errors is put here.
    RunHandler([this] { game_.Activated(); });
}

void GameForm::closeEvent(QCloseEvent* event) {
    // Exit hides the screen itself; when it fails, the screen stays open.
    event->ignore();
    RunHandler([this] { game_.Exit(); });
}

void GameForm::ShowHelp() {
    help_.ShowContents(this);
}

void GameForm::ShowChart(const draw::Bitmap& bitmap) {
    // ChartImage makes a copy, so the rules may redraw or drop their bitmap after this call.
    chart_->SetPicture(ChartImage(bitmap));
}

void GameForm::SetCoinCounter(std::int32_t coins) {
    coinCounter_->SetCount(coins);
}

// One button serves both steps. It changes its pictures, CANSWER and HANSWER to CNEXT and HNEXT,
// and also the name a screen reader speaks.
void GameForm::ShowAnswerAction(screens::AnswerAction action) {
    const bool answer = action == screens::AnswerAction::Answer;
    SetScreenButtonImages(answerButton_,
                          answer ? QStringLiteral("ANSWER") : QStringLiteral("NEXT"));
    answerButton_->setAccessibleName(answer ? tr("Answer") : tr("Next"));
}

market::IndicatorToggles GameForm::CheckedToggles() const {
    return indicators_->Checked();
}

void GameForm::SetGameControlsVisible(bool visible) {
    answerButton_->setVisible(visible);
    resetButton_->setVisible(visible);
    coinCounter_->setVisible(visible);
    // From here on the steps don't depend on visible: they undo what ShowGameSummary and the last
    // answer left behind, so a screen opened again starts without banner or result and with
    // working toggles.
    summary_->hide();
    indicators_->SetEnabled(true);
    resultLine_->clear();
}

void GameForm::ShowAnswerResult(std::int32_t staked, std::int32_t payout) {
    // Kept so that Retranslate can write the same result in another language.
    lastStaked_ = staked;
    lastPayout_ = payout;
    // Tested first, as no stake is neither won nor lost. With 5 staked, a payout of 12 reads "Won
    // 12 on 5 staked." and a payout of 0 reads "Lost the 5 staked."
    if (staked == 0) {
        resultLine_->setText(tr("Nothing staked."));
    } else if (payout > 0) {
        // The first arg fills %1 and the second %2 wherever a translation puts them, so the calls
        // keep this order.
        resultLine_->setText(tr("Won %1 on %2 staked.").arg(payout).arg(staked));
    } else {
        resultLine_->setText(tr("Lost the %1 staked.").arg(staked));
    }
}

void GameForm::ClearAnswerResult() {
    resultLine_->clear();
}

void GameForm::ShowGameSummary(const screens::GameTally& tally) {
    resultLine_->clear();
    answerButton_->hide();
    resetButton_->hide();
    // The banner stays until the screen is left: the toggles redraw nothing
    // now, so they say so.
    indicators_->SetEnabled(false);
    summary_->Show(tally);
    // If the answer button had the focus, hiding it sends the focus on to some other control; the
    // menu button is therefore given it outright, once the summary is up.
    summary_->MenuButton()->setFocus(Qt::OtherFocusReason);
}

void GameForm::ScaleChanged(double scale) {
    summary_->SetScale(scale);
}

void GameForm::DeferStart() {
    // The timeout calls the rules' StartDelayElapsed, unless HideScreen stops the timer before
    // then.
    startTimer_->start();
}

void GameForm::ShowMenu() {
    // A form made on its own, without the program's screens, has only its menu.
    if (navigator_ != nullptr) {
        navigator_->ShowReturnOf(ScreenId::Game);
    } else {
        menu_.show();
    }
}

void GameForm::ShowEditor() {
    if (navigator_ != nullptr) {
        // Names the chart view, where ShowMenu names the game: the same form stands for two
        // screens, and the navigator has to know which one is being left. Without a navigator
        // nothing happens.
        navigator_->ShowReturnOf(ScreenId::ChartView);
    }
}

void GameForm::HideScreen() {
    // A hidden screen has nothing to set up.
    startTimer_->stop();
    hide();
}

void GameForm::ShowBusy(bool busy) {
    if (busy) {
        // With a cursor already held, emplace ends the old one before making the new, so Qt's
        // stack never holds two from here and one false is enough.
        busy_.emplace();
    } else {
        busy_.reset();
    }
}

std::optional<game::CsvTarget> GameForm::AskCsvFileName(const std::string& proposedName) {
    // The default first: the format other programs read.
    QStringList filters = tr("CSV (*.CSV);;All files (*)").split(QStringLiteral(";;"));
    const QString utf8Filter = tr("CSV, UTF-8 with English headers (*.CSV)");
    filters.insert(1, utf8Filter);
    QString selected;
    // The proposed name comes in code page 932 and is converted before Qt shows it. selected
    // receives the text of the filter in use when the dialog is accepted.
    const QString chosen = QFileDialog::getSaveFileName(
        this, QString(), QString::fromStdString(platform::Cp932ToUtf8(proposedName)),
        filters.join(QStringLiteral(";;")), &selected);
    // An empty name means the player cancelled, which the rules see as no target.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // The format is told by comparing the filter's text, so a translation must keep the two CSV
    // entries different. Any other filter, "All files" included, gives Japanese Shift-JIS.
    return game::CsvTarget{std::filesystem::path(QFile::encodeName(chosen).toStdString()),
                           selected == utf8Filter ? game::CsvFlavour::EnglishUtf8
                                                  : game::CsvFlavour::JapaneseShiftJis};
}

master::SaveFailureChoice GameForm::AskAfterFailedSave(const std::string& message) {
    return app::AskAfterFailedSave(this, message);
}

void GameForm::ShowMessage(const std::string& message) {
    ShowMessageBox(this, message);
}

}  // namespace velmora::app
