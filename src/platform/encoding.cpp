#include "platform/encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/errors.h"
#include "platform/iconv_converter.h"
#include "platform/text_decoding.h"

namespace velmora::platform {
bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return true;
    }
    // Enough pairs to tell, few enough to stay cheap on every load.
    const std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 64);
    if (pairs < 2) {
        return false;
    }
    std::size_t zeroEven = 0;
    std::size_t zeroOdd = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroEven += bytes[2 * i] == '\0' ? 1 : 0;
        zeroOdd += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    // Most characters of a data file are ASCII, each with one zero byte on
    // the same side of the pair.
    return (zeroOdd * 2 > pairs && zeroEven == 0) || (zeroEven * 2 > pairs && zeroOdd == 0);
}

bool IsAscii(std::string_view bytes) {
    // Eight bytes at a time and no early exit, so that it runs at memory
    // speed: every line of an import passes here.
    std::uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + sizeof seen <= bytes.size(); i += sizeof seen) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        seen |= word;
    }
    for (; i < bytes.size(); ++i) {
        seen |= static_cast<unsigned char>(bytes[i]);
    }
    return (seen & 0x8080808080808080u) == 0;
}

std::string Cp932ToUtf8(std::string_view bytes) {
    // Plain ASCII needs no conversion; most of the data is.
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    IconvConverter converter("UTF-8", "CP932");
    return converter.Convert(bytes,
                             [](std::string& out, std::string_view) { out += "\xEF\xBF\xBD"; });
}

std::optional<std::string> DecodeStrictly(std::string_view bytes, const char* encoding) {
    IconvConverter converter("UTF-8", encoding);
    bool valid = true;
    std::string text =
        converter.Convert(bytes, [&valid](std::string&, std::string_view) { valid = false; });
    return valid ? std::optional(std::move(text)) : std::nullopt;
}

std::string Utf16ToUtf8(std::string_view bytes) {
    bool bigEndian = false;
    if (bytes.starts_with("\xFF\xFE")) {
        bytes.remove_prefix(2);
    } else if (bytes.starts_with("\xFE\xFF")) {
        bytes.remove_prefix(2);
        bigEndian = true;
    } else {
        // Without a mark, ASCII's zero bytes come first in big-endian text.
        bigEndian = bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0';
    }
    IconvConverter converter("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE");
    return converter.Convert(bytes,
                             [](std::string& out, std::string_view) { out += "\xEF\xBF\xBD"; });
}

bool IsValidUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return true;
    }
    while (!bytes.empty()) {
        const std::optional<Utf8Sequence> sequence = DecodeUtf8Sequence(bytes);
        if (!sequence) {
            return false;
        }
        bytes.remove_prefix(sequence->length);
    }
    return true;
}

std::string Utf8OrCp932ToUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Cp932ToUtf8(bytes);
}

std::string Utf8ToCp932(std::string_view text) {
    IconvConverter converter("CP932", "UTF-8");
    return converter.Convert(text, [text](std::string&, std::string_view) {
        throw ConversionError("Text has no Shift-JIS form", {.text = std::string(text)});
    });
}

void CheckFileNamePart(std::string_view bytes) {
    auto reject = [bytes](const char* why) {
        throw UnsafeNameError(std::string("Unsafe file name in the master list: ") + why,
                              {.text = std::string(bytes)});
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (IsCp932LeadByte(b)) {
            if (i + 1 >= bytes.size()) {
                reject("it ends in half a double-byte character");
            }
            if (!IsCp932TrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                // Skipping such a byte would let a "/" after it through.
                reject("it holds a double-byte lead byte without its trail byte");
            }
            ++i;  // The trail byte may be 0x5C and is no separator.
            continue;
        }
        if (b < 0x20 || b == 0x7F) {
            reject("it holds a control character");
        }
        if (b == '/' || b == '\\') {
            reject("it holds a path separator");
        }
        if (b == ':') {
            reject("it holds a drive colon");
        }
        if (b == '.' && i + 1 < bytes.size() && bytes[i + 1] == '.') {
            reject("it holds \"..\"");
        }
    }
}

}  // namespace velmora::platform
