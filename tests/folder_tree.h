#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

// Every file and folder under root, relative to it, sorted: compared before
// and after, it shows whether anything was created or removed.
inline std::vector<std::string> FolderTree(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        names.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace velmora::testing
