/*
 * Maps a program path to its help page's path, without checking that the page exists.
 */
#include "app/help_file.h"

namespace velmora::app {

std::filesystem::path HelpFilePath(const std::filesystem::path& executable) {
    std::filesystem::path help = executable;
    help.replace_extension(".html");
    return help;
}

}  // namespace velmora::app
