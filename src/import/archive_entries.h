#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct archive;

namespace velmora::importer {

// One member of an archive, as its header describes it.
struct ArchiveEntry {
    enum class Kind { File, Folder, HardLink, SymbolicLink, Other };

    std::string name;  // UTF-8, as the archive spells it
    // Why the name cannot be read (neither UTF-8 nor Shift-JIS); name then
    // shows its bytes as \xNN.
    std::string nameProblem;
    Kind kind = Kind::File;
    std::string linkTarget;  // of a link, in UTF-8
};

// Reads a .zip, .tar, .tar.gz (or any format libarchive knows) member by
// member, each member's bytes as a stream, so that no member is ever held
// whole. Names are read as UTF-8 whatever the process's locale: a zip
// entry flagged UTF-8 or a pax header is UTF-8, any other name is taken as
// UTF-8 when it is valid UTF-8, else as Shift-JIS (what Japanese Windows
// writes).
class ArchiveEntries {
  public:
    // Throws FileOpenError naming the archive.
    explicit ArchiveEntries(const std::filesystem::path& file);
    ArchiveEntries(const ArchiveEntries&) = delete;
    ArchiveEntries& operator=(const ArchiveEntries&) = delete;
    ~ArchiveEntries();

    // The next member, or none at the end. Throws FileOpenError when the
    // archive cannot be read on from here.
    std::optional<ArchiveEntry> Next();

    // Up to buffer.size() bytes of the current member; 0 at its end. Throws
    // FileOpenError naming the member when its bytes cannot be unpacked.
    std::size_t Read(std::span<char> buffer);

    const std::filesystem::path& file() const { return file_; }

  private:
    // Throws the archive's error as %1 of pattern, with member as %2.
    [[noreturn]] void Fail(std::string_view pattern, const std::string& member) const;

    std::filesystem::path file_;
    std::unique_ptr<archive, int (*)(archive*)> reader_;
    std::string current_;  // the current member's name, for messages
};

// The member's name for reading when it is valid UTF-8 or Shift-JIS text;
// otherwise its bytes as \xNN with problem set.
std::string ArchiveNameText(std::string_view bytes, std::string& problem);

}  // namespace velmora::importer
