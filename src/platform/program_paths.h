#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/errors.h"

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
    std::optional<std::string> environment;  // VELMORA_DATA; set but empty is refused
    std::filesystem::path programDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    // Whether this user may write in a folder; by default what access(2)
    // says.
    std::function<bool(const std::filesystem::path&)> mayWrite;
};

struct DataFolder {
    std::filesystem::path path;
    DataDirSource source = DataDirSource::User;
    // False only for a Data folder beside the program that this user cannot
    // write: it may still be read, but nothing may be saved in it.
    bool writable = true;
};

// Why a data folder cannot be used.
enum class DataFolderProblem {
    EmptyOption,       // --data-dir ""
    EmptyEnvironment,  // VELMORA_DATA set to nothing
    Missing,           // a named folder that does not exist
    NotAFolder,        // a named folder that is a file, a pipe, ...
    NoSample,          // the user's folder is missing and no sample is installed to fill it
    NoUserFolder,      // neither XDG_DATA_HOME nor HOME names the user's folder
    ReadOnly,          // a writing command on a Data folder that cannot be written
};

// A data folder that cannot be used. what() says why in English for the
// command line; problem() and folder() let the game say it in the player's
// language.
class DataFolderError final : public Error {
  public:
    DataFolderError(DataFolderProblem problem, std::filesystem::path folder);
    DataFolderProblem problem() const noexcept { return problem_; }
    const std::filesystem::path& folder() const noexcept { return folder_; }
    [[noreturn]] void rethrowWith(const ErrorContext& outer) const override;

  private:
    DataFolderProblem problem_;
    std::filesystem::path folder_;
};

// Picks the data folder without creating anything. Throws DataFolderError
// when the user's folder is needed and neither XDG_DATA_HOME nor HOME names it
// (NoUserFolder), and for an empty --data-dir or VELMORA_DATA.
DataFolder ChooseDataFolder(const DataDirInputs& inputs);

// $XDG_DATA_HOME/velmora/Data (or under HOME), whether it exists or not.
// Throws DataFolderError (NoUserFolder) when neither names it.
std::filesystem::path UserDataFolder(const DataDirInputs& inputs);

// The inputs of the running process: its environment and executable.
DataDirInputs ProcessDataDirInputs(std::optional<std::filesystem::path> option);

// Creates dataDir filled with a copy of the files in sampleDir, when dataDir
// does not exist yet; a folder that exists is left as it is, so a player's
// marks are never overwritten. Returns true when it created the folder. A
// sampleDir without a master list creates nothing and throws DataFolderError
// (NoSample): an empty folder would count as the player's from then on.
bool CreateFromSample(const std::filesystem::path& dataDir, const std::filesystem::path& sampleDir);

// What a command means to do in its data folder.
enum class DataUse { Read, Write };

// The data folder of the running process, chosen by the rule above and
// checked: a named folder must exist and be a folder, and a Data folder
// beside the program that cannot be written is refused for DataUse::Write.
// The user's folder is created from the installed sample data the first time
// it is used. Throws DataFolderError; creates nothing when it throws.
DataFolder OpenDataFolder(std::optional<std::filesystem::path> option, DataUse use);
// The same for the given inputs; the sample is looked for in the shared
// files beside inputs.programDir.
DataFolder OpenDataFolder(const DataDirInputs& inputs, DataUse use);

// The folder and, in words, why it is the one in use.
std::string DescribeDataFolder(const DataFolder& folder);

// The master list file in a data folder.
std::filesystem::path MasterListPath(const std::filesystem::path& dataDir);

}  // namespace velmora::platform
