#include "market/chance_model.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora::market {
namespace {

// Odds round down to a tenth, never up: a band never pays more than it is worth.
TEST(FairOddsTenths, OneOverTheChanceRoundedDownToATenth) {
    const struct {
        double chance;
        std::int64_t tenths;
    } cases[] = {
        {1.0, 10}, {0.5, 20}, {0.3, 33}, {0.07, 142}, {0.25, 40}, {0.0668, 149},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FairOddsTenths(c.chance), c.tenths) << c.chance;
    }
}

}  // namespace
}  // namespace velmora::market
