#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::trainer {

// A round's code: its seed and a fingerprint of the data folder, 10
// characters of Crockford's base 32 (digits and letters without I, L, O, U).
inline constexpr int kCodeLength = 10;
inline constexpr int kFingerprintBits = 15;

std::string EncodeChallengeCode(std::uint64_t seed, std::uint64_t folderFingerprint);

struct DecodedCode {
    std::uint64_t seed = 0;
    std::uint32_t fingerprint = 0;  // the folder fingerprint's low bits
};

// Reads a code as typed: either case, spaces and dashes ignored, O read as 0
// and I or L as 1. Nothing for a code of another length or with another letter.
std::optional<DecodedCode> DecodeChallengeCode(std::string_view text);

// Whether a decoded code was made on a folder with this fingerprint.
bool CodeFitsFolder(const DecodedCode& code, std::uint64_t folderFingerprint);

// The seed of a day's challenge from its date ("2026-12-16"): the same for
// everyone, with no network.
std::uint64_t DailySeed(std::string_view isoDate);

}  // namespace velmora::trainer
