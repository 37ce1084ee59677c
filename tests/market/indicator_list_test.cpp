#include "market/indicator_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace velmora::market {
namespace {

IndicatorToggles Only(std::initializer_list<std::size_t> rows) {
    IndicatorToggles toggles = IndicatorToggles::None();
    for (const std::size_t row : rows) {
        toggles.Set(row, true);
    }
    return toggles;
}

TEST(IndicatorNames, ListsAndParsesEveryCombinationTheSameWay) {
    const struct {
        IndicatorToggles toggles;
        const char* text;
    } cases[] = {
        {IndicatorToggles{}, "candles,short,long,ichimoku"},
        {IndicatorToggles::All(), "candles,short,long,ichimoku,psycho,vr,rsi,sk"},
        {IndicatorToggles::None(), "none"},
        {Only({kIchimoku, IndicatorIndex("rsi")}), "ichimoku,rsi"},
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

// Each row alone reaches its own toggle, name and history bit and no other,
// so a row added with a copied name or a shifted index shows up here.
TEST(IndicatorNames, EachRowRoundTripsAloneThroughItsNameAndItsBit) {
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        const IndicatorToggles alone = Only({i});
        for (std::size_t j = 0; j < kIndicators.size(); ++j) {
            EXPECT_EQ(alone[j], i == j) << kIndicators[i].name;
        }
        const std::string text = IndicatorListText(alone);
        EXPECT_EQ(text, kIndicators[i].name);
        EXPECT_EQ(ParseIndicatorList(text), alone) << text;
        EXPECT_EQ(IndicatorBits(text), 1u << i) << text;
        EXPECT_EQ(IndicatorIndex(kIndicators[i].key), i) << text;
    }
    EXPECT_EQ(IndicatorBits(IndicatorListText(IndicatorToggles::All())),
              (1u << kIndicators.size()) - 1);
}

}  // namespace
}  // namespace velmora::market
