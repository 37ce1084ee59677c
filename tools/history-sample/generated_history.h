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
    // How the player stakes:
    //   Coins    each coin goes to a cell that will win with chance skill,
    //            otherwise to a random cell: skill 0 cannot read charts;
    //   AllOnX4  with chance skill the player knows the x4 cell the answer
    //            lands in and stakes every coin there (nothing when it lands
    //            off the board), otherwise every coin on a random x4 cell;
    //   Nothing  never stakes a coin.
    enum class Staking { Coins, AllOnX4, Nothing };
    Staking staking = Staking::Coins;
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
