// The chance band against simulated players on generated random-walk
// questions: players who stake at random land inside it about 95% of the time,
// players who read the answer land above it.
#include <gtest/gtest.h>

#include <cmath>

#include "history/statistics.h"
#include "tools/history-sample/generated_history.h"

namespace velmora::history {
namespace {

struct Coverage {
    int inside = 0, above = 0, below = 0;
};

Coverage PlayersAgainstTheBand(int players, int questions, double skill, double classicShare) {
    Coverage coverage;
    for (int player = 0; player < players; ++player) {
        const std::vector<AnswerRecord> answers = tools::GenerateHistory({
            .answers = questions,
            .seed = static_cast<std::uint32_t>(1000 + player),
            .skill = skill,
            .classicShare = classicShare,
            .minCoins = 1,
        });
        ReturnFigures figures;
        for (const AnswerRecord& a : answers) {
            figures.Add(a);
        }
        const double r = *figures.returnPerCoin;
        if (r > figures.band->high) {
            ++coverage.above;
        } else if (r < figures.band->low) {
            ++coverage.below;
        } else {
            ++coverage.inside;
        }
    }
    return coverage;
}

TEST(RandomStakers, GeneratedBoardsArePricedFairly) {
    const std::vector<double> chances = tools::FairBoardChances();
    ASSERT_EQ(chances.size(), 11u);
    // Each column covers the same ±1.5 standard deviations.
    const double column[3] = {
        chances[0] + chances[1] + chances[2] + chances[3] + chances[4] + chances[5],
        chances[6] + chances[7] + chances[8], chances[9] + chances[10]};
    for (const double total : column) {
        EXPECT_NEAR(total, std::erf(1.5 / std::sqrt(2.0)), 1e-12);
    }
}

TEST(RandomStakers, LandInsideTheChanceBandAboutNinetyFivePercentOfTheTime) {
    constexpr int kPlayers = 2000;
    const Coverage c = PlayersAgainstTheBand(kPlayers, 100, 0, 0);
    const double share = static_cast<double>(c.inside) / kPlayers;
    // Three binomial standard errors of a share of 0.95 among kPlayers.
    const double tolerance = 3 * std::sqrt(0.95 * 0.05 / kPlayers);
    EXPECT_NEAR(share, 0.95, tolerance) << "above " << c.above << ", below " << c.below;
    // Misses fall on both sides.
    EXPECT_GT(c.above, 0);
    EXPECT_GT(c.below, 0);
}

TEST(RandomStakers, ClassicPlayersWithoutSkillAreNotCalledBetterThanChance) {
    // Classic's 8/4/2 pay these boards more than fair, so the band must sit
    // where chance lands, not at 1.00, for the verdict to stay honest.
    constexpr int kPlayers = 400;
    const Coverage c = PlayersAgainstTheBand(kPlayers, 100, 0, 1);
    EXPECT_GT(c.inside, kPlayers * 9 / 10) << "above " << c.above << ", below " << c.below;
    EXPECT_LT(c.above, kPlayers / 20);

    const std::vector<AnswerRecord> answers =
        tools::GenerateHistory({.answers = 300, .seed = 7, .skill = 0, .classicShare = 1});
    const Statistics s = ComputeStatistics(answers);
    // Well above 1.00 a coin, which judged against fair odds would flatter.
    EXPECT_GT(*s.overall.returnPerCoin, 1.15);
    EXPECT_EQ(s.verdict.find("better than chance"), std::string::npos) << s.verdict;
    EXPECT_NE(s.verdict.find("classic"), std::string::npos) << s.verdict;
}

TEST(RandomStakers, PlayersWhoReadTheAnswerOftenLandAboveIt) {
    constexpr int kPlayers = 200;
    const Coverage c = PlayersAgainstTheBand(kPlayers, 100, 0.3, 0);
    EXPECT_GT(c.above, kPlayers * 9 / 10) << "inside " << c.inside;
    EXPECT_EQ(c.below, 0);
}

}  // namespace
}  // namespace velmora::history
