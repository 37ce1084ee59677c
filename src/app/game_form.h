#pragma once

#include <filesystem>
#include <optional>

#include "app/busy_cursor.h"
#include "app/chart_view_port.h"
#include "app/game_screen_port.h"
#include "app/rounded_screen.h"
#include "game/game_screen.h"
#include "game/game_window.h"
#include "game/question_random.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QTimer;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class TImgBtn;
class TImgCHK;
class TImgCNT;
}  // namespace velmora::controls

namespace velmora::app {

class HelpViewer;

// The game screen: the chart, the indicator toggles, Answer/Next, Reset, CSV,
// Exit, the coin counter and "？". The rules live in game::GameScreen; this
// form owns the widgets, forwards their events to its handlers and shows what
// the rules tell it. The menu opens it for a game, the stock list editor for a
// chart view of one stock.
class TGMainFrm final : public RoundedScreen,
                        public GameScreenPort,
                        public ChartViewPort,
                        private game::GameWindow {
    Q_OBJECT

  public:
    // A hidden screen that plays on the data in dataDir and returns to menu
    // when a game is left.
    TGMainFrm(RoundedScreen& menu, HelpViewer& help, std::filesystem::path dataDir);
    ~TGMainFrm() override;

    // The stock list editor, which a chart view returns to.
    void SetEditScreen(RoundedScreen* editor) { editor_ = editor; }

    RoundedScreen& Screen() override { return *this; }
    // -1 opens the screen for a new game.
    void SetPhase(int phase) override;
    void PrepareChartView(int row) override;

    // The rules' state, for reading.
    const game::GameScreen& Game() const { return game_; }

  protected:
    // Runs FormActivate of the rules: waiting page, game-only controls, timer.
    void AfterShaping() override;
    // Closing through the window system is the player's Exit.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ConnectEvents();
    void FormCreate();

    void imgChartMouseDown(Qt::MouseButton button, int x, int y);
    void labHelpClick();

    // What the rules ask of the window.
    void ShowChart(const platform::Bitmap& bitmap) override;
    void SetCoinCounter(std::int32_t coins) override;
    void SetOkButtonImages(game::OkButtonImages images) override;
    chart::IndicatorToggles Toggles() const override;
    void SetGameControlsVisible(bool visible) override;
    void ShapeWindow() override;
    void StartTimer() override;
    void ShowMenu() override;
    void ShowEditor() override;
    void HideScreen() override;
    void SetBusyCursor(bool busy) override;
    std::optional<std::filesystem::path> AskCsvFileName(const std::string& proposedName) override;

    RoundedScreen& menu_;
    RoundedScreen* editor_ = nullptr;
    HelpViewer& help_;
    game::ClockSeededRandom random_;
    game::GameScreen game_;
    std::optional<BusyCursor> busy_;

    // Controls, in creation order, which is also their stacking order; owned
    // by the screen as their parent.
    controls::ClickLabel* labExit = nullptr;
    controls::ImageControl* imgChart = nullptr;
    controls::ClickLabel* labOk = nullptr;
    controls::ClickLabel* labReset = nullptr;
    QLabel* labBet = nullptr;
    controls::ClickLabel* labToCSV = nullptr;
    controls::TImgBtn* btnReset = nullptr;
    controls::TImgBtn* btnOk = nullptr;
    controls::TImgBtn* btnExit = nullptr;
    controls::TImgBtn* btnToCSV = nullptr;
    controls::TImgCHK* icbCan = nullptr;
    controls::TImgCHK* icbIdo5 = nullptr;
    controls::TImgCHK* icbIdo25 = nullptr;
    controls::TImgCHK* icbHitomoku = nullptr;
    controls::TImgCHK* icbVR = nullptr;
    controls::TImgCHK* icbRSI = nullptr;
    controls::TImgCHK* icbSai = nullptr;
    controls::TImgCNT* icntBet = nullptr;
    controls::ClickLabel* labHelp = nullptr;
    controls::TImgCHK* icbSK = nullptr;
    QLabel* icntBet2 = nullptr;
    QCheckBox* cbHitomoku = nullptr;
    QCheckBox* cbVR = nullptr;
    QCheckBox* cbRSI = nullptr;
    QCheckBox* cbSai = nullptr;
    QCheckBox* cbIdo5 = nullptr;
    QCheckBox* cbIdo25 = nullptr;
    QCheckBox* cbCan = nullptr;
    QTimer* timStart = nullptr;
};

}  // namespace velmora::app
