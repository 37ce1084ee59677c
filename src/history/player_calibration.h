#pragma once

#include <array>
#include <vector>

#include "history/scored_answer.h"

namespace velmora::history {

// One band of an answer's finest split of prices: below the board, each x8
// band, above the board. model is the model's probability of it; yours the
// share the player's stakes gave it, read at the model's fair odds (coins
// held back spread as the model spreads them).
struct BandShare {
    double low = 0, high = 0;  // prices; 0 and infinity off the board
    double model = 0;
    double yours = 0;
    bool cameIn = false;
    bool offBoard = false;
};

// The bands of an answer, lowest first; empty for a board without an x8
// column. The shares add up to 1.
std::vector<BandShare> PlayerDistribution(const ScoredAnswer& answer);

// Staked cells whose share by the player's stakes fell in [from, to), and how
// often they came in: a calibrated player's hitRate stays near meanShare.
struct StakeCalibrationBin {
    double from = 0, to = 0;
    int cells = 0;
    int hits = 0;
    double meanShare = 0;
    double hitRate = 0;
    double low = 0, high = 0;  // 95 % (Wilson) interval of hitRate
};

inline constexpr int kStakeCalibrationBins = 10;
inline constexpr int kPitBins = 10;

// The player's calibration, one answer at a time: the staked cells by their
// share, and where each answer with stakes fell within the player's own
// distribution (its probability integral transform; an answer's band spans
// a range of it, spread evenly over the bins it covers, so counts may be
// fractions). A flat histogram is calibrated; a U too sure; a hump too timid.
class PlayerCalibrationTally {
  public:
    void Add(const ScoredAnswer& answer);
    std::vector<StakeCalibrationBin> Bins() const;  // only bins holding a cell
    const std::array<double, kPitBins>& Pit() const { return pit_; }
    int pitAnswers() const { return pitAnswers_; }

  private:
    struct Sums {
        int cells = 0, hits = 0;
        double share = 0;
    };
    std::array<Sums, kStakeCalibrationBins> sums_{};
    std::array<double, kPitBins> pit_{};
    int pitAnswers_ = 0;
    std::vector<BandShare> bands_;  // the answer being added; kept for its room
};

// The 95 % Wilson interval of hits in trials.
std::pair<double, double> WilsonInterval(int hits, int trials);

}  // namespace velmora::history
