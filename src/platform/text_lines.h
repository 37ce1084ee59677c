#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// Lines of a text file, kept as the bytes they were read as (no decoding).
//
// Reading: CR, LF and CR LF each end a line; a NUL byte ends the text; a line
// break at the very end adds no empty line; an empty line between two others
// is a line of its own. Writing puts CR LF after every line, the last included.

// Where a NUL byte ended a text before its file did: the line it is on
// (from 1) and its byte offset (from 0).
struct TextCut {
    int line = 0;
    std::size_t offset = 0;
};

// Where the text ends early, or nothing when it is read whole.
std::optional<TextCut> FindTextCut(std::string_view text);

// Why a file could not be opened, in words: "it does not exist",
// "permission denied", "a part of its path is not a folder" ...
std::string OpenFailureReason(int error);

// Splits text into lines by the rules above.
std::vector<std::string> SplitTextLines(std::string_view text);

// The same split as views into text, for readers that only look at the lines.
std::vector<std::string_view> SplitTextLineViews(std::string_view text);

// Joins lines, each followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Reads a whole file as bytes. Throws FileOpenError naming the file and the
// reason.
std::string ReadFileBytes(const std::filesystem::path& file);

// ReadFileBytes of a regular file only: a FIFO, a device or a folder in its
// place is refused at once (FileOpenError, "not a regular file") instead of
// waiting for a writer that may never come.
std::string ReadRegularFileBytes(const std::filesystem::path& file);

// Reads a text file into lines. Throws FileOpenError naming the file.
std::vector<std::string> LoadTextLines(const std::filesystem::path& file);

// Writes the lines through a temporary file renamed over the target, so the
// target holds either its old or its new content. Throws FileWriteError.
void SaveTextLines(const std::vector<std::string>& lines, const std::filesystem::path& file);

}  // namespace velmora::platform
