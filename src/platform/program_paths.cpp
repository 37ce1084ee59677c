/*
 * Works out which folder holds the program's data and gets it ready for use. OpenDataFolder runs
 * the steps in order: ChooseDataFolder picks a path from the inputs and creates nothing,
 * CreateFromSample fills the user's folder if it is absent, RequireFolder checks what is on disk,
 * and write access is judged last. The inputs travel in one struct, so the process's environment
 * is read only in ProcessDataDirInputs. Refusals are thrown as DataFolderError, while failed disk
 * operations become FileOpenError or FileWriteError.
 */
#include "platform/program_paths.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

// Copies the value out, since the pointer getenv returns may stop being valid once the environment
// changes.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, as the XDG rules say for theirs.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// Builds the English text for what(). Problems thrown with an empty folder path have texts that
// leave the name out.
std::string ProblemText(DataFolderProblem problem, const std::filesystem::path& folder) {
    const std::string name = folder.string();
    switch (problem) {
        case DataFolderProblem::EmptyOption:
            return "--data-dir names no folder: give the data folder's path, or leave the "
                   "option out to use the folder velmora-data --help names";
        case DataFolderProblem::EmptyEnvironment:
            return "VELMORA_DATA is set but empty: set it to the data folder's path or unset it";
        case DataFolderProblem::Missing:
            return "the data folder " + name +
                   " does not exist: check the path (a data folder holds MMst.dat), or create "
                   "the folder first (mkdir -p " +
                   name + ") and import into it";
        case DataFolderProblem::NotAFolder:
            return "the data folder " + name +
                   " is not a folder: give the path of the folder that holds MMst.dat";
        case DataFolderProblem::NoSample:
            return "no sample data is installed, so there is nothing to fill the data folder " +
                   name + " with; name a data folder with --data-dir DIR or VELMORA_DATA";
        case DataFolderProblem::NoUserFolder:
            return "neither XDG_DATA_HOME nor HOME is set, so there is no user's data folder: "
                   "name the data folder with --data-dir DIR or VELMORA_DATA";
        case DataFolderProblem::ReadOnly:
            return "the data folder " + name +
                   " (the Data folder beside the program) cannot be written; name another with "
                   "--data-dir DIR or VELMORA_DATA";
    }
    // Reached only by a value that is none of the enumerators. Without a default case, the
    // compiler can warn when a new problem has no text.
    return name;
}

// The folder a path names must be a folder; a missing one is never taken for
// an empty one.
void RequireFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // status follows symbolic links, so a link to a folder passes and a dangling link counts as
    // Missing. With the error code, a failure gives a status to test instead of a
    // filesystem_error.
    const auto status = std::filesystem::status(folder, ec);
    if (!std::filesystem::exists(status)) {
        throw DataFolderError(DataFolderProblem::Missing, folder);
    }
    if (!std::filesystem::is_directory(status)) {
        throw DataFolderError(DataFolderProblem::NotAFolder, folder);
    }
}

// The master list stands for the whole sample. A lookup that fails gives false, the same as a
// sample that is not there.
bool HasSample(const std::filesystem::path& sampleDir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(MasterListPath(sampleDir), ec);
}

}  // namespace

// The base class is initialized first, so ProblemText reads the folder before it is moved into
// folder_.
DataFolderError::DataFolderError(DataFolderProblem problem, std::filesystem::path folder)
    : Error(ProblemText(problem, folder), {}), problem_(problem), folder_(std::move(folder)) {}

// Throws a fresh error of the same type, so a handler further out can still ask for problem() and
// folder(). The text is built again from those two and the outer context is not added.
void DataFolderError::rethrowWith(const ErrorContext& /*outer*/) const {
    throw DataFolderError(problem_, folder_);
}

std::filesystem::path UserDataFolder(const DataDirInputs& inputs) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (inputs.xdgDataHome && std::filesystem::path(*inputs.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*inputs.xdgDataHome) / "velmora" / "Data";
    }
    // Also reached when XDG_DATA_HOME is set but relative, so HOME decides in that case too.
    if (inputs.home) {
        return std::filesystem::path(*inputs.home) / ".local" / "share" / "velmora" / "Data";
    }
    throw DataFolderError(DataFolderProblem::NoUserFolder, {});
}

std::filesystem::path ProgramDir() {
    std::error_code ec;
    // On Linux this link names the running executable's real file, so a program started through a
    // symbolic link still finds the files beside the real one.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw FileOpenError("Cannot find the program's folder", {.file = "/proc/self/exe"});
    }
    return exe.parent_path();
}

std::filesystem::path SharedFilesDir(const std::filesystem::path& programDir) {
    // Worked out from the path alone, without looking at the disk: /opt/app/bin gives
    // /opt/app/share/velmora.
    return programDir.parent_path() / "share" / "velmora";
}

DataFolder ChooseDataFolder(const DataDirInputs& inputs) {
    // An empty name would quietly mean the current folder.
    if (inputs.option) {
        if (inputs.option->empty()) {
            throw DataFolderError(DataFolderProblem::EmptyOption, {});
        }
        // The path is returned unchecked and writable keeps its default of true. RequireFolder
        // later finds out whether the folder exists.
        return {*inputs.option, DataDirSource::Option};
    }
    if (inputs.environment) {
        if (inputs.environment->empty()) {
            throw DataFolderError(DataFolderProblem::EmptyEnvironment, {});
        }
        return {*inputs.environment, DataDirSource::Environment};
    }
    // A Data folder beside the program is the player's whether or not it may
    // be written: passing over it would hide their stocks behind an empty
    // folder. An installed program has none there.
    std::error_code ec;
    // A lookup that fails counts as no folder here, and the choice moves on to the user's folder.
    if (const auto portable = inputs.programDir / "Data";
        std::filesystem::is_directory(portable, ec)) {
        // An inputs.mayWrite that is set replaces the access call, so a read-only folder can be
        // simulated. This is the only source for which writable can become false.
        const bool writable =
            inputs.mayWrite ? inputs.mayWrite(portable) : ::access(portable.c_str(), W_OK) == 0;
        return {portable, DataDirSource::Portable, writable};
    }
    return {UserDataFolder(inputs), DataDirSource::User};
}

DataDirInputs ProcessDataDirInputs(std::optional<std::filesystem::path> option) {
    // Read directly and not through Environment, which would turn an empty value into an unset
    // one. ChooseDataFolder has to see the empty string to refuse it.
    const char* environment = std::getenv("VELMORA_DATA");
    return {.option = std::move(option),
            .environment =
                environment != nullptr ? std::optional<std::string>(environment) : std::nullopt,
            .programDir = ProgramDir(),
            .xdgDataHome = Environment("XDG_DATA_HOME"),
            .home = Environment("HOME")};
}

bool CreateFromSample(const std::filesystem::path& dataDir,
                      const std::filesystem::path& sampleDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link in this place counts as
    // existing and is left alone.
    if (fs::exists(fs::symlink_status(dataDir, ec))) {
        return false;
    }
    // Checked before the first change on disk, so a missing sample leaves not even a parent folder
    // behind.
    if (!HasSample(sampleDir)) {
        throw DataFolderError(DataFolderProblem::NoSample, dataDir);
    }
    // Filled beside it and renamed into place, so an interrupted copy never
    // leaves a half-filled folder that would then count as the player's own.
    const fs::path parent = dataDir.parent_path();
    // Being in the same parent keeps the rename within one file system, and the process id keeps
    // two programs that start together out of each other's copy. For Data and process 4321 the
    // name is .Data.partial-4321.
    const fs::path partial =
        parent / ("." + dataDir.filename().string() + ".partial-" + std::to_string(::getpid()));
    try {
        fs::create_directories(parent);
        // Process ids are reused, so an interrupted run may have left a folder of this very name.
        // Its files would make copy_file fail.
        fs::remove_all(partial);
        fs::create_directory(partial);
        for (const fs::directory_entry& entry : fs::directory_iterator(sampleDir)) {
            // Only files directly in sampleDir are copied; subfolders are skipped.
            if (entry.is_regular_file()) {
                fs::copy_file(entry.path(), partial / entry.path().filename());
            }
        }
    } catch (const fs::filesystem_error& e) {
        // The error code overload keeps a failed cleanup from throwing in place of the error being
        // reported.
        fs::remove_all(partial, ec);
        throw FileWriteError("Cannot create the data folder from the sample data: " +
                                 std::string(e.code().message()),
                             {.file = dataDir.string()});
    }
    // On POSIX systems a folder can replace an empty folder but not one with files in it, so of
    // two programs racing here the later one fails and keeps the first one's result.
    fs::rename(partial, dataDir, ec);
    if (ec) {
        fs::remove_all(partial, ec);
        // Another copy of a program made the folder in the meantime.
        if (fs::is_directory(dataDir, ec)) {
            return false;
        }
        throw FileWriteError("Cannot create the data folder", {.file = dataDir.string()});
    }
    return true;
}

DataFolder OpenDataFolder(std::optional<std::filesystem::path> option, DataUse use) {
    return OpenDataFolder(ProcessDataDirInputs(std::move(option)), use);
}

DataFolder OpenDataFolder(const DataDirInputs& inputs, DataUse use) {
    DataFolder folder = ChooseDataFolder(inputs);
    // Only the user's folder is ever created. A mistyped --data-dir or VELMORA_DATA must end as
    // Missing, not as a new folder of sample data. Whether CreateFromSample made the folder or
    // found it does not matter, as the next check covers both.
    if (folder.source == DataDirSource::User) {
        CreateFromSample(folder.path, SharedFilesDir(inputs.programDir) / "sample");
    }
    RequireFolder(folder.path);
    // Reading from a read-only folder is allowed, so only DataUse::Write is refused.
    if (use == DataUse::Write && !folder.writable) {
        throw DataFolderError(DataFolderProblem::ReadOnly, folder.path);
    }
    return folder;
}

// Gives, for example, "/opt/app/Data (the Data folder beside the program, read-only)".
std::string DescribeDataFolder(const DataFolder& folder) {
    const char* why = "";
    switch (folder.source) {
        case DataDirSource::Option:
            why = "given with --data-dir";
            break;
        case DataDirSource::Environment:
            why = "from VELMORA_DATA";
            break;
        case DataDirSource::Portable:
            why = folder.writable ? "the Data folder beside the program"
                                  : "the Data folder beside the program, read-only";
            break;
        case DataDirSource::User:
            why = "the user's data folder";
            break;
    }
    return folder.path.string() + " (" + why + ")";
}

// HasSample uses this too, so a sample is recognized by the same file name that a data folder
// uses.
std::filesystem::path MasterListPath(const std::filesystem::path& dataDir) {
    return dataDir / "MMst.dat";
}

}  // namespace velmora::platform
