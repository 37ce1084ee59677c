#include "history/breakdowns.h"

#include <array>
#include <string_view>

namespace velmora::history {
namespace {

// The names velmora-data chart takes, in the chart's order.
constexpr std::array<std::string_view, 8> kIndicators{"candles", "short", "long", "ichimoku",
                                                      "psycho",  "vr",    "rsi",  "sk"};

bool Shows(std::string_view list, std::string_view indicator) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (list.substr(0, comma) == indicator) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return false;
}

// Groups answers by a key, in the order the names are given.
template <typename KeyOf>
Breakdown Split(std::string by, std::span<const std::string> names,
                std::span<const AnswerRecord> answers, std::span<const double> variances,
                KeyOf keyOf) {
    Breakdown breakdown{.by = std::move(by)};
    std::vector<BreakdownGroup> groups(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        groups[i].name = names[i];
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::size_t key = keyOf(answers[i]);
        groups[key].figures.Add(answers[i], variances[i]);
    }
    for (BreakdownGroup& group : groups) {
        if (group.figures.answers > 0) {
            breakdown.groups.push_back(std::move(group));
        }
    }
    return breakdown;
}

}  // namespace

std::string_view TrendName(double trend13) {
    if (trend13 > kFlatTrend) {
        return "up";
    }
    if (trend13 < -kFlatTrend) {
        return "down";
    }
    return "flat";
}

std::vector<Breakdown> Breakdowns(std::span<const AnswerRecord> answers,
                                  std::span<const double> variances) {
    std::vector<Breakdown> breakdowns;

    Breakdown indicators{.by = "indicators"};
    for (const std::string_view indicator : kIndicators) {
        const std::string name(indicator);
        const std::array<std::string, 2> names{name + " on", name + " off"};
        bool everOn = false;
        for (const AnswerRecord& a : answers) {
            everOn = everOn || Shows(a.indicators, indicator);
        }
        if (!everOn) {
            continue;
        }
        Breakdown split = Split("", names, answers, variances, [&](const AnswerRecord& a) {
            return Shows(a.indicators, indicator) ? std::size_t{0} : std::size_t{1};
        });
        for (BreakdownGroup& group : split.groups) {
            indicators.groups.push_back(std::move(group));
        }
    }
    breakdowns.push_back(std::move(indicators));

    const std::array<std::string, 3> trends{"up", "down", "flat"};
    breakdowns.push_back(Split("trend", trends, answers, variances, [](const AnswerRecord& a) {
        const std::string_view name = TrendName(a.trend13);
        return name == "up" ? std::size_t{0} : name == "down" ? std::size_t{1} : std::size_t{2};
    }));

    const std::array<std::string, 2> modes{"classic", "trainer"};
    breakdowns.push_back(Split("mode", modes, answers, variances, [](const AnswerRecord& a) {
        return a.mode == Mode::Classic ? std::size_t{0} : std::size_t{1};
    }));
    return breakdowns;
}

}  // namespace velmora::history
