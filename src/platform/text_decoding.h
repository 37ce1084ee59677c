#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

// The replacement mark for bytes that do not decode.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Code points of CP932 bytes; invalid sequences become kReplacementCharacter.
std::u32string DecodeCp932(std::string_view bytes);

// Code points of UTF-8 bytes; invalid sequences become kReplacementCharacter,
// one per offending byte.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace velmora::platform
