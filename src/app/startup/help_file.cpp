/*
 * Derives the help page's path from the program's own path and picks a translated page only where
 * that file exists.
 */
#include "app/startup/help_file.h"

namespace velmora::app {

std::filesystem::path HelpFilePath(const std::filesystem::path& executable) {
    std::filesystem::path help = executable;
    help.replace_extension(".html");
    return help;
}

std::filesystem::path LocalizedHelpFile(const std::filesystem::path& english,
                                        const std::string& language) {
    if (language.empty() || language == "en") {
        return english;
    }
    std::filesystem::path localized = english;
    // Only the last extension is replaced: velmora.html with "ja" becomes velmora.ja.html.
    localized.replace_extension("." + language + english.extension().string());
    // Takes the error instead of an exception.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(localized, unreadable) ? localized : english;
}

}  // namespace velmora::app
