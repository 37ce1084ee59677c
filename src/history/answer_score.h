#pragma once

#include <span>

#include "history/answer_record.h"

namespace velmora::history {

// The score of one answer: the log growth of the question's coins,
// ln(coins after / coins before), with every staked cell paid at the model's
// fair odds 1 / P and coins held back kept. Under those odds a player's stakes
// and held-back coins are a distribution over the bands, and the score is the
// log of how many times more that distribution put on the band that came in
// than the model did: its expectation is highest only for the player's true
// beliefs, 0 for staking nothing, below 0 for any guess that knows nothing.
//
// A question whose every coin was staked and lost would score minus
// infinity; it scores kScoreFloor instead, as if a twentieth of the coins had
// been kept.
inline constexpr double kScoreFloor = -2.995732273553991;  // ln(1 / 20)

// The model's probability that a cell's band comes in: the probability kept
// with the cell (every classic cell, every trainer cell since they were
// kept), else 1 / odds (trainer answers kept before); 0 for a cell that pays
// nothing. Inline: the statistics ask it of every cell of every answer.
inline double ModelProbability(const CellRecord& cell) {
    if (cell.odds <= 0) {
        return 0;
    }
    return cell.chance ? *cell.chance : 1 / cell.odds;
}

// What one answer scored, and what the score rests on.
struct AnswerScore {
    double score = 0;      // ln(after / before), never below kScoreFloor
    bool floored = false;  // everything was staked and lost
    double staked = 0;     // coins staked
    double before = 0;     // the question's coins: coinsBefore, at least what was staked
    // The share of the question's coins, and of the model's probability, on
    // the band that came in: the narrowest winning cell, or outside the board
    // when none won. yours = model * e^score, unless floored.
    double yours = 0;
    double model = 0;
};

// Scores cells (every cell of the board as kept, stakes and wins) on
// coinsBefore coins. Staking nothing scores exactly 0.
AnswerScore ScoreAnswer(std::span<const CellRecord> cells, double coinsBefore);
inline AnswerScore ScoreAnswer(const AnswerRecord& answer) {
    return ScoreAnswer(answer.cells, answer.coinsBefore);
}

// The score alone.
inline double LogScore(std::span<const CellRecord> cells, double coinsBefore) {
    return ScoreAnswer(cells, coinsBefore).score;
}

}  // namespace velmora::history
