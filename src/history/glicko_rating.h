#pragma once

#include <vector>

#include "history/thinned_series.h"

namespace velmora::history {

// A Glicko-2 rating (Glickman): 1500 and RD 350 for a new player, volatility
// 0.06, system constant tau 0.5. Every answer is a game against the model,
// itself rated 1500 with no uncertainty, whose outcome is the answer's score
// turned into [0, 1] as e^s / (1 + e^s): 0.5 for staking nothing, more the
// further the stakes beat the model on the band that came in.
struct Rating {
    double value = 1500;
    double rd = 350;
    double volatility = 0.06;
    // RD above this: the rating rests on too few answers to mean much.
    static constexpr double kProvisionalRd = 110;
    bool provisional() const { return rd > kProvisionalRd; }
};

// One rating period done: the rating after it and how many answers it held.
struct RatingPoint {
    int answers = 0;  // answers rated so far
    Rating rating;
};

// The rating of one mode, ten answers to a rating period, fed one score at a
// time.
class RatingTally {
  public:
    static constexpr int kAnswersPerPeriod = 10;

    void Add(double score);
    // The rating now: the periods done and the answers of the one begun.
    Rating Current() const;
    // The rating after each period, thinned to a plot's worth over a long
    // history.
    std::vector<RatingPoint> History() const { return history_.Points(); }
    int answers() const { return answers_; }

  private:
    Rating rating_;
    std::vector<double> period_;  // outcomes of the period begun
    ThinnedSeries<RatingPoint> history_;
    int answers_ = 0;
};

// The rating after one period of outcomes against the model.
Rating AfterPeriod(const Rating& rating, const std::vector<double>& outcomes);

}  // namespace velmora::history
