/*
 * Packs a round into ten characters and reads it back. EncodeChallengeCode puts the 35-bit seed
 * above 15 fingerprint bits and spells the 50-bit number in base 32; DecodeChallengeCode rebuilds
 * that number and splits it. CodeFitsFolder then compares the fingerprint, which decoding itself
 * does not check.
 */
#include "trainer/challenge_code.h"

#include "trainer/fnv1a.h"
#include "trainer/round_draw.h"

namespace velmora::trainer {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::uint64_t kFingerprintMask = (std::uint64_t{1} << kFingerprintBits) - 1;

// 35 + 15 bits fill ten digits of 5 bits exactly, so encoding leaves no bit over.
static_assert(kSeedBits + kFingerprintBits == 5 * kCodeLength);

int DigitValue(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        c = '0';
    } else if (c == 'I' || c == 'L') {
        c = '1';
    }
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string EncodeChallengeCode(std::uint64_t seed, std::uint64_t folderFingerprint) {
    std::uint64_t value =
        ((seed & kSeedMask) << kFingerprintBits) | (folderFingerprint & kFingerprintMask);
    std::string code(kCodeLength, '0');
    // The lowest five bits come off first, so the digits are filled in from the right.
    for (int i = kCodeLength - 1; i >= 0; --i) {
        code[static_cast<std::size_t>(i)] = kAlphabet[value & 31];
        value >>= 5;
    }
    return code;
}

std::optional<DecodedCode> DecodeChallengeCode(std::string_view text) {
    std::uint64_t value = 0;
    int digits = 0;
    for (const char c : text) {
        if (c == ' ' || c == '-') {
            continue;
        }
        const int digit = DigitValue(c);
        // An eleventh digit is refused before it is shifted in, so value never exceeds 50 bits.
        if (digit < 0 || ++digits > kCodeLength) {
            return std::nullopt;
        }
        value = (value << 5) | static_cast<std::uint64_t>(digit);
    }
    if (digits != kCodeLength) {
        return std::nullopt;
    }
    return DecodedCode{value >> kFingerprintBits,
                       static_cast<std::uint32_t>(value & kFingerprintMask)};
}

bool CodeFitsFolder(const DecodedCode& code, std::uint64_t folderFingerprint) {
    return code.fingerprint == (folderFingerprint & kFingerprintMask);
}

std::uint64_t DailySeed(std::string_view isoDate) {
    return Fnv1a().Add("velmora daily ").Add(isoDate).value() & kSeedMask;
}

}  // namespace velmora::trainer
