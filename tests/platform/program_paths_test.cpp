#include "platform/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// The names of the entries in dir, sorted.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SharedFilesDir, IsShareVelmoraBesideTheBinFolder) {
    // Only paths are computed; a prefix inside a temporary folder stands for
    // any install prefix.
    const velmora::testing::TempDir dir;
    EXPECT_EQ(SharedFilesDir(dir.path() / "usr" / "bin"), dir.path() / "usr" / "share" / "velmora");
    EXPECT_EQ(SharedFilesDir(dir.path() / "opt" / "v" / "bin"),
              dir.path() / "opt" / "v" / "share" / "velmora");
}

TEST(ChooseDataFolder, TriesOptionEnvironmentPortableThenUser) {
    velmora::testing::TempDir dir;
    const fs::path withData = dir.path() / "portable" / "bin";
    fs::create_directories(withData / "Data");
    const fs::path withoutData = dir.path() / "installed" / "bin";
    fs::create_directories(withoutData);
    // A file named Data is no data folder.
    const fs::path withDataFile = dir.path() / "odd" / "bin";
    dir.Write("odd/bin/Data", "");

    struct Case {
        const char* what;
        DataDirInputs inputs;
        fs::path expected;
        DataDirSource source;
    };
    const std::vector<Case> cases{
        {"option wins",
         {.option = "/o", .environment = "/e", .programDir = withData, .home = "/h"},
         "/o",
         DataDirSource::Option},
        {"environment before portable",
         {.environment = "/e", .programDir = withData, .home = "/h"},
         "/e",
         DataDirSource::Environment},
        {"portable",
         {.programDir = withData, .home = "/h"},
         withData / "Data",
         DataDirSource::Portable},
        {"home",
         {.programDir = withoutData, .home = "/home/p"},
         "/home/p/.local/share/velmora/Data",
         DataDirSource::User},
        {"Data is a file",
         {.programDir = withDataFile, .home = "/home/p"},
         "/home/p/.local/share/velmora/Data",
         DataDirSource::User},
        {"XDG_DATA_HOME",
         {.programDir = withoutData, .xdgDataHome = "/x", .home = "/home/p"},
         "/x/velmora/Data",
         DataDirSource::User},
        {"relative XDG_DATA_HOME is ignored",
         {.programDir = withoutData, .xdgDataHome = "x", .home = "/home/p"},
         "/home/p/.local/share/velmora/Data",
         DataDirSource::User},
        {"XDG_DATA_HOME without HOME",
         {.programDir = withoutData, .xdgDataHome = "/x"},
         "/x/velmora/Data",
         DataDirSource::User},
    };
    for (const Case& c : cases) {
        const DataFolder folder = ChooseDataFolder(c.inputs);
        EXPECT_EQ(folder.path, c.expected) << c.what;
        EXPECT_EQ(folder.source, c.source) << c.what;
    }
}

TEST(ChooseDataFolder, AReadOnlyDataFolderIsNotPortable) {
    velmora::testing::TempDir dir;
    const fs::path program = dir.path() / "bin";
    fs::create_directories(program / "Data");
    fs::permissions(program / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    if (::access((program / "Data").c_str(), W_OK) == 0) {
        fs::permissions(program / "Data", fs::perms::owner_all);
        GTEST_SKIP() << "this user may write in read-only folders";
    }
    const DataFolder folder = ChooseDataFolder({.programDir = program, .home = "/home/p"});
    fs::permissions(program / "Data", fs::perms::owner_all);
    EXPECT_EQ(folder.source, DataDirSource::User);
    EXPECT_EQ(folder.path, fs::path("/home/p/.local/share/velmora/Data"));
}

TEST(ChooseDataFolder, WithoutHomeTheUserFolderCannotBeNamed) {
    velmora::testing::TempDir dir;
    EXPECT_THROW(ChooseDataFolder({.programDir = dir.path()}), FileOpenError);
    // Named folders need no home.
    EXPECT_EQ(ChooseDataFolder({.environment = "/e", .programDir = dir.path()}).path,
              fs::path("/e"));
}

TEST(CreateFromSample, CopiesTheSampleIntoAMissingFolderOnce) {
    velmora::testing::TempDir dir;
    dir.Write("sample/MMst.dat", "-0001,A\r\n");
    dir.Write("sample/WATSE.dat", "weeks");
    const fs::path data = dir.path() / "home" / ".local" / "share" / "velmora" / "Data";

    EXPECT_TRUE(CreateFromSample(data, dir.path() / "sample"));
    EXPECT_EQ(Entries(data), (std::vector<std::string>{"MMst.dat", "WATSE.dat"}));
    EXPECT_EQ(dir.Read("home/.local/share/velmora/Data/MMst.dat"), "-0001,A\r\n");
    // Nothing but the folder itself is left beside it.
    EXPECT_EQ(Entries(data.parent_path()), std::vector<std::string>{"Data"});

    // The player's changes and deletions stay.
    dir.Write("home/.local/share/velmora/Data/MMst.dat", "O0001,A\r\n");
    fs::remove(data / "WATSE.dat");
    EXPECT_FALSE(CreateFromSample(data, dir.path() / "sample"));
    EXPECT_EQ(dir.Read("home/.local/share/velmora/Data/MMst.dat"), "O0001,A\r\n");
    EXPECT_EQ(Entries(data), std::vector<std::string>{"MMst.dat"});
}

TEST(CreateFromSample, AnEmptyFolderThatExistsIsNotFilled) {
    velmora::testing::TempDir dir;
    dir.Write("sample/MMst.dat", "-0001,A\r\n");
    fs::create_directories(dir.path() / "Data");
    EXPECT_FALSE(CreateFromSample(dir.path() / "Data", dir.path() / "sample"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "Data"));
}

TEST(CreateFromSample, WithoutASampleTheFolderStartsEmpty) {
    velmora::testing::TempDir dir;
    EXPECT_TRUE(CreateFromSample(dir.path() / "Data", dir.path() / "no-sample"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Data"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "Data"));
}

TEST(CreateFromSample, AFolderThatCannotBeMadeIsAnError) {
    velmora::testing::TempDir dir;
    dir.Write("sample/MMst.dat", "x");
    // A file where a parent folder should be.
    dir.Write("home", "");
    EXPECT_THROW(CreateFromSample(dir.path() / "home" / "Data", dir.path() / "sample"),
                 FileWriteError);
}

TEST(DescribeDataFolder, SaysWhyTheFolderIsInUse) {
    const std::vector<std::pair<DataDirSource, std::string>> cases{
        {DataDirSource::Option, "/d (given with --data-dir)"},
        {DataDirSource::Environment, "/d (from VELMORA_DATA)"},
        {DataDirSource::Portable, "/d (the Data folder beside the program)"},
        {DataDirSource::User, "/d (the user's data folder)"},
    };
    for (const auto& [source, text] : cases) {
        EXPECT_EQ(DescribeDataFolder({"/d", source}), text);
    }
}

}  // namespace
}  // namespace velmora::platform
