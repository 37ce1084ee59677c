/*
 * Reads a CSV list that gives stocks a name and a sector, and looks them up by price file name or
 * ticker. FromText takes the first line that is not blank as the header, then stores each usable
 * row under its ticker key, its lower-case file name, or both. Find builds its keys with the same
 * two helpers, so storing and looking up must change together. A list without a usable header
 * throws, while a faulty row is added to problems and left out.
 */
#include "import/stock_names.h"

#include <optional>
#include <vector>

#include "import/csv_text.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// Changes ASCII letters only, so the bytes of longer UTF-8 characters stay as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A ticker as it is compared: ASCII letters and digits in upper case, and
// any non-ASCII byte; dots, dashes and the like left out.
std::string TickerKey(std::string_view ticker) {
    // "ab.c" and "AB-C" both give "ABC" and so count as one ticker. A text of nothing but
    // punctuation gives an empty key.
    std::string key;
    for (const char c : ticker) {
        if (c >= 'a' && c <= 'z') {
            key += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   static_cast<unsigned char>(c) >= 0x80) {
            key += c;
        }
    }
    return key;
}

struct Columns {
    // Positions of the columns in the header, from 0; none for a column it does not name.
    std::optional<std::size_t> ticker, file, name, sector, kind;
    std::size_t needed = 0;  // fields a row must have
};

Columns FindColumns(const std::vector<std::string>& header) {
    Columns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string cell = Lower(TrimBlanks(header[i]));
        std::optional<std::size_t>* slot = nullptr;
        if (cell == "ticker" || cell == "code" || cell == "symbol") {
            slot = &columns.ticker;
        } else if (cell == "file") {
            slot = &columns.file;
        } else if (cell == "name") {
            slot = &columns.name;
        } else if (cell == "sector") {
            slot = &columns.sector;
        } else if (cell == "kind" || cell == "type") {
            slot = &columns.kind;
        }
        // The first column of a kind wins: with both "code" and "symbol" in the header, the one
        // further left is the ticker.
        if (slot != nullptr && !*slot) {
            *slot = i;
            // i only rises, so the last assignment leaves the rightmost used column plus one. For
            // ticker,price,name that is 3, while unknown columns after the name add nothing.
            columns.needed = i + 1;
        }
    }
    return columns;
}

}  // namespace

StockNames StockNames::Read(const std::filesystem::path& file, Problems& problems) {
    return FromText(DecodeCsvBytes(platform::ReadFileBytes(file)), file.string(), problems);
}

StockNames StockNames::FromText(std::string_view text, const std::string& fileName,
                                Problems& problems) {
    StockNames names;
    const std::vector<std::string_view> lines = platform::SplitTextLineViews(text);
    std::size_t headerLine = 0;
    // Blank lines are stepped over but still counted, so that reported line numbers match the
    // file.
    while (headerLine < lines.size() && TrimBlanks(lines[headerLine]).empty()) {
        ++headerLine;
    }
    if (headerLine == lines.size()) {
        throw platform::DataError(
            platform::Words("Import",
                            "The list of names is empty; it needs a header such as "
                            "ticker,name,sector"),
            {.file = fileName});
    }
    const char separator = DetectSeparator(lines[headerLine]);
    const Columns columns = FindColumns(SplitCsvRow(lines[headerLine], separator));
    if (!columns.ticker && !columns.file) {
        throw platform::DataError(
            platform::Words("Import",
                            "The list of names has no ticker column; its header must "
                            "name one, as in ticker,name,sector"),
            {.file = fileName, .line = static_cast<int>(headerLine) + 1});
    }
    // The line each ticker was first listed on, for the message about a repeat.
    std::unordered_map<std::string, int> tickerLines;
    for (std::size_t i = headerLine + 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (TrimBlanks(lines[i]).empty()) {
            continue;
        }
        const std::vector<std::string> cells = SplitCsvRow(lines[i], separator);
        if (cells.size() < columns.needed) {
            problems.push_back(
                {fileName, lineNumber,
                 platform::Fill(
                     platform::Words("Import", "the row has %1 fields; the header names %2"),
                     {std::to_string(cells.size()), std::to_string(columns.needed)})});
            continue;
        }
        auto cell = [&cells](const std::optional<std::size_t>& column) {
            // The index is in range because rows shorter than columns.needed were dropped above; a
            // column the header lacks reads as empty.
            return column ? std::string(TrimBlanks(cells[*column])) : std::string();
        };
        ListedStock stock{.name = cell(columns.name), .sector = cell(columns.sector)};
        // The kind only fills in for an empty sector, and only when it is "etf" in upper or lower
        // case; other kinds are ignored.
        if (stock.sector.empty() && Lower(cell(columns.kind)) == "etf") {
            stock.sector = "ETF";
        }
        const std::string key = TickerKey(cell(columns.ticker));
        const std::string file = Lower(cell(columns.file));
        if (key.empty() && file.empty()) {
            problems.push_back(
                {fileName, lineNumber, platform::Words("Import", "the row names no ticker")});
            continue;
        }
        if (!key.empty()) {
            // emplace leaves an existing entry alone and returns it, so seen gives the earlier
            // line. The repeated row is skipped whole, its file name included.
            const auto [seen, added] = tickerLines.emplace(key, lineNumber);
            if (!added) {
                problems.push_back(
                    {fileName, lineNumber,
                     platform::Fill(platform::Words("Import",
                                                    "the ticker %1 is listed on line %2 already; "
                                                    "that row counts"),
                                    {cell(columns.ticker), std::to_string(seen->second)})});
                continue;
            }
            names.byTicker_.emplace(key, stock);
        }
        if (!file.empty()) {
            names.byFile_.emplace(file, stock);
        }
        // Counts a row once, even when it is stored under both its ticker and its file name.
        ++names.rows_;
    }
    return names;
}

const ListedStock* StockNames::Find(std::string_view code, std::string_view fileName) const {
    // A row naming this very file goes before one that matches by ticker. The pointer returned
    // leads into this object's maps, so it must not outlive them.
    if (const auto it = byFile_.find(Lower(fileName)); it != byFile_.end()) {
        return &it->second;
    }
    // Empty keys are never stored, so a code without letters or digits finds nothing.
    const auto it = byTicker_.find(TickerKey(code));
    return it == byTicker_.end() ? nullptr : &it->second;
}

}  // namespace velmora::importer
