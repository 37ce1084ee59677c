#include "platform/program_paths.h"

#include "platform/errors.h"

namespace velmora::platform {

std::filesystem::path ProgramDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw FileOpenError("Cannot find the program's folder", {.file = "/proc/self/exe"});
    }
    return exe.parent_path();
}

std::filesystem::path DataDir() {
    return ProgramDir() / "Data";
}

std::filesystem::path MasterListPath(const std::filesystem::path& dataDir) {
    return dataDir / "MMst.dat";
}

}  // namespace velmora::platform
