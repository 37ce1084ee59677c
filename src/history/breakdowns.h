#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "history/answer_record.h"
#include "history/chance_band.h"
#include "history/scored_answer.h"

namespace velmora::history {

// Return per coin of one group of answers ("FSpan on", "up", "trainer").
struct BreakdownGroup {
    std::string name;
    ReturnFigures figures;
};

// One way of splitting the answers: "indicators", "trend" or "mode".
struct Breakdown {
    std::string by;
    std::vector<BreakdownGroup> groups;
};

// A trend of the 13 weeks before the last shown one counts as up or down
// beyond 5% either way (in log price), as flat within.
inline constexpr double kFlatTrend = 0.05;
std::string_view TrendName(double trend13);

// What the breakdowns need of one answer, worked out once.
struct AnswerSummary {
    double stake = 0;
    double payout = 0;
    double expected = 0;      // ExpectedPayout
    double variance = 0;      // PayoutVariance
    unsigned indicators = 0;  // IndicatorBits
    std::size_t trend = 0;    // 0 up, 1 down, 2 flat
    Mode mode = Mode::Classic;
};
AnswerSummary Summarize(const ScoredAnswer& answer);

// The breakdowns in a fixed order, the groups named in the player's language:
// by each indicator shown or not ("Candle
// on", "Candle off", ... by the toggles' captions, for every indicator that
// was ever on), by trend
// ("up", "down", "flat") and by mode ("classic", "trainer"). Groups without
// answers are left out.
std::vector<Breakdown> Breakdowns(std::span<const AnswerSummary> answers);

// The same, one answer at a time, for a single pass over a long history.
class BreakdownTally {
  public:
    void Add(const AnswerSummary& a);
    std::vector<Breakdown> Breakdowns() const;

  private:
    // [indicator][0 shown, 1 not]
    std::array<std::array<ReturnSums, 2>, kIndicators.size()> byIndicator_{};
    std::array<ReturnSums, 3> byTrend_{};
    std::array<ReturnSums, 2> byMode_{};
    unsigned everShown_ = 0;
};

}  // namespace velmora::history
