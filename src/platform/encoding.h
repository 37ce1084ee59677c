#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// True when byte is the first byte of a two-byte Shift-JIS (CP932) character.
constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True when byte can follow a Shift-JIS (CP932) lead byte.
constexpr bool IsCp932TrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// True when bytes look like UTF-16 text: a byte order mark, or (without one)
// the zero bytes that ASCII characters carry in every other place. Text
// files of this program are Shift-JIS and never hold a zero byte.
bool LooksLikeUtf16(std::string_view bytes);

// Decodes UTF-16 text (with a byte order mark, or without one in the byte
// order LooksLikeUtf16 saw) to UTF-8, dropping the mark. Bytes that are no
// UTF-16 character become U+FFFD; this never fails.
std::string Utf16ToUtf8(std::string_view bytes);

// True when every byte is 7-bit ASCII, which reads the same in CP932 and UTF-8.
bool IsAscii(std::string_view bytes);

// True when bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF, no cut sequence.
bool IsValidUtf8(std::string_view bytes);

// Decodes CP932 bytes to UTF-8 for display. A byte sequence that is not valid
// CP932 becomes U+FFFD; this never fails.
std::string Cp932ToUtf8(std::string_view bytes);

// bytes decoded from encoding (an iconv name such as "GBK") to UTF-8;
// nothing when any byte sequence is not valid in it.
std::optional<std::string> DecodeStrictly(std::string_view bytes, const char* encoding);

// Text that may be either, for display: kept when it is valid UTF-8 (our own
// messages, names typed in a terminal), else decoded from CP932 (bytes of a
// data file).
std::string Utf8OrCp932ToUtf8(std::string_view bytes);

// Encodes UTF-8 text as CP932. Used only for the program's own fixed texts.
// Throws ConversionError when a character has no CP932 form.
std::string Utf8ToCp932(std::string_view text);

// Checks that a piece of a file name taken from data cannot leave its folder:
// no path separator ("/" or a "\" that is not the trail byte of a double-byte
// character), no "..", no drive colon, no control character, no cut double-byte
// character, no lead byte followed by a byte that cannot be its trail byte. Throws UnsafeNameError
// naming the piece.
void CheckFileNamePart(std::string_view bytes);

}  // namespace velmora::platform
