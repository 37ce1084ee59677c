#include "history/player_calibration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "history/answer_score.h"
#include "history/chance_band.h"
#include "market/chance_model.h"

namespace velmora::history {
namespace {

constexpr double kLeastProbability = 1e-6;

using market::NormalCdf;

// How much of what no band holds lies below the board: from the driftless
// model both boards are priced by, the spread found from the whole board's
// probability. A board centred on the close in log price splits it evenly.
double BelowShare(double low, double high, double close, double onBoard) {
    if (low <= 0) {
        return 0;  // no price below the board
    }
    const double down = std::log(low / close), up = std::log(high / close);
    if (!(down < 0 && up > 0) || onBoard <= 0 || onBoard >= 1 ||
        std::abs(down + up) < 1e-9 * (up - down)) {
        return 0.5;
    }
    // The board's probability falls as the spread grows: halve the bracket.
    double thin = 1e-9, wide = 1e3;
    for (int i = 0; i < 100; ++i) {
        const double s = std::sqrt(thin * wide);
        (NormalCdf(up / s) - NormalCdf(down / s) > onBoard ? thin : wide) = s;
    }
    const double s = std::sqrt(thin * wide);
    const double below = NormalCdf(down / s), above = 1 - NormalCdf(up / s);
    return below + above > 0 ? below / (below + above) : 0.5;
}

// Whether a staked cell holds a band: it holds the band's middle.
bool Holds(const CellRecord& cell, const BandShare& band) {
    const double middle = (band.low + band.high) / 2;
    return cell.low <= middle && middle < cell.high;
}

// The bands between the two off the board.
std::span<BandShare> OnBoard(std::vector<BandShare>& bands) {
    return std::span(bands).subspan(1, bands.size() - 2);
}

// Whether each band lies below the one before, as a board lists them top
// first: turned round, they are then in their one order lowest first.
bool FallStrictly(std::span<const BandShare> bands) {
    return std::adjacent_find(bands.begin(), bands.end(),
                              [](const BandShare& a, const BandShare& b) {
                                  return !(b.low < a.low);
                              }) == bands.end();
}

// PlayerDistribution into bands, which is cleared first and keeps its room,
// so a tally of many answers allocates once.
void DistributionInto(const ScoredAnswer& answer, std::vector<BandShare>& bands) {
    bands.clear();
    const auto x8Cells = std::count_if(answer.cells.begin(), answer.cells.end(),
                                       [](const CellRecord& c) { return c.column == Column::X8; });
    if (x8Cells == 0) {
        return;
    }
    // Below the board, the x8 bands, above it: the two off the board are
    // filled in once the board's edges are known.
    bands.resize(static_cast<std::size_t>(x8Cells) + 2);
    const std::span<BandShare> x8 = OnBoard(bands);
    double staked = 0, onBoard = 0;
    bool anyWon = false;
    auto next = x8.begin();
    for (const CellRecord& cell : answer.cells) {
        staked += cell.stake;
        if (cell.column == Column::X8) {
            const double p = ModelProbability(cell);
            *next++ = {cell.low, cell.high, p, 0, cell.won, false};
            onBoard += p;
            anyWon |= cell.won;
        }
    }
    if (FallStrictly(x8)) {
        std::reverse(x8.begin(), x8.end());
    } else {
        std::sort(x8.begin(), x8.end(),
                  [](const BandShare& a, const BandShare& b) { return a.low < b.low; });
    }
    const double low = x8.front().low, high = x8.back().high;
    const double off = std::max(0.0, 1 - onBoard);
    const double below = off * BelowShare(low, high, answer.shownClose, onBoard);
    const bool above = !anyWon && answer.answerClose >= high;
    bands.front() = {std::min(0.0, low), low, below, 0, !anyWon && !above, true};
    bands.back() = {high, std::numeric_limits<double>::infinity(), off - below, 0, above, true};
    // Each band's coins were it to come in, kept in yours for now: those held
    // back, and each staked cell holding it paid at fair odds, added in the
    // cells' order. Only staked cells are visited, once each.
    const double before = std::max(answer.coinsBefore, staked);
    for (BandShare& band : bands) {
        band.yours = before - staked;
    }
    for (const CellRecord& cell : answer.cells) {
        if (cell.stake <= 0) {
            continue;
        }
        const double pays = cell.stake / std::max(ModelProbability(cell), kLeastProbability);
        for (BandShare& band : OnBoard(bands)) {
            if (Holds(cell, band)) {
                band.yours += pays;
            }
        }
    }
    double total = 0;
    for (BandShare& band : bands) {
        band.yours = before > 0 ? band.model * band.yours / before : band.model;
        total += band.yours;
    }
    // Cells kept with 1 / odds alone add up to a little off 1.
    for (BandShare& band : bands) {
        band.yours = total > 0 ? band.yours / total : band.model;
    }
}

}  // namespace

std::vector<BandShare> PlayerDistribution(const ScoredAnswer& answer) {
    std::vector<BandShare> bands;
    DistributionInto(answer, bands);
    return bands;
}

void PlayerCalibrationTally::Add(const ScoredAnswer& answer) {
    double staked = 0;
    for (const CellRecord& cell : answer.cells) {
        staked += cell.stake;
    }
    if (staked <= 0) {
        return;  // the model's own distribution says nothing of the player
    }
    DistributionInto(answer, bands_);
    if (bands_.empty()) {
        return;
    }
    for (const CellRecord& cell : answer.cells) {
        if (cell.stake <= 0) {
            continue;
        }
        double share = 0;
        for (const BandShare& band : OnBoard(bands_)) {
            if (Holds(cell, band)) {
                share += band.yours;
            }
        }
        const int bin = std::clamp(static_cast<int>(share * kStakeCalibrationBins), 0,
                                   kStakeCalibrationBins - 1);
        Sums& s = sums_[static_cast<std::size_t>(bin)];
        ++s.cells;
        s.hits += cell.won ? 1 : 0;
        s.share += share;
    }
    // Where the answer fell: the player's probability below its band, and
    // its band's share, spread over the bins that range covers.
    double before = 0;
    for (const BandShare& band : bands_) {
        if (band.cameIn) {
            const double from = std::clamp(before, 0.0, 1.0);
            const double to = std::clamp(before + band.yours, 0.0, 1.0);
            if (to - from < 1e-12) {
                pit_[static_cast<std::size_t>(
                    std::clamp(static_cast<int>(from * kPitBins), 0, kPitBins - 1))] += 1;
            } else {
                // The bins the range covers, and one either side for rounding's sake.
                const int first = std::max(0, static_cast<int>(from * kPitBins) - 1);
                const int last = std::min(kPitBins - 1, static_cast<int>(to * kPitBins) + 1);
                for (int bin = first; bin <= last; ++bin) {
                    const double a = std::max(from, static_cast<double>(bin) / kPitBins);
                    const double b = std::min(to, static_cast<double>(bin + 1) / kPitBins);
                    if (b > a) {
                        pit_[static_cast<std::size_t>(bin)] += (b - a) / (to - from);
                    }
                }
            }
            ++pitAnswers_;
            return;
        }
        before += band.yours;
    }
}

std::pair<double, double> WilsonInterval(int hits, int trials) {
    if (trials <= 0) {
        return {0, 1};
    }
    const double n = trials, p = hits / n, z = kChanceZ;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<StakeCalibrationBin> PlayerCalibrationTally::Bins() const {
    std::vector<StakeCalibrationBin> bins;
    for (int i = 0; i < kStakeCalibrationBins; ++i) {
        const Sums& s = sums_[static_cast<std::size_t>(i)];
        if (s.cells == 0) {
            continue;
        }
        const auto [low, high] = WilsonInterval(s.hits, s.cells);
        bins.push_back({.from = static_cast<double>(i) / kStakeCalibrationBins,
                        .to = static_cast<double>(i + 1) / kStakeCalibrationBins,
                        .cells = s.cells,
                        .hits = s.hits,
                        .meanShare = s.share / s.cells,
                        .hitRate = static_cast<double>(s.hits) / s.cells,
                        .low = low,
                        .high = high});
    }
    return bins;
}

}  // namespace velmora::history
