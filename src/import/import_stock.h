#pragma once

#include <filesystem>
#include <string>

#include "import/date_text.h"
#include "import/number_text.h"
#include "import/problem.h"
#include "master/stock_entry.h"

namespace velmora::importer {

// What to import and where to.
struct ImportRequest {
    std::filesystem::path csv;
    std::filesystem::path dataDir;
    master::StockEntry stock;  // texts in UTF-8
    DayMonthOrder dateOrder = DayMonthOrder::Unknown;
    DecimalMark decimal = DecimalMark::Unknown;
    bool strict = false;      // a row that cannot be a price refuses the file
    double volumeUnit = 1.0;  // the weekly file gets volumes divided by it
};

struct ImportResult {
    // When not empty, nothing was written, unless writtenAlone names a file.
    Problems problems;
    // Rows left out of an import that went on, each with why.
    Problems skipped;
    // The weekly file that was replaced although the master list could not
    // be, and the old weekly file could not be put back either.
    std::string writtenAlone;
    std::filesystem::path weeklyFile;
    std::filesystem::path masterFile;
    int weeks = 0;
    std::string firstWeek;  // dates of the first and last week written
    std::string lastWeek;
    master::StockRow row;
};

// Reads the CSV, groups it into weeks and, when the input and the options have
// no problem at all, writes the stock's weekly price file and puts its line
// into the master list. Everything is checked before the first byte is
// written; the weekly text is also loaded back with the game's own loader
// first. The list is read and written under the data folder's save lock, and
// a list that cannot be read whole is a problem. Both files are written in
// full beside their targets before the weekly file and then the list replace
// the old ones, so an import is one change or none.
ImportResult ImportStock(const ImportRequest& request);

}  // namespace velmora::importer
