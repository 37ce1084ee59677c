// On driftless random walks a player who knows only the volatility must earn,
// on average, exactly what they stake on any single cell.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/betting_board.h"
#include "trainer/fair_board.h"
#include "trainer/trainer_question.h"
#include "trainer/weekly_lines.h"

namespace velmora::trainer {
namespace {

using market::MeasureVolatility;
using market::WeeklyVolatility;
using testing::RandomWalkCloses;
using testing::SeededNormal;

// Mean and standard error of a sample, accumulated one value at a time.
class MeanAndError {
  public:
    void Add(double x) {
        ++n_;
        const double delta = x - mean_;
        mean_ += delta / n_;
        squares_ += delta * (x - mean_);
    }
    double mean() const { return mean_; }
    double standardError() const { return std::sqrt(squares_ / (n_ - 1) / n_); }

  private:
    int n_ = 0;
    double mean_ = 0;
    double squares_ = 0;
};

// The classic board's weeks for a walk: slot i holds close i - 1.
market::Weeks ClassicWeeks(const std::vector<std::int32_t>& closes) {
    market::Weeks weeks;
    for (int slot = 1; slot <= market::kWeekCount; ++slot) {
        market::Week& w = weeks[slot];
        w.close = closes[static_cast<std::size_t>(slot - 1)];
        w.open = slot > 1 ? closes[static_cast<std::size_t>(slot - 2)] : w.close;
        w.high = std::max(w.open, w.close);
        w.low = std::min(w.open, w.close);
        w.volume = 1000;
    }
    return weeks;
}

TEST(FairOddsStatistics, EverySingleCellReturnsWhatItStakesOnRandomWalks) {
    // Independent walks, one window each, so the returns are independent and
    // the standard error is the plain one. Spreads vary between walks: the
    // odds must be fair whatever the volatility.
    constexpr int kWalks = 40000;
    SeededNormal normal(20261216);
    std::array<MeanAndError, FairBoard::kCellCount> trainer;
    MeanAndError classicX8AtClose;
    MeanAndError classicX2AtClose;
    for (int walk = 0; walk < kWalks; ++walk) {
        const double sigma = 0.02 + 0.01 * (walk % 5);
        const std::vector<std::int32_t> closes =
            RandomWalkCloses(normal, market::kWeekCount, 3000, sigma);
        const auto shown = ShownCloses(closes, market::kWeekCount);
        const WeeklyVolatility v = MeasureVolatility(shown);
        ASSERT_TRUE(v.Usable());
        const FairBoard board(shown.back(), v.sigma);
        const double answer = closes.back();
        // What one coin on each cell is paid: the printed odds, rounded to
        // a tenth, must stay fair.
        for (int i = 0; i < FairBoard::kCellCount; ++i) {
            Stakes oneCoin{};
            oneCoin[static_cast<std::size_t>(i)] = 1;
            trainer[static_cast<std::size_t>(i)].Add(
                static_cast<double>(Payout(board, oneCoin, answer)) / kTenthsPerCoin);
        }

        // The classic board on the same walk: one coin on the x8 band and on
        // the x2 half that hold the last shown close.
        const auto scale = market::ClassicBandsFor(ClassicWeeks(closes));
        const std::int32_t close = shown.back();
        for (int row = 0; scale && row < 6; ++row) {
            const std::int64_t lower = scale->LinePrice(row + 1);
            if (lower <= close && close < lower + scale->bandWidth) {
                const auto settleOneCoinOn = [&](market::BoardCell cell) {
                    game::BettingBoard classic;
                    std::int32_t coins = 1;
                    classic.Stake(cell, coins);
                    return classic.Settle(static_cast<std::int32_t>(answer), scale);
                };
                classicX8AtClose.Add(settleOneCoinOn({market::BoardColumn::X8, row}));
                classicX2AtClose.Add(settleOneCoinOn({market::BoardColumn::X2, row < 3 ? 0 : 1}));
            }
        }
    }
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const MeanAndError& cell = trainer[static_cast<std::size_t>(i)];
        // Four standard errors: a fair cell fails about once in 16,000 runs,
        // and the seed is fixed, so the run is the same every time.
        EXPECT_NEAR(cell.mean(), 1.0, 4 * cell.standardError())
            << "cell " << i << " mean " << cell.mean() << " se " << cell.standardError();
        EXPECT_LT(cell.standardError(), 0.02);
    }
    // The same statistic tells the classic board's habit of rewarding "stays
    // where it is" apart from fair play.
    EXPECT_GT(classicX8AtClose.mean(), 1 + 10 * classicX8AtClose.standardError());
    EXPECT_GT(classicX2AtClose.mean(), 1 + 10 * classicX2AtClose.standardError());
}

}  // namespace
}  // namespace velmora::trainer
