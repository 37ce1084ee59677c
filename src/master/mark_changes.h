#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_lines.h"

namespace velmora::master {

// The marks a game or the stock list editor set, each with the stock it was
// set on. A save writes these into the master list as it is at that moment,
// so lines another program added or changed meanwhile survive.
class MarkChanges {
  public:
    // Records mark for the stock of line, which was at row when read. A later
    // mark of the same row replaces an earlier one.
    void Record(int row, std::string_view line, char mark);
    void Clear() { changes_.clear(); }
    bool Empty() const { return changes_.empty(); }

    struct Change {
        int row = 0;        // where the line was when the saver read the list
        std::string key;    // the stock it names (StockKey)
        std::string stock;  // code and market for messages, UTF-8
        char mark = 0;
    };
    const std::vector<Change>& changes() const { return changes_; }

  private:
    std::vector<Change> changes_;
};

// What identifies the stock of a master line: its code and market (fields 1
// and 4). A line too short to have both is identified by its text after the
// mark.
std::string StockKey(std::string_view line);

// The list with the marks written in. Only mark bytes change: no line is
// added, removed or moved.
struct MergedMarks {
    std::vector<std::string> lines;
    bool changed = false;  // a mark byte differs from the list given
    // The stocks (code and market, UTF-8) no line names any more; their marks
    // were left out.
    std::vector<std::string> vanished;
};

// Writes each change into lines: into the line at the change's row when it
// names the same stock, else into the first line that does (the line moved),
// else nowhere (it vanished).
MergedMarks MergeMarks(std::vector<std::string> lines, const MarkChanges& changes);

}  // namespace velmora::master
