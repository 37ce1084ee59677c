#pragma once

#include <string>
#include <string_view>

namespace velmora::testing {

// ASCII text as UTF-16 bytes without a byte order mark, as some editors save
// a file: little-endian unless bigEndian.
inline std::string Utf16(std::string_view ascii, bool bigEndian = false) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

}  // namespace velmora::testing
