/*
 * Checks how a seed turns into a round of windows and how it travels between players. A round
 * depends on the seed and the pool size alone, so a seed packed into a challenge code is enough to
 * repeat it on the same folder. The tests cover the draw itself, the search for a seed whose round
 * is still unanswered, the code's encoding and forgiving decoding, and the seed taken from a date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "trainer/challenge_code.h"
#include "trainer/round_draw.h"

namespace velmora::trainer {
namespace {

TEST(RoundWindows, TenDistinctWindowsFixedBySeedAlone) {
    for (const std::uint64_t seed : std::initializer_list<std::uint64_t>{0, 1, 12345, kSeedMask}) {
        const std::vector<int> round = RoundWindows(seed, 500);
        ASSERT_EQ(round.size(), 10u);
        EXPECT_EQ(std::set<int>(round.begin(), round.end()).size(), 10u);
        EXPECT_TRUE(
            std::all_of(round.begin(), round.end(), [](int i) { return i >= 0 && i < 500; }));
        EXPECT_EQ(RoundWindows(seed, 500), round);
    }
    EXPECT_NE(RoundWindows(1, 500), RoundWindows(2, 500));
    // Bits above the seed's width are not part of it.
    EXPECT_EQ(RoundWindows(7 | (kSeedMask + 1), 500), RoundWindows(7, 500));
    // A pool smaller than ten gives a round of all it has, and an empty pool an empty round.
    EXPECT_EQ(RoundWindows(3, 4).size(), 4u);
    EXPECT_TRUE(RoundWindows(3, 0).empty());
}

TEST(RoundWindows, EveryWindowEquallyLikely) {
    // 40 windows, 4000 rounds: each window is drawn 1000 times on average.
    std::vector<int> counts(40, 0);
    for (std::uint64_t seed = 0; seed < 4000; ++seed) {
        // Ten draws from 40 give each window a chance of 1/4 per round. The seeds are fixed, so
        // the counts are the same on each run.
        for (const int i : RoundWindows(seed * 7919, 40)) {
            ++counts[static_cast<std::size_t>(i)];
        }
    }
    // Binomial(4000, 1/4): standard deviation 27; 5 of them.
    for (const int c : counts) {
        EXPECT_NEAR(c, 1000, 140);
    }
}

TEST(FindFreshSeed, ItsRoundHoldsOnlyUnansweredWindows) {
    std::vector<bool> answered(300, false);
    // Leaves the windows 2, 5, 8 up to 299 free, 100 of them; the last i is 297, so i + 1 stays in
    // range.
    for (std::size_t i = 0; i < answered.size(); i += 3) {
        answered[i] = true;
        answered[i + 1] = true;  // two thirds answered
    }
    std::set<int> seen;
    for (std::uint64_t start = 0; start < 20; ++start) {
        const auto seed = FindFreshSeed(start, answered);
        ASSERT_TRUE(seed);
        for (const int i : RoundWindows(*seed, 300)) {
            EXPECT_FALSE(answered[static_cast<std::size_t>(i)]) << i;
            seen.insert(i);
        }
    }
    // Twenty rounds of ten make 200 draws from the 100 free windows.
    EXPECT_GT(seen.size(), 60u);  // not the same few windows every time

    // Nine free windows, 0, 30 up to 240, cannot fill a round of ten, so the search has to give up
    // with no seed.
    std::vector<bool> nearlyAll(300, true);
    for (int i = 0; i < 9; ++i) {
        nearlyAll[static_cast<std::size_t>(i * 30)] = false;
    }
    EXPECT_FALSE(FindFreshSeed(1, nearlyAll));
}

TEST(ChallengeCode, CarriesSeedAndFolderInTenCharacters) {
    const std::uint64_t folder = 0x1234'5678'9abc'def0ULL;
    for (const std::uint64_t seed : std::initializer_list<std::uint64_t>{0, 1, 99999, kSeedMask}) {
        const std::string code = EncodeChallengeCode(seed, folder);
        ASSERT_EQ(code.size(), 10u);
        // The 32 digits and letters leave out I, L, O and U.
        EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos);
        const auto decoded = DecodeChallengeCode(code);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->seed, seed);
        EXPECT_TRUE(CodeFitsFolder(*decoded, folder));
        // A folder fingerprint that differs in its lowest bit alone must already be turned down.
        EXPECT_FALSE(CodeFitsFolder(*decoded, folder ^ 1));
    }
}

TEST(ChallengeCode, ReadsCodesAsPeopleTypeThem) {
    const std::string code = EncodeChallengeCode(123456789, 42);
    std::string typed = code;
    std::transform(typed.begin(), typed.end(), typed.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    typed.insert(5, "-");
    const auto decoded = DecodeChallengeCode(" " + typed);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->seed, 123456789u);

    const auto zeros = DecodeChallengeCode("0000000000");
    const auto ohs = DecodeChallengeCode("OOOOOOOOOO");
    ASSERT_TRUE(zeros && ohs);
    EXPECT_EQ(zeros->seed, ohs->seed);
    EXPECT_EQ(DecodeChallengeCode("1111111111")->seed, DecodeChallengeCode("IiLl111111")->seed);

    // Empty, one character short, one too many, and two with a character that stands for no digit.
    for (const char* bad : {"", "123456789", "12345678901", "12345678U0", "12345678*0"}) {
        EXPECT_FALSE(DecodeChallengeCode(bad)) << bad;
    }
}

TEST(DailySeed, SameDateSameSeed) {
    EXPECT_EQ(DailySeed("2026-12-16"), DailySeed("2026-12-16"));
    EXPECT_NE(DailySeed("2026-12-16"), DailySeed("2026-12-17"));
    EXPECT_LE(DailySeed("2026-12-16"), kSeedMask);
}

}  // namespace
}  // namespace velmora::trainer
