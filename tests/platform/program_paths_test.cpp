/*
 * Exercises the search for the program's data folder with real files inside a temporary directory,
 * so results depend on what is on disk and on the inputs handed in, not on the machine's own
 * environment. ChooseDataFolder turns those inputs into a path, a source and a writable flag;
 * CreateFromSample fills a missing folder; OpenDataFolder is checked for both outcomes, refusal
 * with a DataFolderProblem or a usable folder; DescribeDataFolder puts the result into words. The
 * tests share no state, but inside a test the order of steps matters, because later checks rely on
 * the files earlier ones left.
 */
#include "platform/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "folder_tree.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// The names of the entries in dir, sorted.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    // Lists one level, subfolders included, and throws when dir does not exist, so a folder that
    // was not created fails the calling test.
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; without the sort, comparisons with a literal
    // list could fail by chance.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SharedFilesDir, IsShareVelmoraBesideTheBinFolder) {
    // Only paths are computed; a prefix inside a temporary folder stands for
    // any install prefix.
    const velmora::testing::TempDir dir;
    EXPECT_EQ(SharedFilesDir(dir.path() / "usr" / "bin"), dir.path() / "usr" / "share" / "velmora");
    // A deeper prefix shows that share replaces the last path component, wherever the program was
    // installed.
    EXPECT_EQ(SharedFilesDir(dir.path() / "opt" / "v" / "bin"),
              dir.path() / "opt" / "v" / "share" / "velmora");
}

// The first rows supply every source and then drop the strongest one at a time, so each expected
// result also proves that it beats those below it.
TEST(ChooseDataFolder, TriesOptionEnvironmentPortableThenUser) {
    velmora::testing::TempDir dir;
    const fs::path withData = dir.path() / "portable" / "bin";
    fs::create_directories(withData / "Data");
    const fs::path withoutData = dir.path() / "installed" / "bin";
    fs::create_directories(withoutData);
    // A file named Data is no data folder.
    const fs::path withDataFile = dir.path() / "odd" / "bin";
    // The entry has the right name but the wrong type, so the "Data is a file" row must fall
    // through to the user's folder.
    dir.Write("odd/bin/Data", "");

    struct Case {
        const char* what;
        DataDirInputs inputs;
        fs::path expected;
        DataDirSource source;
    };
    // Designated initializers must follow the member order of DataDirInputs, and a skipped member
    // keeps its default, which here means "not given". Paths such as /o and /e are not created by
    // the test, so choosing must not depend on their existence. For the user's folder, home
    // /home/p gains .local/share/velmora/Data, while an absolute xdgDataHome /x gains just
    // velmora/Data.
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
        // The row's label is printed on failure, since the line number is the same for all rows.
        EXPECT_EQ(folder.path, c.expected) << c.what;
        EXPECT_EQ(folder.source, c.source) << c.what;
    }
}

TEST(ChooseDataFolder, AReadOnlyDataFolderBesideTheProgramIsStillTheOne) {
    // Passing over it for the user's folder would hide the player's stocks.
    velmora::testing::TempDir dir;
    const fs::path program = dir.path() / "bin";
    fs::create_directories(program / "Data");
    // The write check is replaced by a stub, so the outcome does not hang on file permissions,
    // which would not stop a test run as root.
    const DataFolder folder = ChooseDataFolder({.programDir = program,
                                                .home = "/home/p",
                                                .mayWrite = [](const fs::path&) { return false; }});
    EXPECT_EQ(folder.source, DataDirSource::Portable);
    EXPECT_EQ(folder.path, program / "Data");
    EXPECT_FALSE(folder.writable);
    // The same folder without the stub counts as writable, which shows that the false above came
    // from mayWrite.
    EXPECT_TRUE(ChooseDataFolder({.programDir = program, .home = "/home/p"}).writable);
}

TEST(ChooseDataFolder, WithoutHomeTheUserFolderCannotBeNamed) {
    velmora::testing::TempDir dir;
    try {
        // The temporary folder holds no Data, so the portable choice drops out and the user's
        // folder is the last one left, with neither variable to build it from.
        ChooseDataFolder({.programDir = dir.path()});
        // Reached when nothing was thrown; it records the failure without throwing, so the checks
        // after the catch still run.
        ADD_FAILURE() << "a folder was chosen";
    } catch (const DataFolderError& e) {
        EXPECT_EQ(e.problem(), DataFolderProblem::NoUserFolder);
        // What is wrong and what to do.
        EXPECT_NE(std::string(e.what()).find("neither XDG_DATA_HOME nor HOME is set"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("--data-dir DIR or VELMORA_DATA"), std::string::npos)
            << e.what();
    }
    // Named folders need no home.
    EXPECT_EQ(ChooseDataFolder({.environment = "/e", .programDir = dir.path()}).path,
              fs::path("/e"));
}

TEST(CreateFromSample, CopiesTheSampleIntoAMissingFolderOnce) {
    velmora::testing::TempDir dir;
    dir.Write("sample/MMst.dat", "-0001,A\r\n");
    dir.Write("sample/WATSE.dat", "weeks");
    const fs::path data = dir.path() / "home" / ".local" / "share" / "velmora" / "Data";

    // None of the folders from home down exist yet, so the whole chain of parents has to be made.
    // True means that the folder was created by this call.
    EXPECT_TRUE(CreateFromSample(data, dir.path() / "sample"));
    EXPECT_EQ(Entries(data), (std::vector<std::string>{"MMst.dat", "WATSE.dat"}));
    // The carriage return is part of the comparison: the copy must keep the bytes and not convert
    // line ends.
    EXPECT_EQ(dir.Read("home/.local/share/velmora/Data/MMst.dat"), "-0001,A\r\n");
    // Nothing but the folder itself is left beside it.
    EXPECT_EQ(Entries(data.parent_path()), std::vector<std::string>{"Data"});

    // The player's changes and deletions stay.
    dir.Write("home/.local/share/velmora/Data/MMst.dat", "O0001,A\r\n");
    fs::remove(data / "WATSE.dat");
    // False means the folder was already there and was left alone. A copy that merely skipped
    // existing files would pass the check on MMst.dat but bring back the deleted WATSE.dat.
    EXPECT_FALSE(CreateFromSample(data, dir.path() / "sample"));
    EXPECT_EQ(dir.Read("home/.local/share/velmora/Data/MMst.dat"), "O0001,A\r\n");
    EXPECT_EQ(Entries(data), std::vector<std::string>{"MMst.dat"});
}

TEST(CreateFromSample, AnEmptyFolderThatExistsIsNotFilled) {
    velmora::testing::TempDir dir;
    dir.Write("sample/MMst.dat", "-0001,A\r\n");
    fs::create_directories(dir.path() / "Data");
    // Existence decides, not content: a usable sample is at hand, and the empty folder still stays
    // empty.
    EXPECT_FALSE(CreateFromSample(dir.path() / "Data", dir.path() / "sample"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "Data"));
}

TEST(CreateFromSample, WithoutASampleNothingIsCreated) {
    velmora::testing::TempDir dir;
    // A sample folder without a master list is no sample either.
    dir.Write("empty-sample/README", "");
    for (const char* sample : {"no-sample", "empty-sample"}) {
        try {
            CreateFromSample(dir.path() / "xdg" / "velmora" / "Data", dir.path() / sample);
            ADD_FAILURE() << sample << ": no error";
        } catch (const DataFolderError& e) {
            EXPECT_EQ(e.problem(), DataFolderProblem::NoSample) << sample;
            EXPECT_NE(std::string(e.what()).find("no sample data is installed"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
        }
        // Looks at the topmost missing parent, so even an empty xdg or xdg/velmora left behind
        // counts as a failure. Both samples share this target, so the second pass also needs it
        // absent.
        EXPECT_FALSE(fs::exists(dir.path() / "xdg")) << sample;
    }
}

TEST(CreateFromSample, AFolderThatCannotBeMadeIsAnError) {
    velmora::testing::TempDir dir;
    // The sample is complete, so the call gets past the sample check and the error must come from
    // making the folder.
    dir.Write("sample/MMst.dat", "x");
    // A file where a parent folder should be.
    dir.Write("home", "");
    // This failure is reported as a FileWriteError, unlike a missing sample, which is a
    // DataFolderError; callers have to handle both types.
    EXPECT_THROW(CreateFromSample(dir.path() / "home" / "Data", dir.path() / "sample"),
                 FileWriteError);
}

TEST(OpenDataFolder, RefusesAFolderThatIsEmptyMissingOrNoFolderAndCreatesNothing) {
    velmora::testing::TempDir dir;
    // A program installed without its sample data, and one with it.
    const fs::path bare = dir.path() / "bare" / "bin";
    fs::create_directories(bare);
    const fs::path installed = dir.path() / "usr" / "bin";
    fs::create_directories(installed);
    // This is where SharedFilesDir leads from usr/bin, with sample below it; bare/bin has no such
    // neighbour, which gives the NoSample row.
    dir.Write("usr/share/velmora/sample/MMst.dat", "-0001,A\r\n");
    const fs::path portable = dir.path() / "portable" / "bin";
    dir.Write("portable/bin/Data/MMst.dat", "-0001,A\r\n");
    const fs::path file = dir.Write("plain.txt", "not a folder");
    const std::string missing = (dir.path() / "missing").string();
    const std::string xdg = (dir.path() / "xdg").string();
    dir.Write("xdg-file/velmora/Data", "a file where the user's folder goes");
    const auto readOnly = [](const fs::path&) { return false; };

    struct Case {
        const char* what;
        DataDirInputs inputs;
        DataUse use;
        DataFolderProblem problem;
        std::string named;  // in the message
    };
    // An option or variable that is set but empty is an error of its own, not the same as unset:
    // the first row also offers /e, which must not be used instead. Rows with a missing named
    // folder use the installed program, proving that an available sample is not copied to a
    // mistyped path. The read-only row also has a usable xdg, yet the answer is a refusal, not a
    // switch to that folder.
    const std::vector<Case> cases{
        {"empty option",
         {.option = "", .environment = "/e", .programDir = installed},
         DataUse::Read,
         DataFolderProblem::EmptyOption,
         "--data-dir"},
        {"empty environment",
         {.environment = "", .programDir = installed},
         DataUse::Read,
         DataFolderProblem::EmptyEnvironment,
         "VELMORA_DATA"},
        {"missing option",
         {.option = missing, .programDir = installed},
         DataUse::Read,
         DataFolderProblem::Missing,
         missing},
        {"option names a file",
         {.option = file, .programDir = installed},
         DataUse::Write,
         DataFolderProblem::NotAFolder,
         file.string()},
        {"missing environment",
         {.environment = missing, .programDir = installed},
         DataUse::Write,
         DataFolderProblem::Missing,
         missing},
        {"environment names a file",
         {.environment = file.string(), .programDir = installed},
         DataUse::Read,
         DataFolderProblem::NotAFolder,
         file.string()},
        {"no sample installed",
         {.programDir = bare, .xdgDataHome = xdg},
         DataUse::Read,
         DataFolderProblem::NoSample,
         xdg},
        {"the user's folder is a file",
         {.programDir = installed, .xdgDataHome = (dir.path() / "xdg-file").string()},
         DataUse::Read,
         DataFolderProblem::NotAFolder,
         "xdg-file"},
        {"writing in a read-only Data folder",
         {.programDir = portable, .xdgDataHome = xdg, .mayWrite = readOnly},
         DataUse::Write,
         DataFolderProblem::ReadOnly,
         (portable / "Data").string()},
    };
    // Taken after all the setup writes and before the first call, so any difference later was
    // caused by OpenDataFolder.
    const std::vector<std::string> before = velmora::testing::FolderTree(dir.path());
    for (const Case& c : cases) {
        try {
            OpenDataFolder(c.inputs, c.use);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DataFolderError& e) {
            EXPECT_EQ(e.problem(), c.problem) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos)
                << c.what << ": " << e.what();
        }
        // Compared after every row, so a stray folder is first reported under the case that made
        // it.
        EXPECT_EQ(velmora::testing::FolderTree(dir.path()), before) << c.what;
    }

    // Reading a read-only Data folder is fine, and the description says so.
    const DataFolder shared = OpenDataFolder(
        {.programDir = portable, .xdgDataHome = xdg, .mayWrite = readOnly}, DataUse::Read);
    EXPECT_EQ(shared.path, portable / "Data");
    EXPECT_FALSE(shared.writable);
    EXPECT_NE(DescribeDataFolder(shared).find("read-only"), std::string::npos);
    // With a sample installed, the user's folder is made with it.
    const DataFolder made =
        OpenDataFolder({.programDir = installed, .xdgDataHome = xdg}, DataUse::Write);
    // The loop left xdg absent, so this call has to create it. It must stay below the loop, since
    // the new folder would no longer match the snapshot.
    EXPECT_EQ(made.path, dir.path() / "xdg" / "velmora" / "Data");
    EXPECT_EQ(Entries(made.path), std::vector<std::string>{"MMst.dat"});
}

TEST(DescribeDataFolder, SaysWhyTheFolderIsInUse) {
    const std::vector<std::pair<DataDirSource, std::string>> cases{
        {DataDirSource::Option, "/d (given with --data-dir)"},
        {DataDirSource::Environment, "/d (from VELMORA_DATA)"},
        {DataDirSource::Portable, "/d (the Data folder beside the program)"},
        {DataDirSource::User, "/d (the user's data folder)"},
    };
    for (const auto& [source, text] : cases) {
        // The writable flag is left at its default, and the exact texts contain no read-only note,
        // so a folder must count as writable unless told otherwise.
        EXPECT_EQ(DescribeDataFolder({"/d", source}), text);
    }
}

}  // namespace
}  // namespace velmora::platform
