#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::importer {

// Watches an input's bytes, given in pieces, for a line that never ends: a
// price table's lines are short, while a file of zero bytes or one without
// line breaks would make the reader hold all of it as one line. CR and LF
// bytes end a line, in any encoding the reader knows.
class LineLengthGuard {
  public:
    // The longest line an input may have; the widest download rows take a
    // few kilobytes.
    static constexpr std::uintmax_t kLongestLine = std::uintmax_t{1} << 20;

    // Throws DataError, naming the byte the line starts at, when piece
    // makes a line longer than kLongestLine.
    void Check(std::string_view piece);

  private:
    std::uintmax_t offset_ = 0;     // bytes seen before this piece
    std::uintmax_t lineStart_ = 0;  // where the last line began
};

}  // namespace velmora::importer
