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

// What is wrong with the outputs of one call, checked before anything is
// written: an empty name, more than one output on standard output, one file
// named twice, or something in the way that is no regular file (a folder, a
// named pipe) or a folder that does not exist. Nothing when all are usable.
std::optional<std::string> CheckOutputNames(std::span<const OutputName> outputs);

// Writes bytes to standard output (out) for "-", else to the file through a
// temporary file. Throws FileWriteError; returns false when out failed.
bool WriteOutput(std::string_view name, std::string_view bytes, std::ostream& out);

}  // namespace velmora::tools
