#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/forms/busy_cursor.h"
#include "app/forms/game_form_port.h"
#include "app/forms/indicator_bar.h"
#include "app/shell/window_shell.h"
#include "game/question_random.h"
#include "history/background_answer_log.h"
#include "screens/game_screen.h"
#include "screens/game_window.h"

class QCloseEvent;
class QLabel;
class QTimer;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class ImageButton;
class DigitCounter;
}  // namespace velmora::controls

namespace velmora::app {

class GameSummary;
class HelpViewer;
class Navigator;

// The game screen: the chart, the indicator toggles, Answer/Next, Reset, CSV,
// Exit, the coin counter and "？". The rules live in screens::GameScreen; this
// form owns the widgets, forwards their events to its handlers and shows what
// the rules tell it. The menu opens it for a game, the stock list editor for a
// chart view of one stock.
class GameForm final : public WindowShell, public GameFormPort, private screens::GameWindow {
    Q_OBJECT

  public:
    // A hidden screen that plays on the data in dataDir and returns to menu
    // when a game is left.
    GameForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir);
    ~GameForm() override;

    // Where a chart view returns to the stock list editor.
    void SetNavigator(Navigator& navigator) { navigator_ = &navigator; }

    WindowShell& Shell() override { return *this; }
    void OpenForGame() override;
    // Opens the screen on the chart of row and marks it for shaping.
    void PrepareChartView(int row);

    // The rules' state, for reading.
    const screens::GameScreen& Game() const { return game_; }
    // Marks and answers of this session are not saved.
    void KeepNothing() { game_.KeepNothing(); }

  protected:
    void Retranslate() override;
    // Runs Activated of the rules: waiting page, game-only controls, timer.
    void AfterShaping() override;
    // The Game Over summary grows with the screen.
    void ScaleChanged(double scale) override;
    // Closing through the window system is the player's Exit.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ConnectEvents();
    void BindKeyTable();
    void LoadImages();

    // Keys 1 to 8: the toggles in the order they stand.
    // Return: Answer/Next where that button does anything.
    void AnswerKey();
    // The indicators as the toggles show them.
    market::IndicatorToggles CheckedToggles() const;
    void ShowHelp();

    // What the rules ask of the window.
    void ShowChart(const draw::Bitmap& bitmap) override;
    void SetCoinCounter(std::int32_t coins) override;
    void ShowAnswerAction(screens::AnswerAction action) override;
    void SetGameControlsVisible(bool visible) override;
    void DeferStart() override;
    void ShowMenu() override;
    void ShowEditor() override;
    void HideScreen() override;
    void ShowBusy(bool busy) override;
    std::optional<game::CsvTarget> AskCsvFileName(const std::string& proposedName) override;
    master::SaveFailureChoice AskAfterFailedSave(const std::string& message) override;
    void ShowMessage(const std::string& message) override;
    void ShowAnswerResult(std::int32_t staked, std::int32_t payout) override;
    void ClearAnswerResult() override;
    void ShowGameSummary(const screens::GameTally& tally) override;

    WindowShell& menu_;
    Navigator* navigator_ = nullptr;
    HelpViewer& help_;
    game::ClockSeededRandom random_;
    history::BackgroundAnswerLog answerLog_;
    screens::GameScreen game_;
    std::optional<BusyCursor> busy_;
    // The last answer's result, to say again in another language.
    std::int32_t lastStaked_ = 0;
    std::int32_t lastPayout_ = 0;

    // Controls, in creation order, which is also their stacking order; owned
    // by the screen as their parent.
    controls::ImageControl* chart_ = nullptr;
    controls::ImageButton* resetButton_ = nullptr;
    controls::ImageButton* answerButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
    controls::ImageButton* csvButton_ = nullptr;
    std::optional<IndicatorBar> indicators_;
    controls::DigitCounter* coinCounter_ = nullptr;
    controls::ClickLabel* helpMark_ = nullptr;
    // The line under the chart: an answer's result, or the game's summary.
    QLabel* resultLine_ = nullptr;
    // On the Game Over page, under its banner, once the game is over.
    GameSummary* summary_ = nullptr;
    QTimer* startTimer_ = nullptr;
};

}  // namespace velmora::app
