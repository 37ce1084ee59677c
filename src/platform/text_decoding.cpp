/*
 * Turns CP932 or UTF-8 bytes into code points, putting kReplacementCharacter where bytes do not
 * decode. CP932 goes through iconv unless the text is plain ASCII; UTF-8 is decoded by hand, with
 * DecodeUtf8 calling DecodeUtf8Sequence repeatedly on what remains.
 */
#include "platform/text_decoding.h"

#include <bit>
#include <cstring>

#include "platform/encoding.h"
#include "platform/iconv_converter.h"

namespace velmora::platform {

std::u32string DecodeCp932(std::string_view bytes) {
    // ASCII is the same in both; only text with other bytes goes to iconv.
    if (IsAscii(bytes)) {
        return std::u32string(bytes.begin(), bytes.end());
    }
    // Naming the byte order makes the output match char32_t in memory and keeps iconv from adding
    // a byte order mark.
    constexpr const char* kUtf32 =
        std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
    IconvConverter converter(kUtf32, "CP932");
    const std::string raw = converter.Convert(bytes, [](std::string& out, std::string_view) {
        const char32_t mark = kReplacementCharacter;
        out.append(reinterpret_cast<const char*>(&mark), sizeof mark);
    });
    // Four bytes make one code point, so 12 raw bytes give 3.
    std::u32string out(raw.size() / sizeof(char32_t), U'\0');
    std::memcpy(out.data(), raw.data(), out.size() * sizeof(char32_t));
    return out;
}

std::optional<Utf8Sequence> DecodeUtf8Sequence(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // For E3 81 82 the lead byte gives length 3 and bits 3; the next bytes make it 0xC1, then
    // 0x3042.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return Utf8Sequence{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        // The smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
        // refused.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (length > bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Sequence{cp, length};
}

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    // Each code point uses at least one byte, so this is enough.
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        if (const std::optional<Utf8Sequence> sequence = DecodeUtf8Sequence(bytes)) {
            out.push_back(sequence->codePoint);
            bytes.remove_prefix(sequence->length);
        } else {
            out.push_back(kReplacementCharacter);
            // Dropping a single byte lets decoding resume at the next valid one: E3 81 41 gives
            // two marks, then "A".
            bytes.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace velmora::platform
