// The help page's path derives from the executable's.

#include <gtest/gtest.h>

#include "app/help_file.h"

namespace velmora::app {
namespace {

// Runs HelpFilePath over a table of executable paths and expects the same folder and stem back,
// with html as the extension.
struct PathCase {
    const char* executable;
    const char* help;
};

// Only the last extension is replaced: velmora.old.bin gives velmora.old.html, and the dot in the
// folder v1.2 is left alone.
constexpr PathCase kPaths[] = {
    {"/opt/velmora/bin/velmora", "/opt/velmora/bin/velmora.html"},
    {"/opt/velmora/velmora.exe", "/opt/velmora/velmora.html"},
    {"/home/me/v1.2/velmora", "/home/me/v1.2/velmora.html"},
    {"/home/me/velmora.old.bin", "/home/me/velmora.old.html"},
    {"relative/velmora", "relative/velmora.html"},
};

TEST(HelpFilePath, ReplacesOrAddsTheExtension) {
    for (const PathCase& c : kPaths) {
        EXPECT_EQ(HelpFilePath(c.executable), std::filesystem::path(c.help)) << c.executable;
    }
}

}  // namespace
}  // namespace velmora::app
