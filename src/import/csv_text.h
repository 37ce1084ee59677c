#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::importer {

// The text of a downloaded CSV file as UTF-8. A UTF-8 byte order mark is
// dropped; UTF-16 (with or without its mark) is decoded; other bytes that are
// not valid UTF-8 are taken as Shift-JIS (CP932).
std::string DecodeCsvBytes(std::string_view bytes);

// The lines (from 1, by the text-file rules for line ends) that hold a NUL
// byte. The text-file rules end a text at its first NUL; an importer must not
// take the rows before it for the whole file.
std::vector<int> LinesWithNul(std::string_view text);

// The separator a header line uses: a tab if it has one, else a semicolon if
// it has one and no comma, else a comma.
char DetectSeparator(std::string_view headerLine);

// Cuts one CSV line at separator. A field that starts with a double quote
// runs to the matching quote ("" inside stands for one quote), so quoted
// fields may hold separators.
std::vector<std::string> SplitCsvRow(std::string_view line, char separator);

// SplitCsvRow without copying the fields: each is a view into line or, for a
// quoted field that has to be unescaped, into unquoted, which the caller
// keeps from line to line so that its memory is reused. The views stay valid
// until line or unquoted changes.
void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields,
                    std::string& unquoted);

// The first a or b in bytes at or after from, or npos. Eight bytes at a time
// (XOR with a byte repeated makes a zero byte where they are equal): lines
// and fields of every row are found with it.
inline std::size_t FindEitherByte(std::string_view bytes, std::size_t from, char a, char b) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t repeatedA = kOnes * static_cast<unsigned char>(a);
    const std::uint64_t repeatedB = kOnes * static_cast<unsigned char>(b);
    const auto hasZeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    std::size_t i = from;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t found = hasZeroByte(word ^ repeatedA) | hasZeroByte(word ^ repeatedB);
        if (found != 0) {
            // The lowest flag is exact (a false one only follows a true one);
            // the loaded word is little-endian, its first byte lowest.
            if constexpr (std::endian::native == std::endian::little) {
                return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            }
            break;
        }
    }
    for (; i < bytes.size(); ++i) {
        if (bytes[i] == a || bytes[i] == b) {
            return i;
        }
    }
    return std::string_view::npos;
}

// text without leading and trailing ASCII blanks (space, tab). Inline: it
// runs on several cells of every row.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace velmora::importer
