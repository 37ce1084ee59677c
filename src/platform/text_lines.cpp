/*
 * Reads files into memory, splits text into lines and writes lines back. Loading accepts CR, LF or
 * CR LF as a line end and stops at the first NUL, while saving puts CR LF after each line. A load
 * followed by a save can therefore change the bytes: line ends become uniform and anything from a
 * NUL on is gone. FindTextCut tells a caller where such a cut falls, using the same splitting
 * rules as the loader.
 */
#include "platform/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/atomic_file.h"
#include "platform/errors.h"

namespace velmora::platform {

std::optional<TextCut> FindTextCut(std::string_view text) {
    const auto nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t lines = SplitTextLineViews(text.substr(0, nul)).size();
    // The NUL sits on the line after the last complete one, or ends the last.
    const bool midLine = nul > 0 && text[nul - 1] != '\n' && text[nul - 1] != '\r';
    return TextCut{.line = static_cast<int>(midLine ? lines : lines + 1), .offset = nul};
}

// The views point into the caller's text and are valid only as long as it is.
std::vector<std::string_view> SplitTextLineViews(std::string_view text) {
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            // CR LF is stepped over as one line end; taken singly, the pair would add an empty
            // line after each real one.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // A last line without a line end still counts, but a line end at the very end adds no empty
    // line: "a" and "a" with LF both give one line, and empty text gives none.
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// Copies each line, so the result may outlive the text it came from.
std::vector<std::string> SplitTextLines(std::string_view text) {
    const std::vector<std::string_view> views = SplitTextLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        // The 2 is for CR LF, so the reserved size is exact and the text is not reallocated while
        // it grows.
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Takes the errno value of a failed open or read; codes without a wording of their own get the
// system's text.
std::string OpenFailureReason(int error) {
    switch (error) {
        case ENOENT:
            return "it does not exist";
        case ENOTDIR:
            return "a part of its path is not a folder";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EISDIR:
            return "it is a folder";
        case ELOOP:
            return "too many symbolic links";
        default:
            return std::strerror(error);
    }
}

namespace {

std::string ReadWhole(std::FILE* in, const std::filesystem::path& file) {
    std::string bytes;
    char buffer[16384];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, n);
    }
    // fread returns 0 both at the end of the file and on an error, and only ferror tells them
    // apart. Without this check a failed read would pass for a shorter file.
    if (std::ferror(in)) {
        throw FileOpenError("Cannot read file: " + OpenFailureReason(errno),
                            {.file = file.string()});
    }
    return bytes;
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& file) {
    // C stdio: no stream locale to set up, which an iostream pays on every
    // question's load.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        throw FileOpenError("Cannot open file: " + OpenFailureReason(errno),
                            {.file = file.string()});
    }
    // On Linux, fopen can open a folder for reading and only the read fails, so that case is
    // reported from here. The file is closed even if ReadWhole throws.
    return ReadWhole(in.get(), file);
}

std::string ReadRegularFileBytes(const std::filesystem::path& file) {
    // Opened without waiting: opening a FIFO for reading blocks until a
    // writer comes, a non-blocking open returns at once and fstat then tells.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError("Cannot open file: " + OpenFailureReason(errno),
                            {.file = file.string()});
    }
    // Once fdopen succeeds the stream owns the descriptor and fclose closes it; only a failed
    // fdopen leaves it to be closed by hand.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(::fdopen(fd, "rb"), &std::fclose);
    if (!in) {
        ::close(fd);
        throw FileOpenError("Cannot open file: " + OpenFailureReason(errno),
                            {.file = file.string()});
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw FileOpenError("Cannot open file: it is not a regular file", {.file = file.string()});
    }
    return ReadWhole(in.get(), file);
}

std::vector<std::string> LoadTextLines(const std::filesystem::path& file) {
    return SplitTextLines(ReadFileBytes(file));
}

// The whole text is built in memory first and handed over in a single write.
void SaveTextLines(const std::vector<std::string>& lines, const std::filesystem::path& file) {
    WriteFileAtomically(file, JoinTextLines(lines));
}

}  // namespace velmora::platform
