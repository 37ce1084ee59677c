/*
 * Adds up stakes, payouts and their expected values by indicator, by trend and by mode, and turns
 * the sums into named groups. Summarize reduces a scored answer to the few numbers needed,
 * BreakdownTally::Add puts them into one slot per split, and Breakdowns reads the slots out. The
 * slot numbers tie these together: the trend index set in Summarize and the order of the names in
 * Breakdowns have to agree.
 */
#include "history/breakdowns.h"

#include <array>
#include <string_view>

#include "platform/words.h"

namespace velmora::history {
namespace {

constexpr std::array<std::string_view, 3> kTrends{"up", "down", "flat"};

// The groups of names that hold answers, in order.
template <std::size_t N>
std::vector<BreakdownGroup> Kept(const std::array<std::string, N>& names,
                                 const std::array<ReturnSums, N>& sums) {
    std::vector<BreakdownGroup> groups;
    for (std::size_t i = 0; i < N; ++i) {
        // Names and sums are matched by position. Leaving out empty groups also keeps
        // ReturnFigures from being given sums without answers.
        if (sums[i].answers > 0) {
            groups.push_back({names[i], ReturnFigures(sums[i])});
        }
    }
    return groups;
}

}  // namespace

// The limits themselves are flat: 0.06 is up, 0.05 and -0.05 are flat.
std::string_view TrendName(double trend13) {
    if (trend13 > kFlatTrend) {
        return kTrends[0];
    }
    if (trend13 < -kFlatTrend) {
        return kTrends[1];
    }
    return kTrends[2];
}

AnswerSummary Summarize(const ScoredAnswer& answer) {
    const std::string_view trend = TrendName(answer.trend13);
    double stake = 0;
    for (const CellRecord& cell : answer.cells) {
        stake += cell.stake;
    }
    // The trend becomes the index that Add uses for byTrend_: a trend13 of 0.06 is named up and
    // gives 0, one of -0.06 gives 1.
    return {.stake = stake,
            .payout = answer.payout,
            .expected = ExpectedPayout(answer.cells),
            .variance = PayoutVariance(answer.cells),
            .indicators = answer.indicatorBits,
            .trend = trend == kTrends[0]   ? 0u
                     : trend == kTrends[1] ? 1u
                                           : 2u,
            .mode = answer.mode};
}

void BreakdownTally::Add(const AnswerSummary& a) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        // Bit i belongs to kIndicators[i]. With bits 101, indicators 0 and 2 count as shown and
        // indicator 1 as not. Each answer goes to one side of each indicator, so the two sides
        // together hold all answers.
        const bool shown = (a.indicators >> i) & 1u;
        byIndicator_[i][shown ? 0 : 1].Add(a.stake, a.payout, a.expected, a.variance);
    }
    everShown_ |= a.indicators;
    // a.trend is used as an index unchecked and must be 0, 1 or 2.
    byTrend_[a.trend].Add(a.stake, a.payout, a.expected, a.variance);
    byMode_[a.mode == Mode::Classic ? 0 : 1].Add(a.stake, a.payout, a.expected, a.variance);
}

std::vector<Breakdown> Breakdowns(std::span<const AnswerSummary> answers) {
    BreakdownTally tally;
    for (const AnswerSummary& a : answers) {
        tally.Add(a);
    }
    return tally.Breakdowns();
}

std::vector<Breakdown> BreakdownTally::Breakdowns() const {
    Breakdown indicators{.by = "indicators"};
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        // For an indicator that was never on, the off group would merely repeat the figures of all
        // answers.
        if (((everShown_ >> i) & 1u) == 0) {
            continue;
        }
        const std::string name = platform::Words("Indicators", kIndicators[i].caption);
        const std::array<std::string, 2> names{
            platform::Fill(platform::Words("Breakdowns", "%1 on"), {name}),
            platform::Fill(platform::Words("Breakdowns", "%1 off"), {name})};
        for (BreakdownGroup& group : Kept(names, byIndicator_[i])) {
            indicators.groups.push_back(std::move(group));
        }
    }
    std::vector<Breakdown> breakdowns;
    // Added even when it has no groups, so the result has the same three entries whatever the
    // answers.
    breakdowns.push_back(std::move(indicators));
    // In the order of the trend index: up, down, flat.
    const std::array<std::string, 3> trends{platform::Words("Breakdowns", "up"),
                                            platform::Words("Breakdowns", "down"),
                                            platform::Words("Breakdowns", "flat")};
    breakdowns.push_back({"trend", Kept(trends, byTrend_)});
    const std::array<std::string, 2> modes{platform::Words("Breakdowns", "classic"),
                                           platform::Words("Breakdowns", "trainer")};
    breakdowns.push_back({"mode", Kept(modes, byMode_)});
    return breakdowns;
}

}  // namespace velmora::history
