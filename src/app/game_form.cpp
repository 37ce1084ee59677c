/*
 * Links the widgets of the game screen to the rules in game_, in both directions. Clicks, chart
 * presses and the start timer call handlers of game_, which answers through the overrides further
 * down: they change pictures, visibility, the timer and the cursor. The constructor's order
 * matters, since connecting events and loading images both dereference controls that must already
 * exist. Toggle states are not cached here; CheckedToggles reads them afresh when the rules are
 * told of a change.
 */
#include "app/game_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <utility>

#include "app/chart_image.h"
#include "app/help_viewer.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"
#include "platform/encoding.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::ImageButton;
using controls::ImageToggle;

// A button's normal image "C<stem>"; highlighted and pressed both "H<stem>".
void SetButtonImages(ImageButton* button, const QString& stem) {
    button->SetNormalImage(QStringLiteral("C") + stem);
    button->SetHoverImage(QStringLiteral("H") + stem);
    button->SetPressedImage(QStringLiteral("H") + stem);
}

// The same C and H prefixes as for the buttons, but picked by state instead of by the mouse: RSI
// shows CRSI when off and HRSI when on.
void SetToggleImages(ImageToggle* toggle, const QString& stem) {
    toggle->SetUncheckedImage(QStringLiteral("C") + stem);
    toggle->SetCheckedImage(QStringLiteral("H") + stem);
}

// The chart knows the three buttons of a classic mouse; others do nothing.
std::optional<game::MouseButton> ChartButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return game::MouseButton::Left;
        case Qt::RightButton:
            return game::MouseButton::Right;
        case Qt::MiddleButton:
            return game::MouseButton::Middle;
        default:
            // PressChart drops the event on an empty result, so a side button such as Back does
            // not reach the rules.
            return std::nullopt;
    }
}

}  // namespace

// game_ receives *this before any control exists, so its constructor must not call back into the
// window.
GameForm::GameForm(RoundedScreen& menu, HelpViewer& help, std::filesystem::path dataDir)
    : RoundedScreen(QSize(game::kGameScreenWidth, game::kGameScreenHeight)),
      menu_(menu),
      help_(help),
      game_(*this, random_, std::move(dataDir)) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));
    CreateControls();
    ConnectEvents();
    LoadImages();
}

GameForm::~GameForm() = default;

void GameForm::LoadImages() {
    // The black background comes with the shell; the master list, the current
    // row and the chart bitmap with the rules.
    SetButtonImages(resetButton_, QStringLiteral("RESET"));
    SetButtonImages(answerButton_, QStringLiteral("ANSWER"));
    SetButtonImages(exitButton_, QStringLiteral("EXIT"));
    SetButtonImages(csvButton_, QStringLiteral("TOCSV"));
    SetToggleImages(candlesToggle_, QStringLiteral("CANDLE"));
    SetToggleImages(shortAverageToggle_, QStringLiteral("IDOS"));
    SetToggleImages(longAverageToggle_, QStringLiteral("IDOL"));
    SetToggleImages(ichimokuToggle_, QStringLiteral("FSPAN"));
    SetToggleImages(volumeRatioToggle_, QStringLiteral("VR"));
    SetToggleImages(rsiToggle_, QStringLiteral("RSI"));
    SetToggleImages(psychoLineToggle_, QStringLiteral("PSYCHO"));
    SetToggleImages(stochasticsToggle_, QStringLiteral("SK"));
    // These four start on; the other four keep the state they were created with.
    candlesToggle_->SetChecked(true);
    shortAverageToggle_->SetChecked(true);
    longAverageToggle_->SetChecked(true);
    ichimokuToggle_->SetChecked(true);
    coinCounter_->SetDigitPrefix(QStringLiteral("H"));
}

void GameForm::ConnectEvents() {
    // A label and a button share one lambda per action, so both ways in behave alike.
    const auto exit = [this] { game_.Exit(); };
    const auto ok = [this] { game_.AnswerOrNext(); };
    const auto reset = [this] { game_.ResetStakes(); };
    const auto toCsv = [this] { game_.ExportCsv(); };
    const auto redraw = [this] { game_.TogglesChanged(CheckedToggles()); };

    connect(exitLabel_, &ClickLabel::clicked, this, exit);
    connect(exitButton_, &ImageButton::clicked, this, exit);
    connect(answerLabel_, &ClickLabel::clicked, this, ok);
    connect(answerButton_, &ImageButton::clicked, this, ok);
    connect(resetLabel_, &ClickLabel::clicked, this, reset);
    connect(resetButton_, &ImageButton::clicked, this, reset);
    connect(csvLabel_, &ClickLabel::clicked, this, toCsv);
    connect(csvButton_, &ImageButton::clicked, this, toCsv);
    connect(chart_, &controls::ImageControl::pressed, this,
            [this](Qt::MouseButton button, QPoint at) { PressChart(button, at); });
    for (ImageToggle* toggle :
         {candlesToggle_, shortAverageToggle_, longAverageToggle_, ichimokuToggle_,
          volumeRatioToggle_, rsiToggle_, psychoLineToggle_, stochasticsToggle_}) {
        connect(toggle, &ImageToggle::clicked, this, redraw);
    }
    // Only a player's toggle counts, from the mouse or the keyboard.
    for (QCheckBox* box : {ichimokuBox_, volumeRatioBox_, rsiBox_, psychoLineBox_, shortAverageBox_,
                           longAverageBox_, candlesBox_}) {
        // QCheckBox::toggled would also fire on setChecked in code; clicked does not.
        connect(box, &QCheckBox::clicked, this, redraw);
    }
    connect(helpMark_, &ClickLabel::clicked, this, &GameForm::ShowHelp);
    // The answer to StartTimer: the rules ask for the delay there and hear of its end here.
    connect(startTimer_, &QTimer::timeout, this, [this] { game_.StartDelayElapsed(); });
}

void GameForm::OpenForGame() {
    game_.OpenForGame();
}

// The row goes to the rules before shaping is requested, so the view is already chosen when
// AfterShaping calls Activated.
void GameForm::PrepareChartView(int row) {
    game_.OpenForView(row);
    SetNeedsShaping(true);
}

void GameForm::AfterShaping() {
    game_.Activated();
}

void GameForm::closeEvent(QCloseEvent* event) {
    // Exit hides the screen itself; when it fails, the screen stays open.
    event->ignore();
    // The same path as the Exit button. hide() sends no close event, so hiding the screen does not
    // lead back here.
    game_.Exit();
}

void GameForm::PressChart(Qt::MouseButton button, QPoint at) {
    if (const auto chartButton = ChartButton(button)) {
        game_.PressChart(*chartButton, at.x(), at.y());
    }
}

void GameForm::ShowHelp() {
    help_.ShowContents(this);
}

void GameForm::ShowChart(const platform::Bitmap& bitmap) {
    chart_->SetPicture(ChartImage(bitmap));
}

void GameForm::SetCoinCounter(std::int32_t coins) {
    coinCounter_->SetCount(coins);
}

// Any value other than Answer shows the NEXT pictures. Only the pictures change: a click runs
// AnswerOrNext either way, and the rules decide which of the two it means.
void GameForm::SetOkButtonImages(game::OkButtonImages images) {
    SetButtonImages(answerButton_, images == game::OkButtonImages::Answer ? QStringLiteral("ANSWER")
                                                                          : QStringLiteral("NEXT"));
}

// Builds a new snapshot on each call. A further indicator needs its line here as well as its
// toggle and images, or its field keeps the default from IndicatorToggles.
chart::IndicatorToggles GameForm::CheckedToggles() const {
    chart::IndicatorToggles toggles;
    toggles.candles = candlesToggle_->Checked();
    toggles.shortAverage = shortAverageToggle_->Checked();
    toggles.longAverage = longAverageToggle_->Checked();
    toggles.ichimoku = ichimokuToggle_->Checked();
    toggles.psychoLine = psychoLineToggle_->Checked();
    toggles.volumeRatio = volumeRatioToggle_->Checked();
    toggles.rsi = rsiToggle_->Checked();
    toggles.stochastics = stochasticsToggle_->Checked();
    return toggles;
}

// The chart, the toggles and Exit are left alone, so they stay usable when the game's own controls
// are gone.
void GameForm::SetGameControlsVisible(bool visible) {
    answerButton_->setVisible(visible);
    resetButton_->setVisible(visible);
    coinCounter_->setVisible(visible);
}

// start() on a running QTimer restarts it, so a repeated request postpones the timeout instead of
// adding a second one.
void GameForm::StartTimer() {
    startTimer_->start();
}

void GameForm::ShowMenu() {
    menu_.show();
}

void GameForm::ShowEditor() {
    // Null until SetEditScreen is called; without an editor no screen is shown, so set it before a
    // chart view is opened.
    if (editor_ != nullptr) {
        editor_->show();
    }
}

void GameForm::HideScreen() {
    // A hidden screen has nothing to set up.
    startTimer_->stop();
    hide();
}

// The cursor object lives as long as the busy state. Calls do not nest: after two calls with true,
// a single false already empties busy_.
void GameForm::SetBusyCursor(bool busy) {
    if (busy) {
        busy_.emplace();
    } else {
        busy_.reset();
    }
}

// The proposed name arrives in CP932 and is converted first, because QString::fromStdString
// expects UTF-8. The call returns once the dialog is closed; a cancelled dialog gives an empty
// string, which becomes nullopt.
std::optional<std::filesystem::path> GameForm::AskCsvFileName(const std::string& proposedName) {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QString(), QString::fromStdString(platform::Cp932ToUtf8(proposedName)),
        QStringLiteral("CSV(*.CSV);;すべて(*.*)"));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace velmora::app
