#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "chart/betting_board.h"
#include "game/game_window.h"
#include "game/question_random.h"
#include "market/weeks.h"
#include "master/master_list.h"
#include "platform/bitmap.h"

namespace velmora::game {

// Where a game stands.
inline constexpr int kPhaseOpened = -1;   // opened for a game, nothing set up yet
inline constexpr int kPhaseQuestion = 0;  // question open, stakes may change
inline constexpr int kPhaseAnswer = 1;    // answer shown, stakes settled
inline constexpr int kPhaseIdle = 2;      // picking, Game Over, or set-up failed
inline constexpr int kPhaseView = 99;     // chart view opened by the editor

inline constexpr std::int32_t kStartCoins = 10;
inline constexpr int kQuestionWeeks = 140;

// The rules and state of the game screen, with no widgets: the Qt form owns
// one, forwards its events to the handlers, and shows what it is told through
// GameWindow.
//
//   GameScreen screen(window, random, dataDir);
//   screen.OpenForGame();      // the menu's Start, before showing the form
//   screen.FormActivate();     // the form became active: banner, timer
//   screen.timStartTimer();    // one second later: first question
//   screen.imgChartMouseDown(chart::MouseButton::Left, 470, 30);  // a stake
//   screen.labOkClick();       // the answer
class GameScreen {
  public:
    GameScreen(GameWindow& window, QuestionRandom& random, std::filesystem::path dataDir);

    // Set by the screen that opens this one, before showing it.
    void OpenForGame();
    void OpenForView(int row);

    // Event handlers.
    void FormActivate();
    void timStartTimer();
    void labOkClick();
    void labExitClick();
    void cbCanClick();
    void labResetClick();
    void imgChartMouseDown(chart::MouseButton button, int X, int Y);
    void labToCSVClick();

    // Steps of the question cycle.
    void StartGame();
    void NextQuestion();
    void ShowAnswer();
    void DrawChart();

    // State, named as the rules name it; tests and the form read it.
    int Phase = 0;
    std::int32_t Coins = 0;
    int CurrentRow = -1;
    int ShownWeeks = 0;
    std::string StockField1;
    std::string StockField4;
    std::string StockField2;
    std::string StockField5;
    bool NeedsShaping = true;
    master::MasterList MasterList;
    market::Weeks Weeks;
    chart::BettingBoard Board;
    platform::Bitmap ChartBitmap;

    std::filesystem::path MasterListFile() const;

  private:
    // Takes a row not marked "O": the drawn one, else the first after it, else
    // the first from the top. -1 when every row is marked "O".
    int PickRow();
    void ShowGameOver();

    GameWindow& window_;
    QuestionRandom& random_;
    std::filesystem::path dataDir_;
    // Whether MasterList was read for the game now open; Exit saves only then,
    // so a list never read for this game cannot replace the file.
    bool listLoadedForGame_ = false;
};

}  // namespace velmora::game
