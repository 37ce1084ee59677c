#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "import/problem.h"

namespace velmora::tools {

// What CheckDataFolder looked at and found.
struct DataCheck {
    int stocks = 0;       // lines of the master list
    int weeklyFiles = 0;  // weekly files that were read
    // "code market name" of each master line that has them, in UTF-8.
    std::vector<std::string> stockNames;
    importer::Problems problems;
};

// Reads the master list and every weekly file it names with the game's own
// loaders and lists everything that would stop a game, the editor or a
// question: a missing or unreadable file, a master line with fewer than 8
// fields or an unsafe file name, a weekly line with too few fields or a field
// that is not a number, fewer weeks than a question needs, and weeks the
// chart cannot use (no date, prices of 0 or less, no traded week).
DataCheck CheckDataFolder(const std::filesystem::path& dataDir);

// The weekly file part of CheckDataFolder. namedBy tells where the file was
// named, for the message about a missing file.
importer::Problems CheckWeeklyFile(const std::filesystem::path& file, const std::string& namedBy);

}  // namespace velmora::tools
