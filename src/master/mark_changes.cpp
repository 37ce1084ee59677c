/*
 * Ties marks to stocks, so that they can be written into a list that changed after they were set.
 * Record stores each mark with its row and StockKey, and MergeMarks computes the same key for each
 * current line; a mark finds its stock only while both sides build keys the same way.
 */
#include "master/mark_changes.h"

#include <algorithm>

#include "master/master_list.h"
#include "master/stock_line.h"
#include "platform/comma_fields.h"
#include "platform/encoding.h"

namespace velmora::master {

std::string StockKey(std::string_view line) {
    std::vector<std::string_view> fields;
    platform::SplitCommaFieldViews(line, fields);
    if (static_cast<int>(fields.size()) <= kFieldMarket) {
        // The leading byte keeps these apart from every code and market pair.
        std::string key(1, '\x01');
        // substr(1) would throw on an empty line; such a line gets the leading byte alone as its
        // key.
        return key.append(line.empty() ? std::string_view() : line.substr(1));
    }
    std::string key(fields[kFieldCode]);
    return key.append(1, ',').append(fields[kFieldMarket]);
}

void MarkChanges::Record(int row, std::string_view line, char mark) {
    const auto same = std::find_if(changes_.begin(), changes_.end(),
                                   [row](const Change& c) { return c.row == row; });
    if (same != changes_.end()) {
        same->mark = mark;
        return;
    }
    std::string key = StockKey(line);
    std::string stock = platform::Cp932ToUtf8(key.front() == '\x01' ? line : std::string_view(key));
    changes_.push_back({row, std::move(key), std::move(stock), mark});
}

MergedMarks MergeMarks(std::vector<std::string> lines, const MarkChanges& changes) {
    MergedMarks merged;
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const std::string& line : lines) {
        keys.push_back(StockKey(line));
    }
    for (const MarkChanges::Change& change : changes.changes()) {
        auto row = static_cast<std::size_t>(change.row);
        // With one line inserted at the top, a change recorded at row 5 meets another key there
        // and the search gives row 6. The size test comes first so that a shortened list is not
        // read past its end.
        if (row >= keys.size() || keys[row] != change.key) {
            const auto found = std::find(keys.begin(), keys.end(), change.key);
            if (found == keys.end()) {
                merged.vanished.push_back(change.stock);
                continue;
            }
            row = static_cast<std::size_t>(found - keys.begin());
        }
        std::string& line = lines[row];
        // A mark already in place leaves changed false, which lets SaveMarks skip the write.
        if (!HasMark(line, change.mark)) {
            line = RewriteMark(line, change.mark);
            merged.changed = true;
        }
    }
    merged.lines = std::move(lines);
    return merged;
}

}  // namespace velmora::master
