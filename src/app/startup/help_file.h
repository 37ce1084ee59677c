#pragma once

#include <filesystem>
#include <string>

namespace velmora::app {

// The help page of the program at executable: the same path with the
// extension ".html" in place of its own (added when it has none).
std::filesystem::path HelpFilePath(const std::filesystem::path& executable);

// The help page in language: beside the English page english
// ("velmora.html"), the page with the language before the extension
// ("velmora.ja.html"). English, and a language without its page, get english.
std::filesystem::path LocalizedHelpFile(const std::filesystem::path& english,
                                        const std::string& language);

}  // namespace velmora::app
