/*
 * Checks where a tool call is to put its output and then writes it there. CheckOutputNames
 * compares the names of one call with each other, CheckOutputPlaces asks the file system about the
 * target and its folder, and WriteOutput sends the bytes. They share no state, just the rule that
 * "-" means standard output, which is never treated as a path.
 */
#include "tools/velmora-data/output_file.h"

#include <filesystem>
#include <ostream>

#include "import/problem.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"

namespace velmora::tools {
bool IsStandardOutput(std::string_view name) {
    return name == "-";
}

std::optional<std::string> CheckOutputNames(std::span<const OutputName> outputs) {
    const OutputName* onStandardOutput = nullptr;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const OutputName& o = outputs[i];
        const std::string option(o.option);
        if (o.name.empty()) {
            return option +
                   " was given an empty file name: give the file to write, or - for standard "
                   "output";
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
        std::error_code ec;
        // Looks back at earlier outputs, so a pair is compared once. Equal names are tested first
        // because equivalent needs existing files: for two new ones it gives false and sets ec.
        // For existing files it also catches two spellings, such as out.csv and ./out.csv.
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

void CheckOutputPlaces(std::span<const OutputName> outputs) {
    for (const OutputName& o : outputs) {
        if (IsStandardOutput(o.name)) {
            continue;
        }
        // Refuses a folder, a named pipe or a device in the way, as the write would.
        const std::filesystem::path target =
            platform::WritableTarget(std::filesystem::path(o.name));
        // With ec a failed lookup gives false instead of throwing, so a folder that cannot be
        // examined is refused like a missing one. A bare name such as out.csv has no parent path
        // and is checked against the current folder.
        std::error_code ec;
        if (!std::filesystem::is_directory(
                target.has_parent_path() ? target.parent_path() : std::filesystem::path("."), ec)) {
            throw platform::FileWriteError("Cannot write file: its folder does not exist",
                                           {.file = std::string(o.name)});
        }
    }
}

bool WriteOutput(std::string_view name, std::string_view bytes, std::ostream& out) {
    if (IsStandardOutput(name)) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A buffered write can fail as late as the flush, so good() is asked after it.
        out.flush();
        return out.good();
    }
    platform::WriteFileAtomically(std::filesystem::path(name), bytes);
    return true;
}

}  // namespace velmora::tools
