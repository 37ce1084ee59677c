#include "chart/indicator_names.h"

namespace velmora::chart {
namespace {

struct IndicatorName {
    std::string_view name;
    bool IndicatorToggles::*box;
};

constexpr IndicatorName kIndicatorNames[] = {
    {"candles", &IndicatorToggles::candles},   {"short", &IndicatorToggles::shortAverage},
    {"long", &IndicatorToggles::longAverage},  {"ichimoku", &IndicatorToggles::ichimoku},
    {"psycho", &IndicatorToggles::psychoLine}, {"vr", &IndicatorToggles::volumeRatio},
    {"rsi", &IndicatorToggles::rsi},           {"sk", &IndicatorToggles::stochastics},
};

constexpr std::string_view kNone = "none";

}  // namespace

std::string IndicatorListText(const IndicatorToggles& toggles) {
    std::string text;
    for (const IndicatorName& n : kIndicatorNames) {
        if (toggles.*n.box) {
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
    if (list == kNone) {
        return toggles;
    }
    while (true) {
        const auto comma = list.find(',');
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
        list.remove_prefix(comma + 1);
    }
}

}  // namespace velmora::chart
