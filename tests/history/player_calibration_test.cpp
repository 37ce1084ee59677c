#include "history/player_calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "history_records.h"

namespace velmora::history {
namespace {

using testing::Settled;

// Settled's board (x8 bands 100 wide from 1000 to 1600, chances 1/odds) on
// 10 coins, shown at the close centred on it in log price, so that what no
// band holds splits evenly: 1/8 below the board, 1/8 above it.
ScoredAnswer Centred(std::vector<std::pair<int, int>> stakes, int winningRow) {
    ScoredAnswer a = Scored(Settled(std::move(stakes), winningRow));
    a.shownClose = std::sqrt(1000.0 * 1600.0);
    return a;
}

// The x8 cells (the first six) put in the order given, top band first being
// {0, 1, 2, 3, 4, 5}; the other cells stay after them.
ScoredAnswer Listed(ScoredAnswer a, const std::vector<int>& order) {
    const std::vector<CellRecord> x8(a.cells.begin(), a.cells.begin() + 6);
    for (std::size_t i = 0; i < order.size(); ++i) {
        a.cells[i] = x8[static_cast<std::size_t>(order[i])];
    }
    return a;
}

TEST(PlayerDistribution, SharesFollowTheStakesAtFairOddsHoweverTheBoardIsListed) {
    // 3 coins on x8 [1300, 1400) pay 24 there, 2 on x2 [1300, 1600) pay 4 on
    // its three bands, 5 kept: each band's coins over 10, times its 1/8,
    // then scaled to add up to 1 (fair x2 odds make them 0.95), are n / 76.
    const double coins[] = {5, 5, 5, 5, 33, 9, 9, 5};
    const ScoredAnswer settled = Centred({{2, 3}, {9, 2}}, 3);
    const struct {
        const char* what;
        std::vector<int> order;
    } cases[] = {
        {"top first, as the board deals them", {0, 1, 2, 3, 4, 5}},
        {"lowest first", {5, 4, 3, 2, 1, 0}},
        {"shuffled", {3, 0, 5, 1, 4, 2}},
    };
    for (const auto& c : cases) {
        const std::vector<BandShare> bands = PlayerDistribution(Listed(settled, c.order));
        ASSERT_EQ(bands.size(), 8u) << c.what;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << c.what << ", band " << i);
            const bool off = i == 0 || i == 7;
            EXPECT_EQ(bands[i].offBoard, off);
            EXPECT_EQ(bands[i].low, i == 0 ? 0 : 900 + 100 * static_cast<double>(i));
            EXPECT_EQ(bands[i].high, i == 7 ? INFINITY : 1000 + 100 * static_cast<double>(i));
            EXPECT_NEAR(bands[i].model, 0.125, 1e-12);
            EXPECT_NEAR(bands[i].yours, coins[i] / 76, 1e-12);
            EXPECT_EQ(bands[i].cameIn, i == 3);  // [1200, 1300) holds 1250
        }
    }
}

TEST(PlayerDistribution, OffTheBoardTheAnswerComesInAboveOrBelow) {
    ScoredAnswer above = Centred({{2, 3}}, -1);  // settled at 2000
    ScoredAnswer below = above;
    below.answerClose = 900;
    const std::vector<BandShare> high = PlayerDistribution(above);
    const std::vector<BandShare> low = PlayerDistribution(below);
    ASSERT_EQ(high.size(), 8u);
    ASSERT_EQ(low.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(high[i].cameIn, i == 7) << i;
        EXPECT_EQ(low[i].cameIn, i == 0) << i;
    }
}

TEST(PlayerDistribution, ABoardWithoutAnX8ColumnHasNoBands) {
    ScoredAnswer a = Centred({{9, 2}}, 3);
    a.cells.erase(a.cells.begin(), a.cells.begin() + 6);
    EXPECT_TRUE(PlayerDistribution(a).empty());
    PlayerCalibrationTally tally;
    tally.Add(a);
    EXPECT_TRUE(tally.Bins().empty());
    EXPECT_EQ(tally.pitAnswers(), 0);
}

TEST(PlayerCalibrationTally, BinsTheStakedCellsAndSpreadsTheAnswerOverItsRange) {
    struct Bin {
        int cells, hits;
        double meanShare;
    };
    ScoredAnswer under = Centred({{2, 3}, {9, 2}}, -1);
    under.answerClose = 900;
    const struct {
        const char* what;
        ScoredAnswer answer;
        std::map<int, Bin> bins;    // by index, the others empty
        std::map<int, double> pit;  // by bin, the others 0
        int pitAnswers;
    } cases[] = {
        // The coins above: the x8 cell's share is 33/76, the x2 cell's 51/76;
        // the answer came in at 1250, from 15/76 to 20/76 of the player's
        // distribution: 0.2 cuts it at a twenty-fifth.
        {"two cells, both lost",
         Centred({{2, 3}, {9, 2}}, 3),
         {{4, {1, 0, 33.0 / 76}}, {6, {1, 0, 51.0 / 76}}},
         {{1, 0.04}, {2, 0.96}},
         1},
        // 3 coins won on [1200, 1300), 7 kept: 31/80 there, 7/80 elsewhere;
        // the range from 21/80 to 52/80 crosses five bins.
        {"one cell, won",
         Centred({{3, 3}}, 3),
         {{3, {1, 1, 31.0 / 80}}},
         {{2, 3.0 / 31}, {3, 8.0 / 31}, {4, 8.0 / 31}, {5, 8.0 / 31}, {6, 4.0 / 31}},
         1},
        {"above the board",
         Centred({{2, 3}, {9, 2}}, -1),
         {{4, {1, 0, 33.0 / 76}}, {6, {1, 0, 51.0 / 76}}},
         {{9, 1}},
         1},
        {"below the board", under, {{4, {1, 0, 33.0 / 76}}, {6, {1, 0, 51.0 / 76}}}, {{0, 1}}, 1},
        // The model's own distribution says nothing of the player.
        {"nothing staked", Centred({}, 3), {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerCalibrationTally tally;
        tally.Add(c.answer);
        const std::vector<StakeCalibrationBin> bins = tally.Bins();
        ASSERT_EQ(bins.size(), c.bins.size());
        auto expected = c.bins.begin();
        for (const StakeCalibrationBin& bin : bins) {
            EXPECT_NEAR(bin.from, expected->first / 10.0, 1e-12);
            EXPECT_EQ(bin.cells, expected->second.cells);
            EXPECT_EQ(bin.hits, expected->second.hits);
            EXPECT_NEAR(bin.meanShare, expected->second.meanShare, 1e-12);
            ++expected;
        }
        for (int i = 0; i < kPitBins; ++i) {
            const auto it = c.pit.find(i);
            EXPECT_NEAR(tally.Pit()[static_cast<std::size_t>(i)],
                        it == c.pit.end() ? 0 : it->second, 1e-12)
                << "bin " << i;
        }
        EXPECT_EQ(tally.pitAnswers(), c.pitAnswers);
    }
}

}  // namespace
}  // namespace velmora::history
