#include "platform/program_paths.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, as the XDG rules say for theirs.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

bool IsWritableFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

std::filesystem::path UserDataHome(const DataDirInputs& inputs) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (inputs.xdgDataHome && std::filesystem::path(*inputs.xdgDataHome).is_absolute()) {
        return *inputs.xdgDataHome;
    }
    if (inputs.home) {
        return std::filesystem::path(*inputs.home) / ".local" / "share";
    }
    throw FileOpenError("Cannot name the user's data folder: neither XDG_DATA_HOME nor HOME is set",
                        {});
}

}  // namespace

std::filesystem::path ProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw FileOpenError("Cannot find the program's folder", {.file = "/proc/self/exe"});
    }
    return exe.parent_path();
}

std::filesystem::path SharedFilesDir(const std::filesystem::path& programDir) {
    return programDir.parent_path() / "share" / "velmora";
}

DataFolder ChooseDataFolder(const DataDirInputs& inputs) {
    if (inputs.option) {
        return {*inputs.option, DataDirSource::Option};
    }
    if (inputs.environment) {
        return {*inputs.environment, DataDirSource::Environment};
    }
    // An installed program's folder is not the player's to write in.
    if (const auto portable = inputs.programDir / "Data"; IsWritableFolder(portable)) {
        return {portable, DataDirSource::Portable};
    }
    return {UserDataHome(inputs) / "velmora" / "Data", DataDirSource::User};
}

DataDirInputs ProcessDataDirInputs(std::optional<std::filesystem::path> option) {
    return {.option = std::move(option),
            .environment = Environment("VELMORA_DATA"),
            .programDir = ProgramDir(),
            .xdgDataHome = Environment("XDG_DATA_HOME"),
            .home = Environment("HOME")};
}

bool CreateFromSample(const std::filesystem::path& dataDir,
                      const std::filesystem::path& sampleDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dataDir, ec))) {
        return false;
    }
    // Filled beside it and renamed into place, so an interrupted copy never
    // leaves a half-filled folder that would then count as the player's own.
    const fs::path parent = dataDir.parent_path();
    const fs::path partial =
        parent / ("." + dataDir.filename().string() + ".partial-" + std::to_string(::getpid()));
    try {
        fs::create_directories(parent);
        fs::remove_all(partial);
        fs::create_directory(partial);
        if (fs::is_directory(sampleDir)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(sampleDir)) {
                if (entry.is_regular_file()) {
                    fs::copy_file(entry.path(), partial / entry.path().filename());
                }
            }
        }
    } catch (const fs::filesystem_error& e) {
        fs::remove_all(partial, ec);
        throw FileWriteError("Cannot create the data folder from the sample data: " +
                                 std::string(e.code().message()),
                             {.file = dataDir.string()});
    }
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

DataFolder OpenDataFolder(std::optional<std::filesystem::path> option) {
    const DataDirInputs inputs = ProcessDataDirInputs(std::move(option));
    DataFolder folder = ChooseDataFolder(inputs);
    if (folder.source == DataDirSource::User) {
        CreateFromSample(folder.path, SharedFilesDir(inputs.programDir) / "sample");
    }
    return folder;
}

std::filesystem::path DataDir() {
    return OpenDataFolder().path;
}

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
            why = "the Data folder beside the program";
            break;
        case DataDirSource::User:
            why = "the user's data folder";
            break;
    }
    return folder.path.string() + " (" + why + ")";
}

std::filesystem::path MasterListPath(const std::filesystem::path& dataDir) {
    return dataDir / "MMst.dat";
}

}  // namespace velmora::platform
