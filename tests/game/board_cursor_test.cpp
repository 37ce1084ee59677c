#include "game/board_cursor.h"

#include "game/answer_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace velmora::game {
namespace {

using testing::GameFixture;

// Presses the moves in order; "L", "R", "U", "D".
void Press(BoardCursor& cursor, const std::string& moves, Phase phase = Phase::Question) {
    for (const char move : moves) {
        switch (move) {
            case 'L':
                cursor.Move(CursorMove::Left, phase);
                break;
            case 'R':
                cursor.Move(CursorMove::Right, phase);
                break;
            case 'U':
                cursor.Move(CursorMove::Up, phase);
                break;
            case 'D':
                cursor.Move(CursorMove::Down, phase);
                break;
            default:
                FAIL() << "no move " << move;
        }
    }
}

TEST(BoardCursorTest, StartsHiddenOnTheTopX8CellAndTheFirstKeyOnlyShowsIt) {
    BoardCursor cursor;
    EXPECT_FALSE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), (BoardCell{0, 0}));
    EXPECT_TRUE(cursor.Move(CursorMove::Down, Phase::Question));
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), (BoardCell{0, 0}));
}

struct MoveCase {
    const char* moves;  // after the first key, which only shows the cursor
    BoardCell cell;
};

class BoardCursorMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(BoardCursorMoveTest, LandsOnTheCellAtTheSameHeight) {
    BoardCursor cursor;
    cursor.Move(CursorMove::Up, Phase::Question);
    Press(cursor, GetParam().moves);
    EXPECT_EQ(cursor.Cell(), GetParam().cell) << GetParam().moves;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BoardCursorMoveTest,
    ::testing::Values(
        // Down the x8 column, stopping at its last row; up stops at the top.
        MoveCase{"D", {0, 1}}, MoveCase{"DDDDD", {0, 5}}, MoveCase{"DDDDDDD", {0, 5}},
        MoveCase{"UU", {0, 0}}, MoveCase{"L", {0, 0}},
        // Across from x8: rows 0-1 lie beside x4 row 0 and x2 row 0, rows 2-3
        // beside x4 row 1, row 3 beside x2 row 1 (90 to 180), row 5 beside the
        // last x4 and x2 rows.
        MoveCase{"R", {1, 0}}, MoveCase{"RR", {2, 0}}, MoveCase{"RRR", {2, 0}},
        MoveCase{"DR", {1, 0}}, MoveCase{"DDR", {1, 1}}, MoveCase{"DDDR", {1, 1}},
        MoveCase{"DDDRR", {2, 1}}, MoveCase{"DDDDDR", {1, 2}}, MoveCase{"DDDDDRR", {2, 1}},
        // Across and back returns to the x8 row the cursor came from.
        MoveCase{"DRL", {0, 1}}, MoveCase{"DDDRRLL", {0, 3}}, MoveCase{"DDDDDRRLL", {0, 5}},
        // A move within x4 sets the height: its row 1 (60 to 120, middle 90)
        // lies beside x8 row 3 and x2 row 1.
        MoveCase{"RD", {1, 1}}, MoveCase{"RDL", {0, 3}}, MoveCase{"RDR", {2, 1}},
        MoveCase{"RDDD", {1, 2}}, MoveCase{"RRD", {2, 1}}, MoveCase{"RRDD", {2, 1}},
        MoveCase{"RRDL", {1, 2}}, MoveCase{"RRDLL", {0, 4}}, MoveCase{"RRDU", {2, 0}}));

TEST(BoardCursorTest, MovesOnlyWhileAQuestionIsOpen) {
    for (const Phase phase : {Phase::Opened, Phase::Answer, Phase::Idle, Phase::ChartView}) {
        BoardCursor cursor;
        EXPECT_FALSE(cursor.Move(CursorMove::Down, phase));
        EXPECT_FALSE(cursor.Shown());
        cursor.Move(CursorMove::Down, Phase::Question);
        EXPECT_FALSE(cursor.Move(CursorMove::Down, phase));
        EXPECT_EQ(cursor.Cell(), (BoardCell{0, 0}));
        EXPECT_FALSE(cursor.FrameShown(phase));
        EXPECT_TRUE(cursor.FrameShown(Phase::Question));
    }
}

TEST(BoardCursorTest, AMoveAgainstTheEdgeChangesNothing) {
    BoardCursor cursor;
    cursor.Move(CursorMove::Up, Phase::Question);
    EXPECT_FALSE(cursor.Move(CursorMove::Up, Phase::Question));
    EXPECT_FALSE(cursor.Move(CursorMove::Left, Phase::Question));
    EXPECT_TRUE(cursor.Move(CursorMove::Right, Phase::Question));
}

TEST(BoardCursorTest, AreasFollowTheBoardsGrid) {
    const struct {
        const char* moves;
        CellArea area;
    } cases[] = {
        {"", {450, 20, 470, 50}},    {"DDDDD", {450, 170, 470, 200}},
        {"R", {470, 20, 490, 80}},   {"RDD", {470, 140, 490, 200}},
        {"RR", {490, 20, 510, 110}}, {"RRD", {490, 110, 510, 200}},
    };
    for (const auto& c : cases) {
        BoardCursor cursor;
        cursor.Move(CursorMove::Up, Phase::Question);
        Press(cursor, c.moves);
        EXPECT_EQ(cursor.Area(510), c.area) << c.moves;
    }
}

// Every cell: Space stakes one coin on it and Backspace takes it back, as the
// mouse's buttons on the same cell do.
TEST(BoardCursorTest, StakesAndUnstakesOnEveryCellAsTheMouseDoes) {
    const std::vector<std::pair<std::string, BoardCell>> cells{
        {"", {0, 0}},     {"D", {0, 1}},     {"DD", {0, 2}},  {"DDD", {0, 3}},
        {"DDDD", {0, 4}}, {"DDDDD", {0, 5}}, {"R", {1, 0}},   {"RD", {1, 1}},
        {"RDD", {1, 2}},  {"RR", {2, 0}},    {"RRD", {2, 1}},
    };
    for (const auto& [moves, cell] : cells) {
        SCOPED_TRACE(moves);
        GameFixture keys({"-", "-"});
        keys.StartGame();
        BoardCursor cursor;
        cursor.Move(CursorMove::Up, Phase::Question);
        Press(cursor, moves);
        cursor.Stake(keys.screen);
        cursor.Stake(keys.screen);

        GameFixture mouse({"-", "-"});
        mouse.StartGame();
        const CellArea area = cursor.Area(510);
        for (int i = 0; i < 2; ++i) {
            mouse.screen.PressChart(chart::MouseButton::Left, area.right - 1, area.bottom - 1);
        }
        const auto column = static_cast<std::size_t>(cell.column);
        const auto row = static_cast<std::size_t>(cell.row);
        EXPECT_EQ(keys.screen.board().picture().stakes[column][row], 2);
        EXPECT_EQ(keys.screen.board().picture().stakes, mouse.screen.board().picture().stakes);
        EXPECT_EQ(keys.screen.coins(), kStartCoins - 2);
        EXPECT_EQ(keys.screen.chartBitmap().ToArgb(), mouse.screen.chartBitmap().ToArgb());

        cursor.Unstake(keys.screen);
        EXPECT_EQ(keys.screen.board().picture().stakes[column][row], 1);
        EXPECT_EQ(keys.screen.coins(), kStartCoins - 1);
    }
}

TEST(BoardCursorTest, StakesFollowTheBoardsRules) {
    GameFixture game({"-", "-"});
    game.StartGame();
    BoardCursor cursor;
    // Backspace on an empty cell takes nothing; at most 9 coins per cell.
    cursor.Unstake(game.screen);
    EXPECT_EQ(game.screen.coins(), kStartCoins);
    EXPECT_TRUE(cursor.Shown());
    for (int i = 0; i < 10; ++i) {
        cursor.Stake(game.screen);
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
        BoardCursor cursor;
        cursor.Move(CursorMove::Right, Phase::Question);
        cursor.Stake(game.screen);
        cursor.Unstake(game.screen);
        EXPECT_EQ(game.screen.board().picture().stakes, bets);
        EXPECT_EQ(game.screen.coins(), coins);
    }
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
}  // namespace velmora::game
