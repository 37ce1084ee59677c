#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "master/stock_line.h"
#include "platform/text_lines.h"

namespace velmora::master {

// Marks of a master line: its first byte.
inline constexpr char kMarkWon = 'O';
inline constexpr char kMarkLost = 'X';
inline constexpr char kMarkOpen = '-';

// True when line starts with mark; an empty line has no mark.
bool HasMark(std::string_view line, char mark);

// The line with its first byte replaced by mark; the rest is kept whole.
// An empty line becomes the mark alone.
std::string RewriteMark(std::string_view line, char mark);

// The lines of the master list file, in file order; a line's position from 0
// is the stock's row number. Lines are never added, removed or reordered.
class MasterList {
  public:
    MasterList() = default;
    explicit MasterList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Replaces the content with the file's lines. On failure (FileOpenError,
    // DataError for a UTF-16 file) the content stays as it was. A NUL byte
    // ends the text, as for every text file; cut() then tells where.
    void Load(const std::filesystem::path& file);

    // Where a NUL byte ended the text Load read, if one did.
    const std::optional<platform::TextCut>& cut() const { return cut_; }

    // Writes every line followed by CR LF, through a temporary file renamed over
    // the target. Throws FileWriteError; the old file then stays whole.
    void Save(const std::filesystem::path& file) const;

    int Count() const { return static_cast<int>(lines_.size()); }
    bool Empty() const { return lines_.empty(); }

    // The line of row; IndexError for a row that does not exist.
    const std::string& Line(int row) const;

    // Rewrites the mark of row.
    void WriteMark(int row, char mark);

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    std::optional<platform::TextCut> cut_;
};

}  // namespace velmora::master
