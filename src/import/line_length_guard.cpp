/*
 * Measures the unfinished line across pieces by keeping running byte positions, so pieces must
 * come in order, each once.
 */
#include "import/line_length_guard.h"

#include <string>

#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::importer {

void LineLengthGuard::Check(std::string_view piece) {
    // Lines are short, so the last line break is near the piece's end.
    const std::size_t lastBreak = piece.find_last_of("\r\n");
    if (lastBreak != std::string_view::npos) {
        // offset_ must not include this piece yet: with 100 bytes seen, a break at index 9 gives
        // 110.
        lineStart_ = offset_ + lastBreak + 1;
    }
    offset_ += piece.size();
    // Without a break lineStart_ stays, so lengths add up; exactly 1 MiB still passes.
    if (offset_ - lineStart_ > kLongestLine) {
        throw platform::DataError(platform::Fill(
            platform::Words("Import",
                            "the line that starts at byte %1 runs on for more than 1 MiB "
                            "without a line break, so this is no price table (a file of zero "
                            "bytes, or a binary file); the rest of it was not read"),
            {std::to_string(lineStart_)}));
    }
}

}  // namespace velmora::importer
