#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "import/problem.h"

namespace velmora::importer {

// True for the names of files an import reads inside folders and archives:
// .csv, .txt, .tsv and .prn, in any case.
bool LooksLikePriceTable(std::string_view name);

// True for the names of archives an import unpacks: .zip, .tar, .tar.gz, .tgz.
bool IsArchive(const std::filesystem::path& path);

// Every regular file under folder (links to files included, links to folders
// not followed), in name order. A subfolder that cannot be listed is passed
// over with a problem naming it, and the walk goes on.
std::vector<std::filesystem::path> WalkFolder(const std::filesystem::path& folder,
                                              Problems& problems);

}  // namespace velmora::importer
