#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "master/stock_line.h"
#include "platform/text_lines.h"

namespace velmora::master {

// A stock's master line as the importer writes it (fields from 0):
//   0 mark and list number ("-0001"), 1 code, 2 name, 3 reading, 4 market,
//   5 sector, 6 memo, 7 market name.
// The game reads 1, 2, 4 and 5 and the editor 0, 1, 2, 5 and 7; 3 and 6 are
// ours. Texts come in as UTF-8 and are kept as CP932 bytes, as the file is.
struct StockEntry {
    std::string code;
    std::string market;
    std::string name;
    std::optional<std::string> reading;
    std::optional<std::string> sector;
    std::optional<std::string> memo;
    std::optional<std::string> marketName;  // a new line without one gets the market
};

// The entry with every text converted from UTF-8 to CP932 and checked: code,
// market and name must not be empty, code and market must be safe as parts
// of a file name, and no text may hold a comma or a control character, which
// would break the line. Throws a platform error naming the option and text.
StockEntry EncodeStockEntry(const StockEntry& utf8);

// Where PutStockLine put the stock.
struct StockRow {
    int row = 0;
    bool added = false;
};

// Puts the stock into the master list lines. The line whose fields 1 and 4
// are the entry's code and market is updated in place: its name and every
// field the entry gives are replaced; its mark, number and fields after 7
// stay. Otherwise a line with the mark "-" and the next list number is
// appended. Throws DataError when another stock's fields 1 and 4 spell the
// same weekly file name (say "72" + "03TSE" and "7203" + "TSE").
StockRow PutStockLine(std::vector<std::string>& lines, const StockEntry& cp932);

}  // namespace velmora::master
