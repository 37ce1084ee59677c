#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::platform {

// The folder of the running executable. Every path the program uses derives
// from it.
std::filesystem::path ProgramDir();

// The read-only files installed with the programs in programDir (help page,
// sample data): share/velmora beside their bin folder.
std::filesystem::path SharedFilesDir(const std::filesystem::path& programDir);

// Where the data folder in use comes from, in the order they are tried.
enum class DataDirSource {
    Option,       // --data-dir on the command line
    Environment,  // the VELMORA_DATA environment variable
    Portable,     // a writable Data folder beside the executable (a build folder)
    User,         // $XDG_DATA_HOME/velmora/Data, by default ~/.local/share/velmora/Data
};

// Everything the choice depends on, so the rule can be tried out without the
// process's own environment.
struct DataDirInputs {
    std::optional<std::filesystem::path> option;
    std::optional<std::string> environment;  // VELMORA_DATA
    std::filesystem::path programDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

struct DataFolder {
    std::filesystem::path path;
    DataDirSource source = DataDirSource::User;
};

// Picks the data folder without creating anything. Throws FileOpenError when
// the user's folder is needed and neither XDG_DATA_HOME nor HOME names it.
DataFolder ChooseDataFolder(const DataDirInputs& inputs);

// The inputs of the running process: its environment and executable.
DataDirInputs ProcessDataDirInputs(std::optional<std::filesystem::path> option);

// Creates dataDir filled with a copy of the files in sampleDir, when dataDir
// does not exist yet; a folder that exists is left as it is, so a player's
// marks are never overwritten. Returns true when it created the folder.
bool CreateFromSample(const std::filesystem::path& dataDir, const std::filesystem::path& sampleDir);

// The data folder of the running process, chosen by the rule above. The user's
// folder is created from the installed sample data the first time it is used.
DataFolder OpenDataFolder(std::optional<std::filesystem::path> option = std::nullopt);

// The data folder of the running process when nothing is given on the
// command line.
std::filesystem::path DataDir();

// The folder and, in words, why it is the one in use.
std::string DescribeDataFolder(const DataFolder& folder);

// The master list file in a data folder.
std::filesystem::path MasterListPath(const std::filesystem::path& dataDir);

}  // namespace velmora::platform
