/*
 * Checks the volatility measure against sigmas worked out by hand: log returns between
 * neighbouring priced weeks, their sample standard deviation, and the rule for when the result is
 * good enough to use.
 */
#include "trainer/volatility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velmora::trainer {
namespace {

TEST(Volatility, CountsReturnsBetweenNeighbouringPricedWeeks) {
    struct Case {
        std::vector<std::int32_t> closes;
        int returns;
        double sigma;
    };
    // A rise from 100 to 110 and the fall back have the same size in logs. With the gap, the
    // returns are r, r and -r: mean r / 3, variance 3 (r^2 - r^2 / 9) / 2 = 4 r^2 / 3. A single
    // return has no spread, so its sigma is 0.
    const double r = std::log(110.0 / 100.0);
    // Alternating +r, -r: mean 0, sample variance n r^2 / (n - 1).
    const Case cases[] = {
        {{}, 0, 0},
        {{100}, 0, 0},
        {{100, 110}, 1, 0},
        {{100, 110, 100}, 2, std::sqrt(2 * r * r)},
        {{100, 110, 100, 110, 100}, 4, std::sqrt(4 * r * r / 3)},
        // An empty week breaks the pairs on both sides of it.
        {{100, 110, 0, 100, 110, 100}, 3, std::sqrt(3 * (r * r - std::pow(r / 3, 2)) / 2)},
        {{0, 0, 100, 100, 100}, 2, 0},
    };
    for (const Case& c : cases) {
        const WeeklyVolatility v = MeasureVolatility(c.closes);
        EXPECT_EQ(v.returns, c.returns) << c.closes.size();
        EXPECT_NEAR(v.sigma, c.sigma, 1e-12) << c.closes.size();
    }
}

TEST(Volatility, UsableWithTwentyReturnsAndSomeMovement) {
    std::vector<std::int32_t> closes;
    for (int i = 0; i < 21; ++i) {
        closes.push_back(i % 2 == 0 ? 100 : 101);
    }
    EXPECT_TRUE(MeasureVolatility(closes).Usable());
    // The last week belongs to one pair, so emptying it costs one return of the 20.
    closes[20] = 0;  // 19 returns
    EXPECT_FALSE(MeasureVolatility(closes).Usable());
    // Fifty returns are plenty, but all are zero.
    EXPECT_FALSE(MeasureVolatility(std::vector<std::int32_t>(51, 500)).Usable());
}

}  // namespace
}  // namespace velmora::trainer
