/*
 * Plays the game screen through its handlers on list and weekly files in a temporary folder, with
 * a scripted random source choosing the rows. A game runs OpenForGame, Activated and
 * StartDelayElapsed; after that AnswerOrNext alternates between the answer and the next question,
 * and once the phase is Idle it leaves the game. Answers mark stocks in memory, and leaving writes
 * the marks, so the tests look at the list in memory and at the file separately. Other tests cover
 * unreadable lists, failing saves and the chart view, which uses the same screen but must not
 * write.
 */
#include "screens/game_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <optional>

#include "game_fixture.h"
#include "platform/errors.h"

namespace velmora::screens {
namespace {

using velmora::testing::GameFixture;

// Three stocks with codes 1001 to 1003, all marked "-". With no draws queued, the first pick is
// row 0.
const std::vector<std::string> kThreeOpen{"-", "-", "-"};

TEST(GameScreen, FirstQuestionAfterTheTimer) {
    GameFixture f(kThreeOpen);
    f.random.draws = {1};
    f.screen.OpenForGame();
    f.screen.Activated();
    EXPECT_EQ(f.window.deferredStarts, 1);
    EXPECT_TRUE(f.window.gameControlsVisible);
    EXPECT_EQ(f.screen.phase(), Phase::Opened);

    f.screen.StartDelayElapsed();
    EXPECT_EQ(f.random.seeds, 1);
    // One draw, bounded by the number of lines in the list. The scripted 1 is row 1, whose code is
    // 1001 + 1.
    EXPECT_EQ(f.random.bounds, std::vector<int>{3});
    EXPECT_EQ(f.screen.phase(), Phase::Question);
    EXPECT_EQ(f.screen.currentRow(), 1);
    EXPECT_EQ(f.screen.coins(), 10);
    EXPECT_EQ(f.screen.shownWeeks(), 140);
    EXPECT_EQ(f.screen.stock().code, "1002");
    EXPECT_EQ(f.screen.stock().market, "T");
    EXPECT_EQ(f.screen.stock().name, "Name1");
    EXPECT_EQ(f.screen.stock().sector, "Sector");
    // Week 150 is already loaded with the question, although only 140 are shown; the answer brings
    // the shown weeks to 150.
    EXPECT_GT(f.screen.weeks()[150].close, 0);
    EXPECT_EQ(f.window.counter, 10);
    EXPECT_EQ(f.window.shown, f.screen.chartBitmap());
}

// A draw is only a starting point: while the row there is marked O, the pick moves one row down,
// and from the last row to row 0. Drawing 3 from O, O, -, O passes 3, 0 and 1 and takes 2. An X
// does not keep a row from being taken again.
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
        EXPECT_EQ(f.screen.currentRow(), c.taken) << c.drawn;
        EXPECT_EQ(f.screen.phase(), Phase::Question);
    }
}

// With no open row the skip would have nowhere to stop, so the game ends before any question: no
// answers, no wins and the 10 starting coins in the tally.
TEST(GameScreen, EveryRowMarkedOEndsTheGameAtOnce) {
    GameFixture f({"O", "O"});
    f.StartGame();
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
    EXPECT_EQ(f.window.gameSummary, (screens::GameTally{0, 0, 10}));
    EXPECT_EQ(f.screen.currentRow(), std::nullopt);
    EXPECT_EQ(f.screen.shownWeeks(), 0);
    const std::string before = f.MasterFile();
    f.screen.AnswerOrNext();  // the button now leaves the game
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
    EXPECT_EQ(f.MasterFile(), before);
}

TEST(GameScreen, AnswerMarksTheStockAndPays) {
    for (const bool stake : {false, true}) {
        GameFixture f(kThreeOpen);
        f.StartGame();
        if (stake) {
            f.StakeEveryX8Row();
            EXPECT_EQ(f.screen.coins(), 4);
            EXPECT_EQ(f.window.counter, 4);
        }
        f.screen.AnswerOrNext();
        EXPECT_EQ(f.window.answerAction, AnswerAction::Next);
        EXPECT_EQ(f.screen.phase(), Phase::Answer);
        EXPECT_EQ(f.screen.shownWeeks(), 150);
        // 10 coins less 6 stakes leave 4, and the 8 paid make 12. Only one of the six rows wins.
        EXPECT_EQ(f.screen.coins(), stake ? 12 : 10);
        // Six coins on x8 pay 8 on the winning row.
        EXPECT_EQ(f.window.answerResult,
                  (std::pair<std::int32_t, std::int32_t>{stake ? 6 : 0, stake ? 8 : 0}));
        EXPECT_EQ(f.screen.tally(), (screens::GameTally{1, stake ? 1 : 0, stake ? 12 : 10}));
        // The winning answer gives O; an answer without stakes gives X, just like a lost one.
        EXPECT_EQ(f.screen.masterList().Line(0).front(), stake ? 'O' : 'X');
        EXPECT_EQ(f.screen.masterList().Line(0).substr(1), "0,1001,Name0,r,T,Sector,x,Market");
        // Marks stay in memory until the game is left.
        EXPECT_EQ(f.MasterFile().front(), '-');
    }
}

TEST(GameScreen, NextAtZeroCoinsShowsGameOverWithoutReading) {
    GameFixture f(kThreeOpen);
    f.StartGame();
    f.StakeAllOnTheTopBands();
    f.screen.AnswerOrNext();
    ASSERT_EQ(f.screen.coins(), 0);
    std::filesystem::remove_all(f.dir.path() / "Data");  // nothing may be read
    const std::optional<int> row = f.screen.currentRow();
    // The answer that takes the last coin does not end the game by itself; the summary comes with
    // the Next after it.
    EXPECT_FALSE(f.window.gameSummary);
    f.screen.AnswerOrNext();
    EXPECT_EQ(f.window.answerAction, AnswerAction::Answer);
    EXPECT_EQ(f.window.gameSummary, (screens::GameTally{1, 0, 0}));
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
    EXPECT_EQ(f.screen.currentRow(), row);
    EXPECT_EQ(f.screen.shownWeeks(), 150);
}

TEST(GameScreen, SetUpFailuresLeaveTheGameIdle) {
    // Row 1 has a missing weekly file, row 2 too few fields.
    GameFixture f(kThreeOpen);
    std::filesystem::remove(f.dir.path() / "Data" / "W1002T.dat");
    f.dir.Write("Data/MMst.dat",
                "-0,1001,Name0,r,T,Sector,x,Market\r\n"
                "-1,1002,Name1,r,T,Sector,x,Market\r\n"
                "-2,1003,Name2,r\r\n");
    // Row 0 loads and is answered; the pick of row 1 then fails. The 2 is still queued at Exit and
    // is replaced below.
    f.random.draws = {0, 1, 2};
    f.StartGame();
    const auto firstWeeks = f.screen.weeks()[150];
    f.screen.AnswerOrNext();
    try {
        f.screen.AnswerOrNext();
        FAIL();
    } catch (const platform::FileOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("W1002T.dat"), std::string::npos);
    }
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
    // The row and the stock's fields were taken over before the weekly file was opened, so they
    // name row 1 while the weeks are still those of row 0.
    EXPECT_EQ(f.screen.currentRow(), 1);
    EXPECT_EQ(f.screen.stock().code, "1002");
    EXPECT_EQ(f.screen.weeks()[150], firstWeeks);  // the previous stock stays
    EXPECT_EQ(f.screen.masterList().Line(1).front(), '-');
    f.window.events.clear();
    f.screen.TogglesChanged(market::IndicatorToggles::All());  // nothing to redraw while idle
    EXPECT_TRUE(f.window.events.empty());

    // The button now leaves the game; a new one meets the short line.
    f.screen.Exit();
    f.random.draws = {2};
    f.screen.OpenForGame();
    f.screen.Activated();
    try {
        f.screen.StartDelayElapsed();
        FAIL();
    } catch (const platform::IndexError& e) {
        // Lines count from 1 and fields from 0: the third line ends at field 3, the "r", so the
        // market in field 4 is missing.
        EXPECT_EQ(e.context().line, 3);
        EXPECT_EQ(e.context().field, 4);
    }
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
    EXPECT_EQ(f.screen.currentRow(), 2);
}

TEST(GameScreen, EmptyMasterListIsAClearError) {
    GameFixture f({});
    f.screen.OpenForGame();
    f.screen.Activated();
    try {
        f.screen.StartDelayElapsed();
        FAIL();
    } catch (const platform::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("holds no stocks"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("MMst.dat"), std::string::npos);
    }
    // A list that was read but is empty ends in Idle; one that cannot be opened leaves the phase
    // at Opened.
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
}

TEST(GameScreen, ExitBeforeTheListWasReadWritesNothing) {
    GameFixture f(kThreeOpen);
    const std::string before = f.MasterFile();
    // During the one-second wait of the first game.
    f.screen.OpenForGame();
    f.screen.Activated();
    f.screen.Exit();
    EXPECT_EQ(f.MasterFile(), before);
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));

    // After the list could not be read: the next game's Exit must not write
    // the previous game's copy either.
    f.StartGame();
    f.screen.AnswerOrNext();  // marks row 0 "X" in memory
    // With the file gone, any write by Exit would create it again and be seen.
    std::filesystem::rename(f.dir.path() / "Data" / "MMst.dat", f.dir.path() / "moved");
    f.screen.OpenForGame();
    f.screen.Activated();
    EXPECT_THROW(f.screen.StartDelayElapsed(), platform::FileOpenError);
    EXPECT_EQ(f.screen.phase(), Phase::Opened);
    f.screen.Exit();
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Data" / "MMst.dat"));
}

TEST(GameScreen, ExitThatCannotSaveOffersRetryLeaveAndStay) {
    using master::SaveFailureChoice;
    const struct {
        const char* name;
        SaveFailureChoice choice;
        std::vector<std::string> events;  // after the answer
        char mark;                        // of row 0 in the file afterwards
    } cases[] = {
        {"stay", SaveFailureChoice::Stay, {"save failed"}, '-'},
        {"leave without saving the marks",
         SaveFailureChoice::Leave,
         {"save failed", "menu", "hide"},
         '-'},
        {"retry once the folder is mended",
         SaveFailureChoice::Retry,
         {"save failed", "menu", "hide"},
         'X'},
    };
    for (const auto& c : cases) {
        GameFixture f(kThreeOpen);
        f.StartGame();
        f.screen.AnswerOrNext();  // row 0 answered without a win: "X"
        // A link where the save lock belongs makes the save fail, for root too.
        const auto lock = f.dir.path() / "Data" / ".velmora-save.lock";
        std::filesystem::create_symlink(f.dir.path() / "elsewhere", lock);
        f.window.events.clear();
        f.window.saveFailureChoices = {c.choice};
        if (c.choice == SaveFailureChoice::Retry) {
            // Retry tries the save again at once, while the link is still there, so a second
            // answer is needed; Stay keeps the game open.
            f.window.saveFailureChoices.push_back(SaveFailureChoice::Stay);
        }
        f.screen.Exit();
        if (c.choice == SaveFailureChoice::Retry) {
            // The first Exit stayed after the retry failed again; mend, then Exit.
            EXPECT_EQ(f.window.events, (std::vector<std::string>{"save failed", "save failed"}));
            std::filesystem::remove(lock);
            // Leaves one entry, so that the common check below can expect "save failed", "menu",
            // "hide".
            f.window.events = {"save failed"};
            f.screen.Exit();
        }
        EXPECT_EQ(f.window.events, c.events) << c.name;
        EXPECT_EQ(f.MasterFile().front(), c.mark) << c.name;
        ASSERT_FALSE(f.window.failedSaveMessages.empty());
        EXPECT_NE(f.window.failedSaveMessages[0].find("The marks could not be saved."),
                  std::string::npos);
        EXPECT_NE(f.window.failedSaveMessages[0].find(".velmora-save.lock"), std::string::npos)
            << f.window.failedSaveMessages[0];
        EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "elsewhere")) << c.name;
    }
}

TEST(GameScreen, AGameThatChangedNothingWritesNothing) {
    GameFixture f(kThreeOpen);
    const auto file = f.dir.path() / "Data" / "MMst.dat";
    struct stat before {};
    ::stat(file.c_str(), &before);
    f.StartGame();
    f.screen.Exit();
    struct stat after {};
    ::stat(file.c_str(), &after);
    // A file written anew and renamed into place would have another inode even with the same
    // content, so this sees a write that a comparison of bytes would miss.
    EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
}

TEST(GameScreen, AMarkWhoseLineVanishedIsReportedAndTheRestSaved) {
    GameFixture f(kThreeOpen);
    f.random.draws = {1};
    f.StartGame();
    f.screen.AnswerOrNext();  // row 1: "X"
    // Another program removed that stock's line meanwhile.
    f.dir.Write("Data/MMst.dat", "-0,1001,Name0,r,T,Sector,x,Market\r\n");
    // Exit works on the file as it is now, not on the three-line copy from the start. Writing that
    // copy out would bring the two removed lines back.
    f.screen.Exit();
    EXPECT_EQ(f.MasterFile(), "-0,1001,Name0,r,T,Sector,x,Market\r\n");
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_NE(f.window.messages[0].find("1002,T"), std::string::npos) << f.window.messages[0];
    EXPECT_EQ(f.window.events.back(), "hide");
}

TEST(GameScreen, AListNotReadWholeIsNeverWrittenBack) {
    // 23 stocks; a NUL byte starts line 4, so the game sees 3 of them.
    std::string list;
    for (int i = 0; i < 23; ++i) {
        list += (i == 3 ? std::string(1, '\0') : std::string()) + "-" + std::to_string(i) +
                ",1001,Name,r,T,Sector,x,Market\r\n";
    }
    GameFixture f(kThreeOpen);
    f.dir.Write("Data/MMst.dat", list);
    f.StartGame();
    // Reading stops at the NUL without an error, and the game can be played. Writing these 3 lines
    // back would lose the other 20, so Exit reports a failed save instead.
    EXPECT_EQ(f.screen.masterList().Count(), 3);
    f.screen.AnswerOrNext();
    f.window.saveFailureChoices = {master::SaveFailureChoice::Leave};
    f.screen.Exit();
    EXPECT_EQ(f.MasterFile(), list);
    ASSERT_EQ(f.window.failedSaveMessages.size(), 1u);
    const std::string& message = f.window.failedSaveMessages[0];
    EXPECT_NE(message.find("A NUL byte at byte offset 102 ends the list"), std::string::npos)
        << message;
    EXPECT_NE(message.find("MMst.dat"), std::string::npos) << message;
    EXPECT_NE(message.find("line 4"), std::string::npos) << message;
    EXPECT_EQ(f.window.events.back(), "hide");
}

TEST(GameScreen, AUtf16ListSaysSoAndIsNeverWritten) {
    std::string list;
    for (const char c : std::string("-0,1001,Name0,r,T,Sector,x,Market\r\n")) {
        // The braces make a string of two chars, c and a zero byte, which is little-endian UTF-16
        // for ASCII text; with parentheses c would be taken as the length.
        list += std::string{c, '\0'};
    }
    list = "\xFF\xFE" + list;
    GameFixture f(kThreeOpen);
    f.dir.Write("Data/MMst.dat", list);
    f.screen.OpenForGame();
    f.screen.Activated();
    try {
        f.screen.StartDelayElapsed();
        ADD_FAILURE();
    } catch (const platform::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("This file is UTF-16; save it as Shift-JIS"),
                  std::string::npos)
            << e.what();
    }
    // The load failed, so there is no list to save, and Exit does not ask about a failed save.
    f.screen.Exit();
    EXPECT_EQ(f.MasterFile(), list);
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
}

TEST(GameScreen, HandlersByPhase) {
    // Toggles redraw while a chart is up; Reset and board clicks act only
    // while a question is open.
    const struct {
        Phase phase;
        bool redraws;
        bool stakes;
    } cases[] = {{Phase::Opened, false, false},
                 {Phase::Question, true, true},
                 {Phase::Answer, true, false},
                 {Phase::Idle, false, false},
                 {Phase::ChartView, true, false}};
    for (const auto& c : cases) {
        GameFixture f(kThreeOpen);
        f.EnterPhase(c.phase);
        ASSERT_EQ(f.screen.phase(), c.phase);
        const int shows = f.window.chartShows;
        f.window.events.clear();
        f.screen.TogglesChanged(market::IndicatorToggles::None());
        // The new toggles are stored in each of the five phases; only the redraw depends on the
        // phase.
        EXPECT_EQ(f.screen.toggles(), market::IndicatorToggles::None());
        EXPECT_EQ(f.window.chartShows > shows, c.redraws) << static_cast<int>(c.phase);
        EXPECT_EQ(f.window.events, c.redraws ? (std::vector<std::string>{"busy", "idle"})
                                             : std::vector<std::string>{});

        const std::int32_t coins = f.screen.coins();
        const std::int32_t staked = f.screen.board().StakeSum();
        const int showsBeforeClick = f.window.chartShows;
        f.screen.Stake({market::BoardColumn::X8, 1});
        EXPECT_EQ(f.screen.coins(), coins - (c.stakes ? 1 : 0)) << static_cast<int>(c.phase);
        EXPECT_EQ(f.window.chartShows > showsBeforeClick, c.stakes);

        f.screen.ResetStakes();
        // staked was taken before the click, whose coin comes back too: with a question open,
        // coins go from 9 to 8 and then to 10.
        EXPECT_EQ(f.screen.coins(), coins + (c.stakes ? staked : 0));
        EXPECT_EQ(f.screen.board().StakeSum(), c.stakes ? 0 : staked);
    }
}

TEST(GameScreen, ReadoutClicksWorkInEveryPhase) {
    // Idle is entered here by a failed set-up, so the earlier stock's chart is still there to
    // read. Toggles do not redraw in that phase, but readout clicks do.
    for (const Phase phase : {Phase::Question, Phase::Answer, Phase::Idle, Phase::ChartView}) {
        GameFixture f(kThreeOpen);
        f.EnterPhase(phase);
        const draw::Bitmap before = f.screen.chartBitmap();
        f.screen.ShowWeek(94);
        EXPECT_NE(f.screen.chartBitmap(), before) << static_cast<int>(phase);
        EXPECT_EQ(f.window.shown, f.screen.chartBitmap());
        f.screen.ClearReadout();
        EXPECT_EQ(f.window.shown, f.screen.chartBitmap());
    }
}

// The mark decides how much is shown: a stock still marked "-" keeps its last ten weeks hidden,
// and the unknown mark "?" is treated like an answered one.
TEST(GameScreen, ChartViewShowsWeeksByMarkAndNeverWrites) {
    const struct {
        std::string mark;
        int shown;
    } cases[] = {{"-", 140}, {"O", 150}, {"X", 150}, {"?", 150}};
    for (const auto& c : cases) {
        GameFixture f({"-", c.mark});
        const std::string before = f.MasterFile();
        f.screen.OpenForView(1);
        f.screen.Activated();
        EXPECT_FALSE(f.window.gameControlsVisible);
        f.screen.StartDelayElapsed();
        EXPECT_EQ(f.screen.phase(), Phase::ChartView);
        EXPECT_EQ(f.screen.currentRow(), 1);
        EXPECT_EQ(f.screen.shownWeeks(), c.shown) << c.mark;
        EXPECT_TRUE(f.random.bounds.empty());
        f.screen.AnswerOrNext();  // hidden in a view; acts as Exit
        EXPECT_EQ(f.window.events, (std::vector<std::string>{"editor", "hide"}));
        EXPECT_EQ(f.MasterFile(), before);
    }
}

TEST(GameScreen, GameAfterAViewShowsTheGameControlsAndAnswerImages) {
    GameFixture f(kThreeOpen);
    f.StartGame();
    f.screen.AnswerOrNext();
    EXPECT_EQ(f.window.answerAction, AnswerAction::Next);
    f.screen.Exit();  // left during an answer
    f.screen.OpenForView(0);
    f.screen.Activated();
    EXPECT_FALSE(f.window.gameControlsVisible);
    // The answer action was still Next from the game left earlier; starting again must set it
    // back. Row 0, marked X by then, is picked again.
    f.StartGame();
    EXPECT_TRUE(f.window.gameControlsVisible);
    EXPECT_EQ(f.window.answerAction, AnswerAction::Answer);
    EXPECT_EQ(f.screen.phase(), Phase::Question);
}

TEST(GameScreen, WholeGameThroughTheHandlers) {
    GameFixture f({"-", "-", "X", "-"});
    // Two draws serve the two questions; the Next at zero coins draws nothing.
    f.random.draws = {0, 1};
    f.StartGame();
    f.StakeEveryX8Row();
    f.screen.AnswerOrNext();  // answer: row 0 wins 8
    EXPECT_EQ(f.screen.coins(), 12);
    f.screen.AnswerOrNext();  // next question: row 1
    ASSERT_EQ(f.screen.phase(), Phase::Question);
    ASSERT_EQ(f.screen.currentRow(), 1);
    f.StakeAllOnTheTopBands();  // surplus clicks do nothing
    EXPECT_EQ(f.screen.coins(), 0);
    EXPECT_EQ(f.window.counter, 0);
    f.screen.AnswerOrNext();  // answer: lost
    EXPECT_EQ(f.screen.coins(), 0);
    f.screen.AnswerOrNext();  // Game Over
    EXPECT_EQ(f.screen.phase(), Phase::Idle);
    f.screen.AnswerOrNext();  // the button now leaves the game
    // The last AnswerOrNext left the game and so wrote the marks. Row 2 keeps its earlier X, and
    // row 3, which was not asked, its "-".
    EXPECT_EQ(f.MasterFile(),
              "O0,1001,Name0,r,T,Sector,x,Market\r\n"
              "X1,1002,Name1,r,T,Sector,x,Market\r\n"
              "X2,1003,Name2,r,T,Sector,x,Market\r\n"
              "-3,1004,Name3,r,T,Sector,x,Market\r\n");
    EXPECT_EQ(f.window.events, (std::vector<std::string>{"menu", "hide"}));
}

}  // namespace
}  // namespace velmora::screens
