/*
 * Turns indicator toggles into a comma list and back, matching names exactly against kIndicators.
 * The two readers differ in strictness: ParseIndicatorList gives up at the first name it does not
 * know, while IndicatorBits passes over it.
 */
#include "market/indicator_list.h"

namespace velmora::market {
namespace {

// No row of the table has this name, so it counts only as the whole list: "none,rsi" does not
// parse, and IndicatorBits gives 0 for "none".
constexpr std::string_view kNone = "none";

}  // namespace

std::string IndicatorListText(const IndicatorToggles& toggles) {
    std::string text;
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        if (toggles[i]) {
            if (!text.empty()) {
                text += ',';
            }
            text += kIndicators[i].name;
        }
    }
    return text.empty() ? std::string(kNone) : text;
}

std::optional<IndicatorToggles> ParseIndicatorList(std::string_view list) {
    IndicatorToggles toggles = IndicatorToggles::None();
    if (list == kNone) {
        return toggles;
    }
    while (true) {
        const auto comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        bool known = false;
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            if (kIndicators[i].name == item) {
                toggles.Set(i, true);
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return toggles;
        }
        // After a trailing comma the rest is empty, which matches no row, so "rsi," gives nothing.
        // A name given twice just sets its toggle again.
        list.remove_prefix(comma + 1);
    }
}

unsigned IndicatorBits(std::string_view list) {
    unsigned bits = 0;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            if (kIndicators[i].name == name) {
                // "short,rsi" sets bits 1 and 6, which makes 66.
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

}  // namespace velmora::market
