#include "history/breakdowns.h"

#include <array>
#include <string_view>

namespace velmora::history {
namespace {

// The names velmora-data chart takes, in the chart's order.
constexpr std::array<std::string_view, 8> kIndicators{"candles", "short", "long", "ichimoku",
                                                      "psycho",  "vr",    "rsi",  "sk"};
constexpr std::array<std::string_view, 3> kTrends{"up", "down", "flat"};
constexpr std::array<std::string_view, 2> kModes{"classic", "trainer"};

unsigned IndicatorBits(std::string_view list) {
    unsigned bits = 0;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            if (kIndicators[i] == name) {
                bits |= 1u << i;
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return bits;
}

// The groups of names that hold answers, in order.
template <std::size_t N>
std::vector<BreakdownGroup> Kept(const std::array<std::string, N>& names,
                                 std::array<ReturnFigures, N>& figures) {
    std::vector<BreakdownGroup> groups;
    for (std::size_t i = 0; i < N; ++i) {
        if (figures[i].answers > 0) {
            groups.push_back({names[i], figures[i]});
        }
    }
    return groups;
}

}  // namespace

std::string_view TrendName(double trend13) {
    if (trend13 > kFlatTrend) {
        return kTrends[0];
    }
    if (trend13 < -kFlatTrend) {
        return kTrends[1];
    }
    return kTrends[2];
}

AnswerSummary Summarize(const AnswerRecord& answer) {
    const std::string_view trend = TrendName(answer.trend13);
    return {.stake = static_cast<double>(StakeSum(answer)),
            .payout = answer.payout,
            .variance = PayoutVariance(answer),
            .indicators = IndicatorBits(answer.indicators),
            .trend = trend == kTrends[0]   ? 0u
                     : trend == kTrends[1] ? 1u
                                           : 2u,
            .mode = answer.mode};
}

std::vector<Breakdown> Breakdowns(std::span<const AnswerSummary> answers) {
    // [indicator][0 shown, 1 not]
    std::array<std::array<ReturnFigures, 2>, kIndicators.size()> byIndicator{};
    std::array<ReturnFigures, kTrends.size()> byTrend{};
    std::array<ReturnFigures, kModes.size()> byMode{};
    unsigned everShown = 0;
    for (const AnswerSummary& a : answers) {
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            const bool shown = (a.indicators >> i) & 1u;
            byIndicator[i][shown ? 0 : 1].Add(a.stake, a.payout, a.variance);
        }
        everShown |= a.indicators;
        byTrend[a.trend].Add(a.stake, a.payout, a.variance);
        byMode[a.mode == Mode::Classic ? 0 : 1].Add(a.stake, a.payout, a.variance);
    }

    Breakdown indicators{.by = "indicators"};
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        if (((everShown >> i) & 1u) == 0) {
            continue;
        }
        const std::string name(kIndicators[i]);
        const std::array<std::string, 2> names{name + " on", name + " off"};
        for (BreakdownGroup& group : Kept(names, byIndicator[i])) {
            indicators.groups.push_back(std::move(group));
        }
    }
    std::vector<Breakdown> breakdowns;
    breakdowns.push_back(std::move(indicators));
    const std::array<std::string, 3> trends{"up", "down", "flat"};
    breakdowns.push_back({"trend", Kept(trends, byTrend)});
    const std::array<std::string, 2> modes{"classic", "trainer"};
    breakdowns.push_back({"mode", Kept(modes, byMode)});
    return breakdowns;
}

}  // namespace velmora::history
