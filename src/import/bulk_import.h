#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/import_stock.h"

namespace velmora::importer {

// What the player settled for one input that could not be read alone.
struct InputAnswers {
    std::string market;  // UTF-8; empty: from the file
    DecimalMark decimal = DecimalMark::Unknown;
    DayMonthOrder dateOrder = DayMonthOrder::Unknown;
};

// Many inputs into one data folder: files, folders (searched recursively)
// and .zip / .tar.gz archives, such as a data site's bulk download.
struct BulkImportRequest {
    std::vector<std::filesystem::path> paths;
    ImportRequest options;              // dataDir, reading options; csv is not used
    master::StockEntry given;           // UTF-8; an empty code, market or name is derived per file
    const StockNames* names = nullptr;  // names and sectors by ticker, if any
    int threads = 0;                    // 0: one per core
    // Called now and then from the reading threads, one at a time. filesFound
    // grows while archives are unpacked.
    std::function<void(int filesDone, int filesFound, std::uintmax_t bytesDone,
                       std::uintmax_t bytesTotal)>
        onProgress;
    // Called once the reading is over, before the good stocks are written.
    std::function<void(int stocks)> onWriting;
    // When it turns true no further file is read; the files read by then are
    // written as usual, each whole, and the rest are marked notRead.
    const std::atomic<bool>* cancel = nullptr;
    // When set, only the inputs it answers for (by FileOutcome::input) are
    // read, each with its answers: a second pass over the files a first
    // one asked about.
    std::function<std::optional<InputAnswers>(const std::string& input)> answers;
};

// What became of one input file.
struct FileOutcome {
    std::string input;  // its path, inside its archive for an archive's files
    ImportResult result;
    master::StockEntry stock;  // as the list got it (CP932), when it was read
    bool notRead = false;      // the import was cancelled first
};

struct BulkImportResult {
    Problems problems;               // of the call: a path that does not exist, …
    std::vector<FileOutcome> files;  // in the order the inputs were found
    int imported = 0;
    int failed = 0;   // read, but not imported
    int notRead = 0;  // left out by a cancel
    bool cancelled = false;
};

// Reads every input in parallel (each file once, piece by piece; an archive's
// files as it unpacks them), then writes all good stocks at once (see
// CommitStocks). Files whose names do not look like price tables (.csv,
// .txt, .tsv, .prn) are passed over inside folders and archives.
BulkImportResult ImportMany(const BulkImportRequest& request);

}  // namespace velmora::importer
