#include "market/volatility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "random_walk.h"

namespace velmora::market {
namespace {

TEST(Volatility, CountsReturnsBetweenNeighbouringPricedWeeks) {
    struct Case {
        std::vector<std::int32_t> closes;
        int returns;
        double sigma;
    };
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
    closes[20] = 0;  // 19 returns
    EXPECT_FALSE(MeasureVolatility(closes).Usable());
    EXPECT_FALSE(MeasureVolatility(std::vector<std::int32_t>(51, 500)).Usable());
}

// Closes for the comparison below, each series a way a window can sit at the
// edge of usable: walks large and small, flat runs, unpriced weeks, returns
// that repeat exactly or differ in their last bits.
std::vector<std::int32_t> ComparisonCloses(const std::string& kind) {
    testing::SeededNormal normal(std::hash<std::string>{}(kind) % 1000 + 7);
    std::mt19937 gaps(11);
    std::vector<std::int32_t> closes;
    if (kind == "walk") {
        closes = testing::RandomWalkCloses(normal, 300, 1500, 0.04);
    } else if (kind == "barely moving") {
        // Mostly unchanged weeks: long runs of zero returns.
        closes = testing::RandomWalkCloses(normal, 300, 400, 0.0015);
    } else if (kind == "flat with one move") {
        closes.assign(300, 700);
        closes[150] = 701;
    } else if (kind == "alternating") {
        for (int i = 0; i < 300; ++i) {
            closes.push_back(i % 2 == 0 ? 100 : 110);
        }
    } else if (kind == "last bits") {
        // Neighbouring ratios of large prices: returns a few units apart in
        // their last places.
        constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max() - 400;
        for (int i = 0; i < 300; ++i) {
            closes.push_back(kTop + (i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 2) + i / 100);
        }
    } else if (kind == "gaps") {
        closes = testing::RandomWalkCloses(normal, 300, 90, 0.03);
        for (std::int32_t& close : closes) {
            if (gaps() % 4 == 0) {
                close = gaps() % 2 == 0 ? 0 : -5;
            }
        }
    } else if (kind == "sparse") {
        // About twenty priced returns a window: either side of the minimum.
        closes = testing::RandomWalkCloses(normal, 300, 3, 0.5);
        for (std::size_t i = 0; i < closes.size(); ++i) {
            if (gaps() % 7 < 3) {
                closes[i] = 0;
            }
        }
    }
    return closes;
}

TEST(Volatility, WeeklyReturnsJudgeEveryWindowAsMeasuringItWould) {
    int usable = 0;
    int unusable = 0;
    for (const char* kind : {"walk", "barely moving", "flat with one move", "alternating",
                             "last bits", "gaps", "sparse"}) {
        const std::vector<std::int32_t> closes = ComparisonCloses(kind);
        ASSERT_FALSE(closes.empty()) << kind;
        const WeeklyReturns returns(closes);
        for (const std::size_t count : {0, 1, 2, 21, 22, 35, 51}) {
            for (std::size_t first = 0; first + count <= closes.size(); ++first) {
                const bool expected =
                    MeasureVolatility(std::span(closes).subspan(first, count)).Usable();
                ASSERT_EQ(returns.Usable(first, count), expected)
                    << kind << ": " << count << " closes from " << first;
                ++(expected ? usable : unusable);
            }
        }
    }
    // The series reach both sides.
    EXPECT_GT(usable, 1000);
    EXPECT_GT(unusable, 1000);
}

}  // namespace
}  // namespace velmora::market
