/*
 * Holds the master list in memory as raw lines and changes it only through the first byte of a
 * line. Load replaces the lines, WriteMark edits one, and Save writes them all back.
 */
#include "master/master_list.h"

#include "platform/encoding.h"
#include "platform/errors.h"

namespace velmora::master {

bool HasMark(std::string_view line, char mark) {
    return !line.empty() && line.front() == mark;
}

std::string RewriteMark(std::string_view line, char mark) {
    std::string rewritten(1, mark);
    // On an empty line substr(1) would throw std::out_of_range. With mark 'O', "-0001,72" becomes
    // "O0001,72".
    if (!line.empty()) {
        rewritten.append(line.substr(1));
    }
    return rewritten;
}

void MasterList::Load(const std::filesystem::path& file) {
    const std::string bytes = platform::ReadRegularFileBytes(file);
    if (platform::LooksLikeUtf16(bytes)) {
        // Read as Shift-JIS it would be one line of stray bytes.
        throw platform::DataError("This file is UTF-16; save it as Shift-JIS",
                                  {.file = file.string()});
    }
    lines_ = platform::SplitTextLines(bytes);
    cut_ = platform::FindTextCut(bytes);
}

void MasterList::Save(const std::filesystem::path& file) const {
    platform::SaveTextLines(lines_, file);
}

const std::string& MasterList::Line(int row) const {
    if (row < 0 || row >= Count()) {
        throw platform::IndexError("The master list has no row " + std::to_string(row) +
                                   " (it holds " + std::to_string(Count()) + " lines)");
    }
    return lines_[static_cast<std::size_t>(row)];
}

void MasterList::WriteMark(int row, char mark) {
    // The right side of an assignment is evaluated first, so Line rejects a bad row before the
    // unchecked index on the left is reached.
    lines_[static_cast<std::size_t>(row)] = RewriteMark(Line(row), mark);
}

}  // namespace velmora::master
