/*
 * Checks ScoreAnswer against hand-worked boards and then against a simulation. Staked builds the
 * shared sample board with chosen stakes, and tests change its won flags, odds or chances before
 * scoring it. The expected score is the log of coins after over coins before, where a winning
 * stake pays stake / chance and unstaked coins are kept. The last test draws results from the
 * board's own chances and looks only at the sign of the average.
 */
#include "history/answer_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "history_records.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;

// SampleAnswer's board (x8 chances 0.03 0.12 0.35 0.30 0.10 0.02, cells 0-5;
// x4 6-8, x2 9-10) with only the given stakes, x8 row 3 winning.
std::vector<CellRecord> Staked(std::vector<std::pair<int, int>> stakes) {
    std::vector<CellRecord> cells = SampleAnswer().cells;
    // SampleAnswer comes with stakes of its own, which would otherwise add to the given ones.
    for (CellRecord& cell : cells) {
        cell.stake = 0;
    }
    for (const auto& [index, stake] : stakes) {
        // Assigns rather than adds, so an index given twice keeps only its last stake.
        cells[static_cast<std::size_t>(index)].stake = stake;
    }
    return cells;
}

TEST(AnswerScore, IsTheLogGrowthOfTheCoinsAtTheModelsOdds) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> stakes;
        double coinsBefore;
        // Apart from floored cases, yours is model times e to the score: 5 of 10 coins lost halves
        // the balance, so 0.30 becomes 0.15.
        double score, yours, model;
        bool floored;
    };
    const double kWin = 0.30;  // x8 row 3, the narrowest winning cell
    const Case cases[] = {
        {"nothing staked", {}, 10, 0, kWin, kWin, false},
        {"all on the winner", {{3, 10}}, 10, std::log(1 / kWin), 1, kWin, false},
        // 4 of 10 on the winner, 6 held back: 6 + 4 / 0.3 = 19.33 coins.
        {"held back coins are kept",
         {{3, 4}},
         10,
         std::log((6 + 4 / kWin) / 10),
         (6 + 4 / kWin) / 10 * kWin,
         kWin,
         false},
        {"a loser and coins kept", {{0, 5}}, 10, std::log(0.5), 0.5 * kWin, kWin, false},
        // x4 row 1 (chance 0.65) and the x2 bottom half (0.42) win with x8 row 3.
        {"nested cells add",
         {{3, 2}, {7, 3}, {10, 5}},
         10,
         std::log((2 / kWin + 3 / 0.65 + 5 / 0.42) / 10),
         (2 / kWin + 3 / 0.65 + 5 / 0.42) / 10 * kWin,
         kWin,
         false},
        {"everything staked and lost", {{0, 10}}, 10, kScoreFloor, 0, kWin, true},
        {"a balance below the stakes counts the stakes", {{0, 10}}, 4, kScoreFloor, 0, kWin, true},
        {"a classic balance",
         {{3, 1}},
         100,
         std::log((99 + 1 / kWin) / 100),
         (99 + 1 / kWin) / 100 * kWin,
         kWin,
         false},
    };
    for (const Case& c : cases) {
        const AnswerScore s = ScoreAnswer(Staked(c.stakes), c.coinsBefore);
        EXPECT_NEAR(s.score, c.score, 1e-12) << c.what;
        EXPECT_NEAR(s.yours, c.yours, 1e-12) << c.what;
        EXPECT_NEAR(s.model, c.model, 1e-12) << c.what;
        EXPECT_EQ(s.floored, c.floored) << c.what;
    }
    EXPECT_EQ(ScoreAnswer(Staked({}), 10).score, 0.0);  // exactly, not nearly
}

TEST(AnswerScore, OffTheBoardTheModelsShareIsWhatNoBandHolds) {
    // The six x8 chances sum to 0.92, which leaves 0.08 for a result outside them. With no cell
    // won, the 4 staked coins are lost and 6 of 10 remain, hence log(0.6).
    std::vector<CellRecord> cells = Staked({{2, 4}});
    for (CellRecord& cell : cells) {
        cell.won = false;
    }
    const AnswerScore s = ScoreAnswer(cells, 10);
    EXPECT_NEAR(s.model, 1 - 0.92, 1e-12);
    EXPECT_NEAR(s.score, std::log(0.6), 1e-12);
    EXPECT_NEAR(s.yours, 0.6 * s.model, 1e-12);
}

TEST(AnswerScore, JudgesByTheKeptProbabilityNotThePrintedOdds) {
    std::vector<CellRecord> cells = Staked({{3, 10}});
    for (CellRecord& cell : cells) {
        // For the 0.30 cell this gives floor(33.3) / 10 = 3.3, so scoring by odds would yield
        // log(3.3) instead of log(3.33), far outside the tolerance.
        cell.odds = std::floor(10 / *cell.chance) / 10;  // rounded down, as printed
    }
    EXPECT_NEAR(ScoreAnswer(cells, 10).score, std::log(1 / 0.3), 1e-12);
    // Cells kept without it fall back to 1 / odds.
    for (CellRecord& cell : cells) {
        cell.chance.reset();
    }
    EXPECT_NEAR(ScoreAnswer(cells, 10).score, std::log(cells[3].odds), 1e-12);
    EXPECT_NEAR(ModelProbability(cells[3]), 1 / cells[3].odds, 1e-15);
}

// With no information the score's average is below 0 whatever the stakes:
// drawn from the model itself, thousands of questions of fixed random stakes.
TEST(AnswerScore, GuessesThatKnowNothingAverageBelowZero) {
    // A fixed seed makes the draws repeat from run to run.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> cellOf(0, 10), coinsOf(1, 10);
    std::discrete_distribution<int> rowOf({0.03, 0.12, 0.35, 0.30, 0.10, 0.02, 0.08});
    for (int player = 0; player < 5; ++player) {
        std::vector<std::pair<int, int>> stakes;
        for (int coin = coinsOf(random); coin > 0; --coin) {
            stakes.push_back({cellOf(random), 1});
        }
        double sum = 0;
        constexpr int kQuestions = 20000;
        for (int q = 0; q < kQuestions; ++q) {
            std::vector<CellRecord> cells = Staked({});
            for (const auto& [index, stake] : stakes) {
                // Several coins may land on one cell, so they are added up here; passing the list
                // to Staked would keep just one of them.
                cells[static_cast<std::size_t>(index)].stake += stake;
            }
            const int row = rowOf(random);  // 6: off the board
            for (CellRecord& cell : cells) {
                // Number of x8 rows one cell of the column covers. Row 3 thus wins x4 row 3 / 2 =
                // 1 and x2 row 3 / 3 = 1.
                const int span = cell.column == Column::X8 ? 1 : cell.column == Column::X4 ? 2 : 3;
                cell.won = row < 6 && cell.row == row / span;
            }
            sum += ScoreAnswer(cells, 10).score;
        }
        // At the model's odds a stake returns itself on average, and the log of a varying balance
        // averages below the log of its mean.
        EXPECT_LT(sum / kQuestions, 0) << "player " << player;
    }
}

}  // namespace
}  // namespace velmora::history
