// Every command that works on a data folder refuses one it cannot use, says
// why, and leaves everything as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "folder_tree.h"
#include "temp_dir.h"

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes so that the shell hands it on as one unchanged argument. Nothing can
// be escaped between single quotes, so a quote in the text closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'. Empty text becomes '', which keeps the empty
// --data-dir argument below from vanishing from the command line.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs program with args in folder, with environment ("NAME=value ...") in
// place of VELMORA_DATA and XDG_DATA_HOME.
ProgramRun RunIn(const testing::TempDir& dir, const fs::path& folder, const fs::path& program,
                 const std::string& environment, const std::vector<std::string>& args) {
    // env drops both variables first and applies environment after that, so a case decides their
    // values whatever the test process inherited. environment goes in unquoted because the shell
    // has to split it into assignments; callers quote the values themselves. HOME is the run's own
    // folder, so a file written under the home folder shows up in the tree that the tests compare.
    std::string command =
        "cd " + Quoted(folder.string()) +
        " && env -u VELMORA_DATA -u XDG_DATA_HOME HOME=" + Quoted(folder.string()) + " " +
        environment + " " + Quoted(program.string());
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    const fs::path outFile = dir.path() / "out.txt";
    const fs::path errFile = dir.path() / "err.txt";
    command += " >" + Quoted(outFile.string()) + " 2>" + Quoted(errFile.string());
    ProgramRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, which must be decoded before it can be compared with an
    // exit code. A shell that did not exit normally gives -1, which no test expects.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = dir.Read("out.txt");
    run.err = dir.Read("err.txt");
    // Both files lie inside the tree that the tests list before and after a run, so leaving them
    // would look like a change made by the program.
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

// The commands that take a data folder, with what follows the folder option.
std::vector<std::vector<std::string>> FolderCommands(const fs::path& csv) {
    // The import call is complete, with an existing CSV, code, market and name, so that the folder
    // is the only thing left to refuse.
    return {{"check"},
            {"history"},
            {"history", "--json"},
            {"question", "--today"},
            {"question", "--code", "ABCD-EFGH"},
            {"import", csv.string(), "--code", "X", "--market", "T", "--name", "N"}};
}

// Runs the six commands against six unusable folders, 36 runs in all, each as a separate process
// because the environment and the current folder matter here.
TEST(DataFolderRefusals, EveryCommandRefusesAnEmptyMissingOrFileFolder) {
    testing::TempDir dir;
    const fs::path work = dir.path() / "work";
    fs::create_directories(work);
    const fs::path csv = dir.Write("work/x.csv",
                                   "Date,Open,High,Low,Close,Volume\n"
                                   "2024-01-04,1,2,1,2,100\n");
    const fs::path file = dir.Write("work/plain.txt", "not a folder");
    // Never created, and outside the work folder: a command that made the folder itself would add
    // it to the tree.
    const std::string missing = (dir.path() / "missing").string();

    // Each refusal says what is wrong and what to do, after the command's name.
    struct Refusal {
        const char* what;
        std::string environment;
        // Empty where the folder comes from VELMORA_DATA; the option and the variable are never
        // given together.
        std::vector<std::string> option;  // appended to the command
        std::string said;
        std::string todo;
    };
    const std::string giveThePath = "give the data folder's path, or leave the option out";
    const std::string createIt =
        "check the path (a data folder holds MMst.dat), or create the "
        "folder first (mkdir -p " +
        missing + ")";
    const std::vector<Refusal> refusals{
        {"empty --data-dir", "", {"--data-dir", ""}, "--data-dir names no folder", giveThePath},
        {"empty --data-dir=", "", {"--data-dir="}, "--data-dir names no folder", giveThePath},
        {"empty VELMORA_DATA",
         "VELMORA_DATA=",
         {},
         "VELMORA_DATA is set but empty",
         "set it to the data folder's path or unset it"},
        {"missing --data-dir", "", {"--data-dir", missing}, missing + " does not exist", createIt},
        {"missing VELMORA_DATA",
         "VELMORA_DATA=" + Quoted(missing),
         {},
         " does not exist",
         createIt},
        {"a file as --data-dir",
         "",
         {"--data-dir", file.string()},
         "is not a folder",
         "give the path of the folder that holds MMst.dat"},
    };
    // Taken once all inputs exist and over the whole temporary folder, so one listing serves every
    // run.
    const std::vector<std::string> before = testing::FolderTree(dir.path());
    for (const std::vector<std::string>& command : FolderCommands(csv)) {
        for (const Refusal& r : refusals) {
            std::vector<std::string> args = command;
            args.insert(args.end(), r.option.begin(), r.option.end());
            const ProgramRun run = RunIn(dir, work, VELMORA_DATA_PROGRAM, r.environment, args);
            // Names the failing pair, such as "import N, missing --data-dir"; the last word tells
            // the two history and the two question calls apart.
            const std::string what = command[0] + " " + command.back() + ", " + r.what;
            // 2 is the status of a call that cannot be carried out as given. The history tests
            // expect 1 when the folder is fine but a file in it cannot be used.
            EXPECT_EQ(run.status, 2) << what << "\n" << run.out << run.err;
            EXPECT_NE(run.err.find("velmora-data " + command[0] + ": "), std::string::npos)
                << what << "\n"
                << run.err;
            EXPECT_NE(run.err.find(r.said), std::string::npos) << what << "\n" << run.err;
            EXPECT_NE(run.err.find(r.todo), std::string::npos) << what << "\n" << run.err;
            // Nothing reported as if the folder were empty.
            EXPECT_EQ(run.out, "") << what;
            EXPECT_EQ(testing::FolderTree(dir.path()), before) << what;
        }
    }
}

// Gives neither the option nor VELMORA_DATA, so the program has to look for a folder by itself and
// must refuse without making one.
TEST(DataFolderRefusals, WithoutAnInstalledSampleNoUserFolderIsCreated) {
    testing::TempDir dir;
    // A copy of the program with neither a Data folder beside it nor
    // installed sample data.
    const fs::path program = dir.path() / "bin" / "velmora-data";
    fs::create_directories(program.parent_path());
    // The program runs from a folder of its own because the original may have a Data folder
    // nearby, which would end the search early.
    fs::copy_file(VELMORA_DATA_PROGRAM, program);
    const fs::path work = dir.path() / "work";
    fs::create_directories(work);
    const fs::path csv = dir.Write("work/x.csv",
                                   "Date,Open,High,Low,Close,Volume\n"
                                   "2024-01-04,1,2,1,2,100\n");
    // Points the user's data folder at a path inside the watched tree that does not exist yet, so
    // creating it would show in the comparison below.
    const std::string xdg = "XDG_DATA_HOME=" + Quoted((work / "xdg").string());
    const std::vector<std::string> before = testing::FolderTree(dir.path());
    for (const std::vector<std::string>& command : FolderCommands(csv)) {
        const ProgramRun run = RunIn(dir, work, program, xdg, command);
        EXPECT_EQ(run.status, 2) << command[0] << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find("no sample data is installed"), std::string::npos)
            << command[0] << "\n"
            << run.err;
        EXPECT_NE(run.err.find("--data-dir DIR or VELMORA_DATA"), std::string::npos)
            << command[0] << "\n"
            << run.err;
        EXPECT_EQ(testing::FolderTree(dir.path()), before) << command[0];
    }
}

}  // namespace
}  // namespace velmora::tools
