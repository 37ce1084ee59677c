#include "trainer/round_draw.h"

#include <algorithm>

namespace velmora::trainer {
namespace {

// SplitMix64: tiny, fast, and the same numbers everywhere, which a shared
// challenge code needs (the standard distributions differ between libraries).
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform below bound, by rejecting the uneven top of the range.
    int Below(int bound) {
        const std::uint64_t n = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t x = Next();
        while (x >= limit) {
            x = Next();
        }
        return static_cast<int>(x % n);
    }

  private:
    std::uint64_t state_;
};

// Draws the round of seed, stopping early when reject says a window will not do.
template <typename Reject>
bool DrawRound(std::uint64_t seed, int windowCount, std::vector<int>& round, Reject reject) {
    round.clear();
    const int count = std::min(kRoundQuestions, windowCount);
    SplitMix64 random(seed & kSeedMask);
    while (static_cast<int>(round.size()) < count) {
        const int index = random.Below(windowCount);
        if (std::find(round.begin(), round.end(), index) != round.end()) {
            continue;
        }
        if (reject(index)) {
            return false;
        }
        round.push_back(index);
    }
    return true;
}

}  // namespace

std::vector<int> RoundWindows(std::uint64_t seed, int windowCount) {
    std::vector<int> round;
    if (windowCount > 0) {
        DrawRound(seed, windowCount, round, [](int) { return false; });
    }
    return round;
}

std::optional<std::uint64_t> FindFreshSeed(std::uint64_t start, const std::vector<bool>& answered,
                                           int tries) {
    const int windowCount = static_cast<int>(answered.size());
    const auto open = std::count(answered.begin(), answered.end(), false);
    if (open < kRoundQuestions) {
        return std::nullopt;
    }
    SplitMix64 seeds(start);
    std::vector<int> round;
    for (int t = 0; t < tries; ++t) {
        const std::uint64_t seed = seeds.Next() & kSeedMask;
        if (DrawRound(seed, windowCount, round,
                      [&answered](int i) { return answered[static_cast<std::size_t>(i)]; })) {
            return seed;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::trainer
