#include "history/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "history_records.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;
using testing::Settled;

const StrategyResult& Strategy(const Statistics& s, std::string_view name) {
    for (const StrategyResult& r : s.strategies) {
        if (r.name == name) {
            return r;
        }
    }
    throw std::logic_error("no strategy " + std::string(name));
}

const BreakdownGroup* Group(const Statistics& s, std::string_view by, std::string_view name) {
    for (const Breakdown& b : s.breakdowns) {
        for (const BreakdownGroup& g : b.groups) {
            if (b.by == by && g.name == name) {
                return &g;
            }
        }
    }
    return nullptr;
}

TEST(PayoutVariance, StakesOnOneBoardCountTheirOverlaps) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> stakes;
        double variance;
    } cases[] = {
        {"nothing staked", {}, 0},
        // stake² · (odds − 1)
        {"one coin on x8", {{0, 1}}, 7},
        {"three coins on x4", {{7, 3}}, 27},
        {"two coins on x2", {{10, 2}}, 4},
        // Exclusive cells: pays 8 with chance 2/8, so 64/4 − 2² = 12.
        {"two x8 cells", {{0, 1}, {5, 1}}, 12},
        // One coin on each x8 cell: pays 8 with chance 6/8.
        {"the x8 column", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 12},
        // 3 on x8 row 2 inside 2 on x2 row 0: 63 + 4 + 2·24·4·(1/8 − 1/16).
        {"nested", {{2, 3}, {9, 2}}, 79},
        // Apart: 63 + 4 + 2·24·4·(0 − 1/16).
        {"apart", {{2, 3}, {10, 2}}, 55},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PayoutVariance(Settled(c.stakes, 0).cells), c.variance) << c.what;
    }
    // A board listed twice, more cells than the game deals: a cell and its
    // copy win together.
    const std::vector<CellRecord> board = Settled({}, 0).cells;
    std::vector<CellRecord> twice = board;
    twice.insert(twice.end(), board.begin(), board.end());
    twice[0].stake = twice[11].stake = 1;
    // Pays 16 with chance 1/8: 256 · 1/8 · 7/8.
    EXPECT_DOUBLE_EQ(PayoutVariance(twice), 28) << "a cell and its copy";
    for (int i : {1, 2, 3, 4, 5, 12, 13, 14, 15, 16}) {
        twice[static_cast<std::size_t>(i)].stake = 1;
    }
    // Pays 16 with chance 6/8: 256 · 6/8 − 12².
    EXPECT_DOUBLE_EQ(PayoutVariance(twice), 48) << "the x8 column twice";
}

TEST(ChanceBand, IsTheExpectedReturnAndAHalfWidthFromTheVariance) {
    EXPECT_EQ(BandFor(0, 0, 5), (ChanceBand{1, 1, 1}));
    const ChanceBand band = BandFor(30, 30, 30);
    EXPECT_NEAR(band.low, 1 - kChanceZ / std::sqrt(30.0), 1e-12);
    EXPECT_EQ(band.expected, 1);
    EXPECT_NEAR(band.high, 1 + kChanceZ / std::sqrt(30.0), 1e-12);
    // Odds that pay more than fair move the whole band up.
    const ChanceBand generous = BandFor(30, 90, 30);
    EXPECT_EQ(generous.expected, 3);
    EXPECT_NEAR(generous.low, 3 - kChanceZ / std::sqrt(30.0), 1e-12);
    EXPECT_NEAR(generous.high, 3 + kChanceZ / std::sqrt(30.0), 1e-12);
    // A band wider than its centre either way stops at 0: no return is negative.
    EXPECT_EQ(BandFor(1, 1, 100).low, 0);
}

TEST(ExpectedPayout, UsesEachCellsChanceWhereItHasOne) {
    AnswerRecord a = Settled({{2, 3}, {9, 2}}, 3);
    // Classic odds that chance pays: 3 · 8 / 8 + 2 · 2 / 2.
    EXPECT_DOUBLE_EQ(ExpectedPayout(a.cells), 5);
    a.cells[2].chance = 0.4;  // the band where the price is
    a.cells[9].chance = 0.7;
    EXPECT_DOUBLE_EQ(ExpectedPayout(a.cells), 3 * 8 * 0.4 + 2 * 2 * 0.7);
    // Without one, a cell's chance is what its odds name.
    a.cells[2].chance.reset();
    EXPECT_DOUBLE_EQ(ExpectedPayout(a.cells), 3 + 2 * 2 * 0.7);
}

TEST(Statistics, EmptyHistory) {
    const Statistics s = ComputeStatistics(std::span<const AnswerRecord>());
    EXPECT_EQ(s.overall.answers, 0);
    EXPECT_EQ(s.overall.returnPerCoin, std::nullopt);
    EXPECT_EQ(s.overall.band, std::nullopt);
    EXPECT_TRUE(s.running.empty());
    EXPECT_TRUE(s.calibration.empty());
    ASSERT_EQ(s.strategies.size(), 4u);
    for (const StrategyResult& r : s.strategies) {
        EXPECT_EQ(r.returnPerCoin, std::nullopt) << r.name;
        EXPECT_EQ(r.questions, 0) << r.name;
    }
    for (const Breakdown& b : s.breakdowns) {
        EXPECT_TRUE(b.groups.empty()) << b.by;
    }
    EXPECT_EQ(s.verdict,
              "No answers yet: play a game or a trainer round, and your answers are judged here.");
    EXPECT_TRUE(s.note.empty());
    EXPECT_EQ(s.leftOut, 0);
}

// The running line judges one mode's answers at a time: over both it would
// weigh classic's unfair odds and the trainer's fair ones together.
TEST(Statistics, NoRunningLineMixesModes) {
    const struct {
        std::vector<Mode> modes;
        bool mixed;
    } cases[] = {
        {{Mode::Classic, Mode::Classic}, false},
        {{Mode::Trainer, Mode::Trainer, Mode::Trainer}, false},
        {{Mode::Classic, Mode::Trainer}, true},
        {{Mode::Trainer, Mode::Trainer, Mode::Classic}, true},
    };
    for (const auto& c : cases) {
        std::vector<AnswerRecord> answers;
        for (const Mode mode : c.modes) {
            answers.push_back(Settled({{2, 3}}, 2, mode));
        }
        const Statistics s = ComputeStatistics(answers);
        EXPECT_EQ(s.modesMixed, c.mixed) << answers.size();
        EXPECT_EQ(s.running.size(), c.mixed ? 0u : answers.size());
        // Each mode still gets its own verdict line.
        const auto lines = std::count(s.verdict.begin(), s.verdict.end(), '\n') + 1;
        EXPECT_EQ(lines, c.mixed ? 2 : 1) << s.verdict;
    }
}

TEST(Statistics, OneAnswer) {
    // 3 on x8 row 2 and 2 on x2 row 0; x8 row 3 wins, so both lose.
    const std::vector<AnswerRecord> answers{Settled({{2, 3}, {9, 2}}, 3)};
    const Statistics s = ComputeStatistics(answers);
    EXPECT_EQ(s.overall.answers, 1);
    EXPECT_EQ(s.overall.stakedAnswers, 1);
    EXPECT_EQ(s.overall.staked, 5);
    EXPECT_EQ(s.overall.payout, 0);
    EXPECT_EQ(s.overall.returnPerCoin, 0);
    EXPECT_DOUBLE_EQ(s.overall.variance, 79);
    ASSERT_TRUE(s.overall.band);
    EXPECT_EQ(s.overall.band->low, 0);
    EXPECT_NEAR(s.overall.band->high, 1 + kChanceZ * std::sqrt(79.0) / 5, 1e-12);
    ASSERT_EQ(s.running.size(), 1u);
    EXPECT_EQ(s.running[0].question, 1);
    EXPECT_EQ(s.running[0].band, *s.overall.band);
    EXPECT_EQ(s.verdict,
              "Return 0.00 per coin over 1 classic question; chance would stay between 0.00 and "
              "4.48: not yet distinguishable from luck.");
    EXPECT_FALSE(s.note.empty());
    // Classic cells are no probabilities: no calibration.
    EXPECT_TRUE(s.calibration.empty());
    // Last close 1320 lies in x2 row 0 (1300 to 1600), which lost; x2 row 1
    // won and pays 2; one x8 cell in six pays 8.
    EXPECT_EQ(Strategy(s, "hold").returnPerCoin, 0);
    EXPECT_EQ(Strategy(s, "up").returnPerCoin, 0);
    EXPECT_EQ(Strategy(s, "down").returnPerCoin, 2);
    EXPECT_DOUBLE_EQ(*Strategy(s, "spread").returnPerCoin, 8.0 / 6);
    EXPECT_EQ(Strategy(s, "spread").questions, 1);
    // Its trend of −0.05 is at the edge of flat.
    ASSERT_NE(Group(s, "trend", "flat"), nullptr);
    EXPECT_EQ(Group(s, "trend", "down"), nullptr);
    ASSERT_NE(Group(s, "mode", "classic"), nullptr);
    EXPECT_EQ(Group(s, "mode", "trainer"), nullptr);
    ASSERT_NE(Group(s, "indicators", "FSpan on"), nullptr);
    EXPECT_EQ(Group(s, "indicators", "FSpan off"), nullptr);
    EXPECT_EQ(Group(s, "indicators", "RSI on"), nullptr);
}

TEST(Statistics, AllLosses) {
    // One coin a question on x2 row 0, always lost: variance 1 each.
    std::vector<AnswerRecord> answers(30, Settled({{9, 1}}, 4, Mode::Trainer));
    const Statistics s = ComputeStatistics(answers);
    EXPECT_EQ(s.overall.returnPerCoin, 0);
    EXPECT_DOUBLE_EQ(s.overall.variance, 30);
    EXPECT_NEAR(s.overall.band->low, 1 - kChanceZ / std::sqrt(30.0), 1e-12);
    EXPECT_EQ(s.verdict,
              "Return 0.00 per coin over 30 trainer questions; chance would stay between 0.64 "
              "and 1.36: worse than chance.");
    EXPECT_TRUE(s.note.empty());
    ASSERT_EQ(s.running.size(), 30u);
    // The band narrows as questions add up, around 1 all along.
    for (std::size_t i = 1; i < s.running.size(); ++i) {
        EXPECT_LT(s.running[i].band.high, s.running[i - 1].band.high);
        if (s.running[i].band.low > 0) {
            EXPECT_NEAR(s.running[i].band.low + s.running[i].band.high, 2, 1e-12);
        }
        EXPECT_EQ(s.running[i].returnPerCoin, 0);
    }
}

TEST(Statistics, AllStakesOnOneCell) {
    // Ten coins on x8 row 0 each time; it wins twice in four: 160 for 40.
    const std::vector<AnswerRecord> answers{Settled({{0, 10}}, 0), Settled({{0, 10}}, 3),
                                            Settled({{0, 10}}, 0), Settled({{0, 10}}, -1)};
    const Statistics s = ComputeStatistics(answers);
    EXPECT_EQ(s.overall.staked, 40);
    EXPECT_EQ(s.overall.payout, 160);
    EXPECT_EQ(s.overall.returnPerCoin, 4);
    EXPECT_DOUBLE_EQ(s.overall.variance, 4 * 700);
    EXPECT_EQ(s.verdict,
              "Return 4.00 per coin over 4 classic questions; chance would stay between 0.00 and "
              "3.59: better than chance.");
    const std::vector<double> running{8, 4, 16.0 / 3, 4};
    ASSERT_EQ(s.running.size(), running.size());
    for (std::size_t i = 0; i < running.size(); ++i) {
        EXPECT_DOUBLE_EQ(s.running[i].returnPerCoin, running[i]) << i;
    }
    // The last close (1320) is in x2 row 0, won when x8 row 0 wins; the
    // fourth answer settled off the board, where nothing wins.
    EXPECT_EQ(Strategy(s, "hold").returnPerCoin, 1);
    EXPECT_EQ(Strategy(s, "down").returnPerCoin, 0.5);
    EXPECT_EQ(Strategy(s, "spread").returnPerCoin, 1);
}

TEST(Statistics, TheReturnLineStartsAtTheFirstStakeAndTheScoreLineAtTheFirstAnswer) {
    // Nothing staked twice, then ten coins (all of them) on x8 row 0: won, then lost.
    const std::vector<AnswerRecord> answers{Settled({}, 0), Settled({}, 3), Settled({{0, 10}}, 0),
                                            Settled({{0, 10}}, 3)};
    const Statistics s = ComputeStatistics(answers);
    ASSERT_EQ(s.running.size(), 2u);
    EXPECT_EQ(s.running[0].question, 3);
    EXPECT_EQ(s.running[0].returnPerCoin, 8);
    EXPECT_EQ(s.running[0].band, BandFor(10, 10, 700));
    EXPECT_EQ(s.running[1].question, 4);
    EXPECT_EQ(s.running[1].returnPerCoin, 4);
    EXPECT_EQ(s.running[1].band, BandFor(20, 20, 1400));
    // Scores 0, 0, ln 8 and the floor, the mean after each.
    const double means[] = {0, 0, std::log(8.0) / 3, (std::log(8.0) + kScoreFloor) / 4};
    ASSERT_EQ(s.skillRunning.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.skillRunning[i].answers, static_cast<int>(i) + 1);
        EXPECT_NEAR(s.skillRunning[i].figures.logEdgePerAnswer, means[i], 1e-12) << i;
        EXPECT_EQ(s.skillRunning[i].figures.low.has_value(), i > 0) << i;
    }
    EXPECT_EQ(s.skillRunning.back().figures, s.skill);
}

TEST(Statistics, CalibrationBinsTrainerCellsByOfferedChance) {
    // Two trainer answers: 3 on x8 row 2 and 2 on x2 row 0; first x8 row 3
    // wins (both stakes lose), then x8 row 2 (both win). A classic answer is
    // left out.
    const std::vector<AnswerRecord> answers{Settled({{2, 3}, {9, 2}}, 3, Mode::Trainer),
                                            Settled({{2, 3}, {9, 2}}, 2, Mode::Trainer),
                                            Settled({{2, 3}, {9, 2}}, 2, Mode::Classic)};
    const Statistics s = ComputeStatistics(answers);
    ASSERT_EQ(s.calibration.size(), 3u);
    const struct {
        double from;
        int cells, wins;
        double probability, winRate, stake, stakeWinRate;
    } expected[] = {
        {0.10, 12, 2, 0.125, 2.0 / 12, 6, 0.5},  // x8, odds 8
        {0.25, 6, 2, 0.25, 2.0 / 6, 0, 0},       // x4, odds 4
        {0.50, 4, 2, 0.5, 0.5, 4, 0.5},          // x2, odds 2
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const CalibrationBin& bin = s.calibration[i];
        const auto& e = expected[i];
        EXPECT_DOUBLE_EQ(bin.from, e.from) << i;
        EXPECT_DOUBLE_EQ(bin.to, e.from + 0.05) << i;
        EXPECT_EQ(bin.cells, e.cells) << i;
        EXPECT_EQ(bin.wins, e.wins) << i;
        EXPECT_DOUBLE_EQ(bin.meanProbability, e.probability) << i;
        EXPECT_DOUBLE_EQ(bin.winRate, e.winRate) << i;
        EXPECT_EQ(bin.stake, e.stake) << i;
        EXPECT_DOUBLE_EQ(bin.stakeWinRate, e.stakeWinRate) << i;
        EXPECT_DOUBLE_EQ(bin.stakeMeanProbability, e.stake > 0 ? e.probability : 0) << i;
    }
}

TEST(Statistics, BreakdownsSplitByIndicatorsTrendAndMode) {
    AnswerRecord a = Settled({{9, 1}}, 0);  // x2 row 0 wins: pays 2
    a.indicators = "candles,ichimoku";
    a.trend13 = 0.10;
    AnswerRecord b = Settled({{9, 1}}, 5);  // lost
    b.indicators = "candles";
    b.trend13 = -0.10;
    AnswerRecord c = Settled({{0, 2}}, 0, Mode::Trainer);  // pays 16
    c.indicators = "none";
    c.trend13 = 0.05;
    const std::vector<AnswerRecord> answers{a, b, c};
    const Statistics s = ComputeStatistics(answers);
    const struct {
        const char* by;
        const char* name;
        int answers;
        double staked, payout;
    } groups[] = {
        {"indicators", "Candle on", 2, 2, 2},
        {"indicators", "Candle off", 1, 2, 16},
        {"indicators", "FSpan on", 1, 1, 2},
        {"indicators", "FSpan off", 2, 3, 16},
        {"trend", "up", 1, 1, 2},
        {"trend", "down", 1, 1, 0},
        {"trend", "flat", 1, 2, 16},
        {"mode", "classic", 2, 2, 2},
        {"mode", "trainer", 1, 2, 16},
    };
    std::size_t groupCount = 0;
    for (const Breakdown& split : s.breakdowns) {
        groupCount += split.groups.size();
    }
    EXPECT_EQ(groupCount, std::size(groups));
    for (const auto& g : groups) {
        const BreakdownGroup* group = Group(s, g.by, g.name);
        ASSERT_NE(group, nullptr) << g.name;
        EXPECT_EQ(group->figures.answers, g.answers) << g.name;
        EXPECT_EQ(group->figures.staked, g.staked) << g.name;
        EXPECT_EQ(group->figures.payout, g.payout) << g.name;
        EXPECT_DOUBLE_EQ(*group->figures.returnPerCoin, g.payout / g.staked) << g.name;
    }
    EXPECT_EQ(s.breakdowns[0].groups[0].name, "Candle on");
    EXPECT_EQ(s.breakdowns[1].by, "trend");
    EXPECT_EQ(s.breakdowns[2].by, "mode");
}

TEST(Statistics, VerdictWordsFollowTheShownNumbers) {
    const struct {
        std::vector<AnswerRecord> answers;
        const char* verdict;
    } cases[] = {
        {{Settled({}, 0), Settled({}, 1)}, "No coin staked over 2 classic questions."},
        // Modes are judged apart, trainer first.
        {{Settled({{9, 1}}, 0), Settled({{9, 1}}, 0, Mode::Trainer)},
         "Return 2.00 per coin over 1 trainer question; chance would stay between 0.00 and "
         "2.96: not yet distinguishable from luck.\nReturn 2.00 per coin over 1 classic "
         "question; chance would stay between 0.00 and 2.96: not yet distinguishable from "
         "luck."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeStatistics(c.answers).verdict, c.verdict);
    }
}

// A classic board as the game keeps it: x8 row 2 holds the last close and
// wins with chance 0.45 under the model; the rest share what is left.
AnswerRecord ClassicWhereThePriceIs(bool won) {
    AnswerRecord a = Settled({{2, 10}}, won ? 2 : 4);
    constexpr double kX8[6] = {0.02, 0.13, 0.45, 0.25, 0.1, 0.05};
    for (CellRecord& cell : a.cells) {
        const std::size_t row = static_cast<std::size_t>(cell.row);
        cell.chance = cell.column == Column::X8 ? kX8[row]
                      : cell.column == Column::X4
                          ? kX8[2 * row] + kX8[2 * row + 1]
                          : kX8[3 * row] + kX8[3 * row + 1] + kX8[3 * row + 2];
    }
    return a;
}

TEST(Statistics, StakingWhereThePriceIsInClassicIsChance) {
    // Twenty answers, 10 coins each where the price is, nine of them won: what
    // no skill earns there (8 · 0.45 = 3.60 a coin), not three times chance.
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < 20; ++i) {
        answers.push_back(ClassicWhereThePriceIs(i % 20 < 9));
    }
    const Statistics s = ComputeStatistics(answers);
    ASSERT_TRUE(s.overall.band);
    EXPECT_DOUBLE_EQ(*s.overall.returnPerCoin, 3.6);
    EXPECT_NEAR(s.overall.band->expected, 3.6, 1e-12);
    // Ten coins on one cell: variance 100 · 64 · 0.45 · 0.55 an answer.
    EXPECT_NEAR(s.overall.band->high - 3.6, kChanceZ * std::sqrt(20 * 6400 * 0.45 * 0.55) / 200,
                1e-9);
    EXPECT_EQ(s.verdict,
              "Return 3.60 per coin over 20 classic questions; no skill earns 3.60; chance would "
              "stay between 1.86 and 5.34: not yet distinguishable from luck.");
    EXPECT_NE(s.note.find("driftless normal model"), std::string::npos) << s.note;
    EXPECT_NE(s.note.find("no skill earns 3.60 per coin"), std::string::npos) << s.note;
}

TEST(Statistics, ClassicAnswersWithoutChancesAreLeftOut) {
    AnswerRecord old = ClassicWhereThePriceIs(true);
    for (CellRecord& cell : old.cells) {
        cell.chance.reset();
    }
    const std::vector<AnswerRecord> answers{old, ClassicWhereThePriceIs(false), old,
                                            Settled({{9, 1}}, 0, Mode::Trainer)};
    const Statistics s = ComputeStatistics(answers);
    EXPECT_EQ(s.leftOut, 2);
    EXPECT_EQ(s.overall.answers, 2);
    EXPECT_EQ(s.overall.payout, 2);  // the two old wins count nowhere
    EXPECT_NE(s.note.find("2 classic answers have no chances"), std::string::npos) << s.note;

    const std::vector<AnswerRecord> onlyOld{old};
    const Statistics none = ComputeStatistics(onlyOld);
    EXPECT_EQ(none.verdict, "No answer that can be judged.");
    EXPECT_EQ(none.overall.answers, 0);
}

TEST(FixedTwo, RoundsHalvesAwayFromZeroWithADot) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0.00"},       {1.125, "1.13"},    {0.004, "0.00"}, {-0.001, "0.00"},
                 {-0.005, "-0.01"}, {12.3456, "12.35"}, {3.999, "4.00"}, {-2.5, "-2.50"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FixedTwo(c.value), c.text) << c.value;
    }
}

TEST(Statistics, PracticeAnswersCountInTheScoreButNotInTheRating) {
    // Twenty winning trainer answers; the practice ones among them move the
    // score's count but leave the rating as the rated ones alone make it.
    std::vector<ScoredAnswer> rated;
    std::vector<ScoredAnswer> mixed;
    for (int i = 0; i < 20; ++i) {
        ScoredAnswer a = Scored(Settled({{1, 5}}, 1, Mode::Trainer));
        a.practice = i % 2 == 1;
        if (!a.practice) {
            rated.push_back(a);
        }
        mixed.push_back(a);
    }
    const Statistics ratedOnly = ComputeStatistics(rated);
    const Statistics both = ComputeStatistics(mixed);
    ASSERT_EQ(both.ratings.size(), 1u);
    ASSERT_EQ(ratedOnly.ratings.size(), 1u);
    EXPECT_EQ(both.ratings[0].answers, 10);
    EXPECT_EQ(both.ratings[0].rating.value, ratedOnly.ratings[0].rating.value);
    EXPECT_EQ(both.ratings[0].rating.rd, ratedOnly.ratings[0].rating.rd);
    EXPECT_GT(both.ratings[0].rating.value, 1500);
    EXPECT_EQ(both.skill.answers, 20);
}

}  // namespace
}  // namespace velmora::history
