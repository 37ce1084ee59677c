#pragma once

#include <filesystem>

namespace velmora::platform {

// The folder of the running executable. Every path the program uses derives
// from it.
std::filesystem::path ProgramDir();

// The data folder beside the executable.
std::filesystem::path DataDir();

// The master list file in a data folder.
std::filesystem::path MasterListPath(const std::filesystem::path& dataDir);

}  // namespace velmora::platform
