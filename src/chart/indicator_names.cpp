/*
 * Converts the indicator toggles to a comma list of names and back. Both directions walk one table
 * that pairs each name with a member of IndicatorToggles, so a list written here parses to the
 * same toggles.
 */
#include "chart/indicator_names.h"

#include <array>

#include "market/indicator_names.h"

namespace velmora::chart {
namespace {

struct IndicatorName {
    std::string_view name;
    bool IndicatorToggles::*box;
};

// The toggles beside their names, in the order of the names.
constexpr std::array<bool IndicatorToggles::*, market::kIndicatorNames.size()> kBoxes{
    &IndicatorToggles::candles,  &IndicatorToggles::shortAverage, &IndicatorToggles::longAverage,
    &IndicatorToggles::ichimoku, &IndicatorToggles::psychoLine,   &IndicatorToggles::volumeRatio,
    &IndicatorToggles::rsi,      &IndicatorToggles::stochastics,
};

// Names and toggles are paired by position at compile time, so a reordering in either array must
// be repeated in the other, or a name would switch the wrong indicator.
constexpr std::array<IndicatorName, kBoxes.size()> kIndicatorNames = [] {
    std::array<IndicatorName, kBoxes.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = {market::kIndicatorNames[i], kBoxes[i]};
    }
    return names;
}();

constexpr std::string_view kNone = "none";

}  // namespace

std::string IndicatorListText(const IndicatorToggles& toggles) {
    std::string text;
    for (const IndicatorName& n : kIndicatorNames) {
        if (toggles.*n.box) {
            // The comma goes before each name except the first, so none trails.
            if (!text.empty()) {
                text += ',';
            }
            text += n.name;
        }
    }
    return text.empty() ? std::string(kNone) : text;
}

std::optional<IndicatorToggles> ParseIndicatorList(std::string_view list) {
    IndicatorToggles toggles = IndicatorToggles::None();
    // The word counts only as the whole list; inside a longer list it is looked up like any other
    // item.
    if (list == kNone) {
        return toggles;
    }
    while (true) {
        const auto comma = list.find(',');
        // Without a comma the count is npos and substr takes the whole rest. Spaces are not
        // trimmed, and a repeated name just sets its toggle again.
        const std::string_view item = list.substr(0, comma);
        bool known = false;
        for (const IndicatorName& n : kIndicatorNames) {
            if (n.name == item) {
                toggles.*n.box = true;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return toggles;
        }
        // After a trailing comma the rest is empty, and the next round looks up an empty name.
        list.remove_prefix(comma + 1);
    }
}

}  // namespace velmora::chart
