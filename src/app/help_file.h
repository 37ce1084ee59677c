#pragma once

#include <filesystem>

namespace velmora::app {

// The help page of the program at executable: the same path with the
// extension ".html" in place of its own (added when it has none).
std::filesystem::path HelpFilePath(const std::filesystem::path& executable);

}  // namespace velmora::app
