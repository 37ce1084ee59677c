#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "import/date_text.h"
#include "import/number_text.h"
#include "import/price_csv.h"
#include "import/problem.h"
#include "import/stock_names.h"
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
    int rows = 0;           // rows of prices read
    int decimals = 0;       // of the prices written
    std::string firstWeek;  // dates of the first and last week written
    std::string lastWeek;
    master::StockRow row;
    // Names and sectors from the data that the list could not hold as they
    // were, each with the form it got (see master::FitListText).
    std::vector<std::string> refitted;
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

// Hands a source's bytes, piece by piece, to take; throws a platform error
// when they cannot be read.
using ByteSource = std::function<void(const std::function<void(std::string_view)>& take)>;

// The bytes of a file, read piece by piece.
ByteSource FileBytes(const std::filesystem::path& file);

// A stock read and checked, ready to be written.
struct PreparedStock {
    ImportResult result;       // problems, skipped rows, weeks and paths
    master::StockEntry stock;  // as the list gets it (CP932)
    std::string weeklyText;
};

// How a stock is named when the call does not say: its code from the file's
// ticker, else from the file name; a market suffix ("aapl.us", "7203.T")
// becomes the market unless one is given; the name is the list's, else the
// file's, else the code, and the sector the list's. Names and sectors from
// the list or the file are made fit for the master list (master::FitListText).
struct StockNaming {
    master::StockEntry given;           // UTF-8; empty code, market or name are derived
    std::string fileName;               // the input's name, for the code
    const StockNames* names = nullptr;  // a list of names and sectors, if any
};

// Reads, groups and checks one input without writing anything. inputBytes,
// the input's size when known, only sizes the memory ahead.
PreparedStock PrepareStock(const ByteSource& bytes, const std::string& inputName,
                           const StockNaming& naming, const ImportRequest& options,
                           std::uintmax_t inputBytes = 0);

// Writes prepared stocks without problems into dataDir under its save lock:
// every weekly file first, then the master list once. A stock whose line
// cannot go into the list gets the problem and is not written.
void CommitStocks(const std::filesystem::path& dataDir, std::span<PreparedStock*> stocks);

// The code and market a ticker or file name spells: "aapl.us" -> AAPL, US;
// "7203.T" -> 7203, T; "BTC/USD" -> BTCUSD. Letters are put in upper case,
// characters that cannot be in a file name are left out.
std::pair<std::string, std::string> CodeAndMarket(std::string_view ticker);

}  // namespace velmora::importer
