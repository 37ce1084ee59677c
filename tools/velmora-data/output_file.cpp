#include "tools/velmora-data/output_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <ostream>

#include "import/problem.h"
#include "platform/atomic_file.h"

namespace velmora::tools {
namespace {

// What stands at path when it cannot be replaced by a file.
const char* NoFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return nullptr;
    }
    return S_ISDIR(status.st_mode)    ? "a folder"
           : S_ISFIFO(status.st_mode) ? "a named pipe"
           : S_ISSOCK(status.st_mode) ? "a socket"
                                      : "a device";
}

}  // namespace

bool IsStandardOutput(std::string_view name) {
    return name == "-";
}

std::optional<std::string> CheckOutputNames(std::span<const OutputName> outputs) {
    const OutputName* onStandardOutput = nullptr;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputName& o = outputs[i];
        const std::string option(o.option);
        if (o.name.empty()) {
            return option + ": no output file given (give a file name, or - for standard output)";
        }
        if (IsStandardOutput(o.name)) {
            if (onStandardOutput != nullptr) {
                return std::string(onStandardOutput->option) + " and " + option +
                       " cannot both write to standard output";
            }
            onStandardOutput = &o;
            continue;
        }
        const std::filesystem::path file(o.name);
        const std::string shown = importer::DisplayText(o.name);
        if (const char* what = NoFile(file)) {
            return option + ": " + shown + " is " + what + ", not a file";
        }
        std::error_code ec;
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        if (!std::filesystem::is_directory(folder, ec)) {
            return option + ": the folder of " + shown + " does not exist";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (!IsStandardOutput(outputs[j].name) &&
                (outputs[j].name == o.name ||
                 std::filesystem::equivalent(outputs[j].name, file, ec))) {
                return std::string(outputs[j].option) + " and " + option + " name the same file " +
                       shown;
            }
        }
    }
    return std::nullopt;
}

bool WriteOutput(std::string_view name, std::string_view bytes, std::ostream& out) {
    if (IsStandardOutput(name)) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        return out.good();
    }
    platform::WriteFileAtomically(std::filesystem::path(name), bytes);
    return true;
}

}  // namespace velmora::tools
