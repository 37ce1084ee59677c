#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// The replacement mark for bytes that do not decode.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Code points of CP932 bytes, decoded straight to what the font engine
// draws; invalid sequences become kReplacementCharacter, one per byte that
// does not decode.
std::u32string DecodeCp932(std::string_view bytes);

// The first UTF-8 sequence of bytes: its code point and its length in bytes.
// Nothing when bytes do not start with a well-formed sequence (overlong,
// surrogate, past U+10FFFF, cut short, or a stray byte).
struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;
};
std::optional<Utf8Sequence> DecodeUtf8Sequence(std::string_view bytes);

// Code points of UTF-8 bytes; invalid sequences become kReplacementCharacter,
// one per offending byte.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace velmora::platform
