/*
 * Drives a game screen through its event handlers on a temporary data folder, with a fake window
 * and scripted random draws. A game runs OpenForGame, FormActivate, then timStartTimer, which
 * reads the master list and asks the first question; labOkClick then alternates between answer and
 * next question until the game is over, after which it leaves. Marks change in the list held in
 * memory and reach the file on leaving. Some tests set Phase or Coins directly to reach a state
 * without playing up to it.
 */
#include "game/game_screen.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/errors.h"

namespace velmora::game {
namespace {

using velmora::testing::GameFixture;

// Three open stocks with codes 1001 to 1003. Rows are counted from 0, so row 1 is code 1002.
const std::vector<std::string> kThreeOpen{"-", "-", "-"};

TEST(GameScreen, FirstQuestionAfterTheTimer) {
    GameFixture f(kThreeOpen);
    f.random.draws = {1};
    f.screen.OpenForGame();
    f.screen.FormActivate();
    EXPECT_EQ(f.window.shapes, 1);
    EXPECT_EQ(f.window.timerStarts, 1);
    EXPECT_TRUE(f.window.gameControlsVisible);
    EXPECT_EQ(f.screen.Phase, kPhaseOpened);
    f.screen.FormActivate();  // activated again without shaping: nothing
    EXPECT_EQ(f.window.timerStarts, 1);

    f.screen.timStartTimer();
    EXPECT_EQ(f.random.seeds, 1);
    EXPECT_EQ(f.random.bounds, std::vector<int>{3});
    EXPECT_EQ(f.screen.Phase, kPhaseQuestion);
    EXPECT_EQ(f.screen.CurrentRow, 1);
    EXPECT_EQ(f.screen.Coins, 10);
    EXPECT_EQ(f.screen.ShownWeeks, 140);
    // The field numbers are positions from 0 in the master line
    // "-1,1002,Name1,r,T,Sector,x,Market": 1 is the code, 2 the name, 5 the sector.
    EXPECT_EQ(f.screen.StockField1, "1002");
    EXPECT_EQ(f.screen.StockField4, "T");
    EXPECT_EQ(f.screen.StockField2, "Name1");
    EXPECT_EQ(f.screen.StockField5, "Sector");
    // The hidden weeks are already loaded: week 150 has a price although only 140 are shown.
    EXPECT_GT(f.screen.Weeks[150].Close, 0);
    EXPECT_EQ(f.window.counter, 10);
    EXPECT_EQ(f.window.shown, f.screen.ChartBitmap);
}

// Only O closes a row; one marked X can be asked again, as the draw of 1 that ends on row 3 shows.
// With marks O, O, -, O a draw of 3 wraps past rows 0 and 1 to row 2.
TEST(GameScreen, PickSkipsRowsMarkedOForwardAndWraps) {
    const struct {
        std::vector<std::string> marks;
        int drawn;
        int taken;
    } cases[] = {
        {{"-", "X", "-"}, 1, 1},                          // a drawn open row is taken
        {{"-", "O", "O", "X"}, 1, 3},                     // a run of O is skipped forward
        {{"-", "O", "O", "O"}, 2, 0},                     // a run to the end wraps to the top
        {{"O", "O", "-", "O"}, 3, 2},                     // only one open row: always taken
        {{"O", "O", "-", "O"}, 0, 2}, {{"", "O"}, 1, 0},  // an empty line is no "O"
    };
    for (const auto& c : cases) {
        GameFixture f(c.marks);
        f.random.draws = {c.drawn};
        f.StartGame();
        EXPECT_EQ(f.screen.CurrentRow, c.taken) << c.drawn;
        EXPECT_EQ(f.screen.Phase, kPhaseQuestion);
    }
}

TEST(GameScreen, EveryRowMarkedOEndsTheGameAtOnce) {
    GameFixture f({"O", "O"});
    f.StartGame();
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
    EXPECT_EQ(f.screen.CurrentRow, -1);
    EXPECT_EQ(f.screen.ShownWeeks, 0);
    const std::string before = f.MasterFile();
    f.screen.labOkClick();  // the button now leaves the game
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
    EXPECT_EQ(f.MasterFile(), before);
}

TEST(GameScreen, AnswerMarksTheStockAndPays) {
    for (const bool stake : {false, true}) {
        GameFixture f(kThreeOpen);
        f.StartGame();
        // One coin on each of the six x8 rows costs 6, and one row wins 8: 10 - 6 + 8 = 12. A
        // payout marks the stock O; no payout marks it X, even with nothing staked.
        if (stake) {
            f.StakeEveryX8Row();
            EXPECT_EQ(f.screen.Coins, 4);
            EXPECT_EQ(f.window.counter, 4);
        }
        f.screen.labOkClick();
        EXPECT_EQ(f.window.okImages, OkButtonImages::Next);
        EXPECT_EQ(f.screen.Phase, kPhaseAnswer);
        EXPECT_EQ(f.screen.ShownWeeks, 150);
        EXPECT_EQ(f.screen.Coins, stake ? 12 : 10);
        EXPECT_EQ(f.screen.MasterList.Line(0).front(), stake ? 'O' : 'X');
        EXPECT_EQ(f.screen.MasterList.Line(0).substr(1), "0,1001,Name0,r,T,Sector,x,Market");
        // Marks stay in memory until the game is left.
        EXPECT_EQ(f.MasterFile().front(), '-');
    }
}

TEST(GameScreen, NextAtZeroCoinsShowsGameOverWithoutReading) {
    GameFixture f(kThreeOpen);
    f.StartGame();
    f.screen.labOkClick();
    f.screen.Coins = 0;
    // With the folder gone, loading another stock would fail, so reaching the idle phase shows
    // that the coin check comes first. The old row and its 150 weeks stay.
    std::filesystem::remove_all(f.dir.path() / "Data");  // nothing may be read
    const int row = f.screen.CurrentRow;
    f.screen.labOkClick();
    EXPECT_EQ(f.window.okImages, OkButtonImages::Answer);
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
    EXPECT_EQ(f.screen.CurrentRow, row);
    EXPECT_EQ(f.screen.ShownWeeks, 150);
}

TEST(GameScreen, SetUpFailuresStopInPhase2) {
    // Row 1 has a missing weekly file, row 2 too few fields.
    GameFixture f(kThreeOpen);
    std::filesystem::remove(f.dir.path() / "Data" / "W1002T.dat");
    // Must come before StartGame, which reads the list into memory. Row 0 stays good so that the
    // game can begin.
    f.dir.Write("Data/MMst.dat",
                "-0,1001,Name0,r,T,Sector,x,Market\r\n"
                "-1,1002,Name1,r,T,Sector,x,Market\r\n"
                "-2,1003,Name2,r\r\n");
    f.random.draws = {0, 1, 2};
    f.StartGame();
    const auto firstWeeks = f.screen.Weeks[150];
    f.screen.labOkClick();
    try {
        f.screen.labOkClick();
        FAIL();
    } catch (const platform::FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("W1002T.dat"), std::string::npos);
    }
    // Row and stock fields are set before the weekly file is opened, but the weeks are replaced
    // only when loading succeeds. The row keeps its "-" and so can be drawn again.
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
    EXPECT_EQ(f.screen.CurrentRow, 1);
    EXPECT_EQ(f.screen.StockField1, "1002");
    EXPECT_EQ(f.screen.Weeks[150], firstWeeks);  // the previous stock stays
    EXPECT_EQ(f.screen.MasterList.Line(1).front(), '-');
    f.screen.cbCanClick();  // toggles do nothing in phase 2
    EXPECT_FALSE(f.window.busyCursor);

    // In the idle phase the button would leave the game, so the answer phase is put back to make
    // the next click draw row 2.
    f.screen.Phase = kPhaseAnswer;
    try {
        f.screen.labOkClick();
        FAIL();
    } catch (const platform::ListIndexError& e) {
        EXPECT_EQ(e.context().line, 3);
        EXPECT_EQ(e.context().field, 4);
    }
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
    EXPECT_EQ(f.screen.CurrentRow, 2);
}

TEST(GameScreen, EmptyMasterListIsAClearError) {
    // The fixture still writes MMst.dat, with no lines in it, so the file opens and the lack of
    // stocks is what gets reported.
    GameFixture f({});
    f.screen.OpenForGame();
    f.screen.FormActivate();
    try {
        f.screen.timStartTimer();
        FAIL();
    } catch (const platform::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("holds no stocks"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("MMst.dat"), std::string::npos);
    }
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
}

TEST(GameScreen, ExitBeforeTheListWasReadWritesNothing) {
    GameFixture f(kThreeOpen);
    const std::string before = f.MasterFile();
    // During the one-second wait of the first game.
    f.screen.OpenForGame();
    // The list is read by the timer, which has not fired yet; writing on exit would replace the
    // file with a list that was never loaded.
    f.screen.FormActivate();
    f.screen.labExitClick();
    EXPECT_EQ(f.MasterFile(), before);
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));

    // After the list could not be read: the next game's Exit must not write
    // the previous game's copy either.
    f.StartGame();
    f.screen.labOkClick();  // marks row 0 "X" in memory
    std::filesystem::rename(f.dir.path() / "Data" / "MMst.dat", f.dir.path() / "moved");
    f.screen.OpenForGame();
    f.screen.FormActivate();
    EXPECT_THROW(f.screen.timStartTimer(), platform::FileOpenError);
    // An unreadable list leaves the screen in the opened phase, while a stock that fails to load
    // ends in the idle phase. Exit must not recreate the file that was moved away.
    EXPECT_EQ(f.screen.Phase, kPhaseOpened);
    f.screen.labExitClick();
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Data" / "MMst.dat"));
}

TEST(GameScreen, HandlersByPhase) {
    // cbCanClick redraws in 0, 1 and 99 only; Reset and board clicks act in 0 only.
    const struct {
        int phase;
        bool redraws;
        bool stakes;
    } cases[] = {{kPhaseOpened, false, false},
                 {kPhaseQuestion, true, true},
                 {kPhaseAnswer, true, false},
                 {kPhaseIdle, false, false},
                 {kPhaseView, true, false}};
    for (const auto& c : cases) {
        GameFixture f(kThreeOpen);
        f.StartGame();
        f.screen.imgChartMouseDown(chart::MouseButton::Left, 455, 25);  // one coin staked
        // Set by hand after one coin is staked, so each case starts from 9 coins and one stake.
        f.screen.Phase = c.phase;
        const int shows = f.window.chartShows;
        f.window.events.clear();
        f.screen.cbCanClick();
        EXPECT_EQ(f.window.chartShows > shows, c.redraws) << c.phase;
        EXPECT_EQ(f.window.events, c.redraws ? (std::vector<std::string>{"busy", "default"})
                                             : std::vector<std::string>{});

        const int showsBeforeClick = f.window.chartShows;
        // This is the second x8 row. Where stakes count, 10 - 2 = 8 and Reset gives back both
        // coins; elsewhere 9 coins and one stake remain.
        f.screen.imgChartMouseDown(chart::MouseButton::Left, 455, 55);
        EXPECT_EQ(f.screen.Coins, c.stakes ? 8 : 9) << c.phase;
        EXPECT_EQ(f.window.chartShows > showsBeforeClick, c.stakes) << c.phase;

        f.screen.labResetClick();
        EXPECT_EQ(f.screen.Coins, c.stakes ? 10 : 9) << c.phase;
        EXPECT_EQ(f.screen.Board.StakeSum(), c.stakes ? 0 : 1) << c.phase;
    }
}

TEST(GameScreen, ReadoutClicksWorkInEveryPhase) {
    for (const int phase : {kPhaseQuestion, kPhaseAnswer, kPhaseIdle, kPhaseView}) {
        GameFixture f(kThreeOpen);
        f.StartGame();
        f.screen.Phase = phase;
        const platform::Bitmap before = f.screen.ChartBitmap;
        // The point lies left of the board's columns. The new picture must also reach the window,
        // not just the bitmap.
        f.screen.imgChartMouseDown(chart::MouseButton::Right, 100, 300);
        EXPECT_NE(f.screen.ChartBitmap, before) << phase;
        EXPECT_EQ(f.window.shown, f.screen.ChartBitmap);
        f.screen.imgChartMouseDown(chart::MouseButton::Middle, 20, 300);
        EXPECT_EQ(f.window.shown, f.screen.ChartBitmap);
    }
}

TEST(GameScreen, ChartViewShowsWeeksByMarkAndNeverWrites) {
    const struct {
        std::string mark;
        int shown;
    } cases[] = {{"-", 140}, {"O", 150}, {"X", 150}, {"?", 150}};
    // An open stock hides its last ten weeks here too, or the view would give away the answer; the
    // other marks tried show all 150.
    for (const auto& c : cases) {
        GameFixture f({"-", c.mark});
        const std::string before = f.MasterFile();
        f.screen.OpenForView(1);
        f.screen.FormActivate();
        EXPECT_FALSE(f.window.gameControlsVisible);
        f.screen.timStartTimer();
        EXPECT_EQ(f.screen.Phase, kPhaseView);
        EXPECT_EQ(f.screen.CurrentRow, 1);
        EXPECT_EQ(f.screen.ShownWeeks, c.shown) << c.mark;
        EXPECT_TRUE(f.random.bounds.empty());
        f.screen.labOkClick();  // hidden in a view; acts as Exit
        EXPECT_EQ(f.window.events, (std::vector<std::string>{"editor", "hide"}));
        EXPECT_EQ(f.MasterFile(), before);
    }
}

TEST(GameScreen, GameAfterAViewShowsTheGameControlsAndAnswerImages) {
    GameFixture f(kThreeOpen);
    f.StartGame();
    f.screen.labOkClick();
    EXPECT_EQ(f.window.okImages, OkButtonImages::Next);
    f.screen.labExitClick();  // left during an answer
    f.screen.OpenForView(0);
    f.screen.FormActivate();
    EXPECT_FALSE(f.window.gameControlsVisible);
    // The earlier exit left the Next images and the view hid the controls; starting a game has to
    // undo both.
    f.StartGame();
    EXPECT_TRUE(f.window.gameControlsVisible);
    EXPECT_EQ(f.window.okImages, OkButtonImages::Answer);
    EXPECT_EQ(f.screen.Phase, kPhaseQuestion);
}

TEST(GameScreen, WholeGameThroughTheHandlers) {
    GameFixture f({"-", "-", "X", "-"});
    f.random.draws = {0, 1};
    f.StartGame();
    f.StakeEveryX8Row();
    f.screen.labOkClick();  // answer: row 0 wins 8
    EXPECT_EQ(f.screen.Coins, 12);
    f.screen.labOkClick();  // next question: row 1
    ASSERT_EQ(f.screen.Phase, kPhaseQuestion);
    ASSERT_EQ(f.screen.CurrentRow, 1);
    // Every coin on the top bands, far above these prices; surplus clicks do nothing.
    for (int i = 0; i < 9; ++i) {
        // Eighteen clicks meet 12 coins: the alternating clicks put 6 on each cell, below the
        // limit of 9, and the last six are refused.
        f.screen.imgChartMouseDown(chart::MouseButton::Left, 455, 25);
        f.screen.imgChartMouseDown(chart::MouseButton::Left, 475, 25);
    }
    EXPECT_EQ(f.screen.Coins, 0);
    EXPECT_EQ(f.window.counter, 0);
    f.screen.labOkClick();  // answer: lost
    EXPECT_EQ(f.screen.Coins, 0);
    f.screen.labOkClick();  // Game Over
    EXPECT_EQ(f.screen.Phase, kPhaseIdle);
    f.screen.labOkClick();  // the button now leaves the game
    // Leaving writes the marks: O for the win, X for the loss. Row 2 keeps its earlier X and row
    // 3, never drawn, its "-".
    EXPECT_EQ(f.MasterFile(),
              "O0,1001,Name0,r,T,Sector,x,Market\r\n"
              "X1,1002,Name1,r,T,Sector,x,Market\r\n"
              "X2,1003,Name2,r,T,Sector,x,Market\r\n"
              "-3,1004,Name3,r,T,Sector,x,Market\r\n");
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
}

}  // namespace
}  // namespace velmora::game
