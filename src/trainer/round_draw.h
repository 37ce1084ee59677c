#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::trainer {

inline constexpr int kRoundQuestions = 10;
// Seeds fit the challenge code's bits.
inline constexpr int kSeedBits = 35;
inline constexpr std::uint64_t kSeedMask = (std::uint64_t{1} << kSeedBits) - 1;

// The windows of the round with this seed: up to 10 distinct indices below
// windowCount, in play order. Depends on nothing else, so a seed replays the
// same round on any machine with the same windows.
std::vector<int> RoundWindows(std::uint64_t seed, int windowCount);

// A seed whose round holds only windows not yet answered, drawn by trying
// seeds from the sequence that start begins: by rejection, every set of
// unanswered windows is equally likely. Nothing when fewer than 10 windows are
// unanswered or no such seed turns up within the tries; the caller then starts
// the cycle over.
std::optional<std::uint64_t> FindFreshSeed(std::uint64_t start, const std::vector<bool>& answered,
                                           int tries = 1 << 22);

}  // namespace velmora::trainer
