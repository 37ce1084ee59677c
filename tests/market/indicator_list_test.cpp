#include "market/indicator_list.h"

#include <gtest/gtest.h>

namespace velmora::market {
namespace {

TEST(IndicatorNames, ListsAndParsesEveryCombinationTheSameWay) {
    const struct {
        IndicatorToggles toggles;
        const char* text;
    } cases[] = {
        {IndicatorToggles{}, "candles,short,long,ichimoku"},
        {IndicatorToggles::All(), "candles,short,long,ichimoku,psycho,vr,rsi,sk"},
        {IndicatorToggles::None(), "none"},
        {{false, false, false, true, false, false, true, false}, "ichimoku,rsi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IndicatorListText(c.toggles), c.text);
        EXPECT_EQ(ParseIndicatorList(c.text), c.toggles) << c.text;
    }
    // Order and repeats do not matter when parsing.
    EXPECT_EQ(ParseIndicatorList("rsi,ichimoku,rsi"), cases[3].toggles);
    for (const char* bad : {"", "rsi,", "RSI", "candles,none", "macd"}) {
        EXPECT_EQ(ParseIndicatorList(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace velmora::market
