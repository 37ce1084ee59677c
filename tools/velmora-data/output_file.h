#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::tools {

// A file named by an output option; "-" stands for standard output.
struct OutputName {
    std::string_view option;  // "-o", "--export-csv", ...
    std::string_view name;
};

// Whether name is standard output.
bool IsStandardOutput(std::string_view name);

// What is wrong with the output names of one call, a bad call: an empty
// name, more than one output on standard output, one file named twice.
// Nothing when all are usable.
std::optional<std::string> CheckOutputNames(std::span<const OutputName> outputs);

// Throws FileWriteError naming the file when an output cannot be written: a
// folder, a named pipe or a device in the way, or a folder that does not
// exist. Called before anything is read or written.
void CheckOutputPlaces(std::span<const OutputName> outputs);

// Writes bytes to standard output (out) for "-", else to the file through a
// temporary file. Throws FileWriteError; returns false when out failed.
bool WriteOutput(std::string_view name, std::string_view bytes, std::ostream& out);

}  // namespace velmora::tools
