#pragma once

#include <filesystem>
#include <string>

#include "import/date_text.h"
#include "import/problem.h"
#include "master/stock_entry.h"

namespace velmora::importer {

// What to import and where to.
struct ImportRequest {
    std::filesystem::path csv;
    std::filesystem::path dataDir;
    master::StockEntry stock;  // texts in UTF-8
    DayMonthOrder dateOrder = DayMonthOrder::Unknown;
    double volumeUnit = 1.0;  // the weekly file gets volumes divided by it
};

struct ImportResult {
    Problems problems;  // when not empty, nothing was written
    std::filesystem::path weeklyFile;
    std::filesystem::path masterFile;
    int weeks = 0;
    std::string firstWeek;  // dates of the first and last week written
    std::string lastWeek;
    master::StockRow row;
};

// Reads the CSV, groups it into weeks and, when the input and the options have
// no problem at all, writes the stock's weekly price file and puts its line
// into the master list, each file replaced atomically. Everything is checked
// before the first byte is written; the weekly text is also loaded back with
// the game's own loader first.
ImportResult ImportStock(const ImportRequest& request);

}  // namespace velmora::importer
