#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "import/problem.h"

namespace velmora::importer {

// A stock's name and sector from a list of names, UTF-8 as the list gives
// them; either may be empty.
struct ListedStock {
    std::string name;
    std::string sector;
};

// Names and sectors for a bulk import, from a CSV list whose header names a
// ticker (or code, symbol) column and name and sector columns; a file column
// names the price file a row is for, and a kind column that says "etf" gives
// a row without a sector the sector "ETF". Other columns are ignored.
class StockNames {
  public:
    // Reads the list. A row it cannot use (too few fields, no ticker, a
    // ticker listed before) is a problem with its line, and the rest is read;
    // a list that cannot be read or has no ticker or file column throws a
    // platform error naming it.
    static StockNames Read(const std::filesystem::path& file, Problems& problems);
    static StockNames FromText(std::string_view text, const std::string& fileName,
                               Problems& problems);

    // The row for a price file (by its file column, else by its ticker
    // compared with the stock's code, case and punctuation aside: "BF.B" is
    // the code "BF-B"), or nothing.
    const ListedStock* Find(std::string_view code, std::string_view fileName) const;
    std::size_t size() const { return rows_; }

  private:
    std::unordered_map<std::string, ListedStock> byTicker_;
    std::unordered_map<std::string, ListedStock> byFile_;
    std::size_t rows_ = 0;
};

}  // namespace velmora::importer
