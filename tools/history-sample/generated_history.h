#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "history/answer_record.h"

namespace velmora::tools {

// A made-up player's answers on made-up questions, for the statistics'
// tests, benchmarks and screenshots. Every question is a driftless random
// walk of 10 weekly normal steps from the last shown close, on a board priced
// the way the trainer prices it: six x8 bands, equal in log price, spanning
// 1.5 standard deviations of the 10-week change either way, each cell keeping
// its chance P under that walk and odds of 1 / P rounded down to a tenth.
struct HistoryRecipe {
    int answers = 100;
    std::uint32_t seed = 1;
    // Chance that a coin goes to a cell that will win, otherwise to a random
    // cell: 0 is a player who cannot read charts.
    double skill = 0;
    // Share of classic answers (odds 8/4/2 on the same board, each cell with
    // its chance), the rest trainer.
    double classicShare = 0;
    // Whole coins per question, drawn from [minCoins, maxCoins].
    int minCoins = 0, maxCoins = 10;
    // answeredAt of the first answer; each next one a few minutes later.
    std::int64_t firstUnixSeconds = 1796083200;  // 2026-12-01T00:00:00Z
};

std::vector<history::AnswerRecord> GenerateHistory(const HistoryRecipe& recipe);

// One question as described above, unstaked: the board's 11 cells with odds
// and wins, closes and dates filled in. trainerOdds false gives odds 8/4/2.
history::AnswerRecord RandomWalkQuestion(std::mt19937_64& random, bool trainerOdds);

// Chance of each x8, x4 and x2 cell of that board, top band first per column.
std::vector<double> FairBoardChances();

}  // namespace velmora::tools
