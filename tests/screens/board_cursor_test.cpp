#include "screens/board_cursor.h"

#include "screens/answer_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/board_picture.h"
#include "game_fixture.h"

namespace velmora::screens {

using market::BoardColumn;
namespace {

constexpr BoardColumn X8 = BoardColumn::X8;
constexpr BoardColumn X4 = BoardColumn::X4;
constexpr BoardColumn X2 = BoardColumn::X2;

using testing::GameFixture;

// Presses the moves in order; "L", "R", "U", "D". Move is the cursor's
// or a screen's handler.
template <typename Move>
void Press(Move move, const std::string& moves) {
    for (const char key : moves) {
        switch (key) {
            case 'L':
                move(CursorMove::Left);
                break;
            case 'R':
                move(CursorMove::Right);
                break;
            case 'U':
                move(CursorMove::Up);
                break;
            case 'D':
                move(CursorMove::Down);
                break;
            default:
                FAIL() << "no move " << key;
        }
    }
}

// The moves on a cursor while a question is open.
void Press(BoardCursor& cursor, const std::string& moves) {
    Press([&cursor](CursorMove m) { cursor.Move(m, true); }, moves);
}

TEST(BoardCursorTest, StartsHiddenOnTheTopX8CellAndTheFirstKeyOnlyShowsIt) {
    BoardCursor cursor;
    EXPECT_FALSE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), (BoardCell{X8, 0}));
    EXPECT_TRUE(cursor.Move(CursorMove::Down, true));
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), (BoardCell{X8, 0}));
}

struct MoveCase {
    const char* moves;  // after the first key, which only shows the cursor
    BoardCell cell;
};

class BoardCursorMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(BoardCursorMoveTest, LandsOnTheCellAtTheSameHeight) {
    BoardCursor cursor;
    cursor.Move(CursorMove::Up, true);
    Press(cursor, GetParam().moves);
    EXPECT_EQ(cursor.Cell(), GetParam().cell) << GetParam().moves;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BoardCursorMoveTest,
    ::testing::Values(
        // Down the x8 column, stopping at its last row; up stops at the top.
        MoveCase{"D", {X8, 1}}, MoveCase{"DDDDD", {X8, 5}}, MoveCase{"DDDDDDD", {X8, 5}},
        MoveCase{"UU", {X8, 0}}, MoveCase{"L", {X8, 0}},
        // Across from x8: rows 0-1 lie beside x4 row 0 and x2 row 0, rows 2-3
        // beside x4 row 1, row 3 beside x2 row 1 (90 to 180), row 5 beside the
        // last x4 and x2 rows.
        MoveCase{"R", {X4, 0}}, MoveCase{"RR", {X2, 0}}, MoveCase{"RRR", {X2, 0}},
        MoveCase{"DR", {X4, 0}}, MoveCase{"DDR", {X4, 1}}, MoveCase{"DDDR", {X4, 1}},
        MoveCase{"DDDRR", {X2, 1}}, MoveCase{"DDDDDR", {X4, 2}}, MoveCase{"DDDDDRR", {X2, 1}},
        // Across and back returns to the x8 row the cursor came from.
        MoveCase{"DRL", {X8, 1}}, MoveCase{"DDDRRLL", {X8, 3}}, MoveCase{"DDDDDRRLL", {X8, 5}},
        // A move within x4 sets the height: its row 1 (60 to 120, middle 90)
        // lies beside x8 row 3 and x2 row 1.
        MoveCase{"RD", {X4, 1}}, MoveCase{"RDL", {X8, 3}}, MoveCase{"RDR", {X2, 1}},
        MoveCase{"RDDD", {X4, 2}}, MoveCase{"RRD", {X2, 1}}, MoveCase{"RRDD", {X2, 1}},
        MoveCase{"RRDL", {X4, 2}}, MoveCase{"RRDLL", {X8, 4}}, MoveCase{"RRDU", {X2, 0}}));

TEST(BoardCursorTest, MovesOnlyWhileAQuestionIsOpen) {
    BoardCursor cursor;
    EXPECT_FALSE(cursor.Move(CursorMove::Down, false));
    EXPECT_FALSE(cursor.Show(false));
    EXPECT_FALSE(cursor.Shown());
    cursor.Move(CursorMove::Down, true);
    EXPECT_FALSE(cursor.Move(CursorMove::Down, false));
    EXPECT_EQ(cursor.Cell(), (BoardCell{X8, 0}));
    EXPECT_FALSE(cursor.FrameShown(false));
    EXPECT_TRUE(cursor.FrameShown(true));
}

// The game screen's cursor moves and shows only while a question is open.
TEST(BoardCursorTest, TheGamesCursorMovesOnlyInAQuestion) {
    for (const Phase phase : {Phase::Opened, Phase::Answer, Phase::Idle, Phase::ChartView}) {
        GameFixture game({"-", "-"});
        game.EnterPhase(phase);
        const int shows = game.window.chartShows;
        game.screen.MoveCursor(CursorMove::Down);
        game.screen.ShowCursor();
        EXPECT_FALSE(game.screen.cursor().Shown()) << static_cast<int>(phase);
        EXPECT_EQ(game.window.chartShows, shows);
    }
}

TEST(BoardCursorTest, AMoveAgainstTheEdgeChangesNothing) {
    BoardCursor cursor;
    cursor.Move(CursorMove::Up, true);
    EXPECT_FALSE(cursor.Move(CursorMove::Up, true));
    EXPECT_FALSE(cursor.Move(CursorMove::Left, true));
    EXPECT_TRUE(cursor.Move(CursorMove::Right, true));
}

// Every cell: Space stakes one coin on it and Backspace takes it back, as the
// mouse's buttons on the same cell do.
TEST(BoardCursorTest, StakesAndUnstakesOnEveryCellAsTheMouseDoes) {
    const std::vector<std::pair<std::string, BoardCell>> cells{
        {"", {X8, 0}},     {"D", {X8, 1}},     {"DD", {X8, 2}},  {"DDD", {X8, 3}},
        {"DDDD", {X8, 4}}, {"DDDDD", {X8, 5}}, {"R", {X4, 0}},   {"RD", {X4, 1}},
        {"RDD", {X4, 2}},  {"RR", {X2, 0}},    {"RRD", {X2, 1}},
    };
    for (const auto& [moves, cell] : cells) {
        SCOPED_TRACE(moves);
        GameFixture keys({"-", "-"});
        keys.StartGame();
        keys.screen.MoveCursor(CursorMove::Up);
        Press([&keys](CursorMove m) { keys.screen.MoveCursor(m); }, moves);
        keys.screen.StakeAtCursor();
        keys.screen.StakeAtCursor();

        EXPECT_EQ(keys.screen.cursor().Cell(), cell);
        GameFixture mouse({"-", "-"});
        mouse.StartGame();
        for (int i = 0; i < 2; ++i) {
            mouse.screen.Stake(cell);
        }
        const auto column = market::ColumnIndex(cell.column);
        const auto row = static_cast<std::size_t>(cell.row);
        EXPECT_EQ(keys.screen.board().picture().stakes[column][row], 2);
        EXPECT_EQ(keys.screen.board().picture().stakes, mouse.screen.board().picture().stakes);
        EXPECT_EQ(keys.screen.coins(), kStartCoins - 2);
        EXPECT_EQ(keys.screen.chartBitmap().ToArgb(), mouse.screen.chartBitmap().ToArgb());

        keys.screen.UnstakeAtCursor();
        EXPECT_EQ(keys.screen.board().picture().stakes[column][row], 1);
        EXPECT_EQ(keys.screen.coins(), kStartCoins - 1);
    }
}

TEST(BoardCursorTest, StakesFollowTheBoardsRules) {
    GameFixture game({"-", "-"});
    game.StartGame();
    // Backspace on an empty cell takes nothing but shows the cursor; at most
    // 9 coins per cell.
    game.screen.UnstakeAtCursor();
    EXPECT_EQ(game.screen.coins(), kStartCoins);
    EXPECT_TRUE(game.screen.cursor().Shown());
    for (int i = 0; i < 10; ++i) {
        game.screen.StakeAtCursor();
    }
    EXPECT_EQ(game.screen.board().picture().stakes[0][0], 9);
    EXPECT_EQ(game.screen.coins(), kStartCoins - 9);
}

TEST(BoardCursorTest, StakesNothingOutsideAQuestion) {
    for (const Phase phase : {Phase::Opened, Phase::Answer, Phase::Idle, Phase::ChartView}) {
        GameFixture game({"-", "-"});
        game.EnterPhase(phase);
        const auto bets = game.screen.board().picture().stakes;
        const auto coins = game.screen.coins();
        game.screen.MoveCursor(CursorMove::Right);
        game.screen.StakeAtCursor();
        game.screen.UnstakeAtCursor();
        EXPECT_EQ(game.screen.board().picture().stakes, bets);
        EXPECT_EQ(game.screen.coins(), coins);
        EXPECT_FALSE(game.screen.cursor().Shown());
    }
}

// The game screen draws its cursor's frame on the chart it shows, never on
// the chart the mouse's hit test reads.
TEST(BoardCursorTest, TheGameFramesItsCursorOnTheShownChartOnly) {
    GameFixture game({"-", "-"});
    game.StartGame();
    const draw::Bitmap unframed = game.screen.chartBitmap();
    EXPECT_EQ(game.window.shown, unframed);
    game.screen.ShowCursor();
    const chart::CellArea top = chart::CellAreaOf({X8, 0}, game.screen.boardShape());
    EXPECT_EQ(game.window.shown.Pixel(top.left + 1, top.top + 1), draw::palette::red);
    EXPECT_EQ(game.screen.chartBitmap(), unframed);
    game.screen.MoveCursor(CursorMove::Right);
    const chart::CellArea x4 = chart::CellAreaOf({X4, 0}, game.screen.boardShape());
    EXPECT_EQ(game.window.shown.Pixel(x4.left + 1, x4.top + 1), draw::palette::red);
    EXPECT_NE(game.window.shown.Pixel(top.left + 1, top.top + 1), draw::palette::red);
    // The answer closes the board: its chart comes without the frame.
    game.screen.AnswerOrNext();
    EXPECT_EQ(game.window.shown, game.screen.chartBitmap());
}

// Return does what the Answer/Next button does where that button does
// anything: the answer, the next question, and Exit after Game Over.
TEST(AnswerKeyTest, WorksWhereTheButtonDoesSomething) {
    for (const Phase phase :
         {Phase::Opened, Phase::Question, Phase::Answer, Phase::Idle, Phase::ChartView}) {
        GameFixture game({"-", "-"});
        game.EnterPhase(phase);
        const Phase before = game.screen.phase();
        const int shows = game.window.chartShows;
        const auto events = game.window.events.size();
        if (phase != Phase::ChartView) {
            // The chart view's button is hidden; everywhere else it is shown.
            game.screen.AnswerOrNext();
        }
        const bool didSomething = game.screen.phase() != before ||
                                  game.window.chartShows != shows ||
                                  game.window.events.size() != events;
        EXPECT_EQ(AnswerButtonWorks(phase), didSomething) << static_cast<int>(phase);
    }
}

}  // namespace
}  // namespace velmora::screens
