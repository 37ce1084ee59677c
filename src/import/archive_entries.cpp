/*
 * Steps through an archive with libarchive, handing out each member's header and then its bytes in
 * pieces. Next moves to a member and Read drains the one it moved to, so Read belongs between two
 * calls of Next; what is left unread of a member is skipped by the following Next. Names and link
 * targets take the same route through NameOf and ArchiveNameText, so a link's target can be
 * compared with a member's name. Failures after opening leave through Fail, with current_ telling
 * which member was reached.
 */
#include "import/archive_entries.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <cstdio>

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// libarchive turns names into the thread's locale; a program that never set
// its locale is in "C", where no Japanese name can be written. While it reads
// headers, the thread speaks UTF-8.
class Utf8Locale {
  public:
    Utf8Locale() {
        // Made once and kept: a locale object is only a table.
        static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        // When no such locale can be made, previous_ stays empty and the thread keeps its own
        // locale; the destructor then restores nothing.
        if (utf8 != locale_t{}) {
            previous_ = ::uselocale(utf8);
        }
    }
    // A copy would restore the locale a second time.
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale() {
        if (previous_ != locale_t{}) {
            ::uselocale(previous_);
        }
    }

  private:
    locale_t previous_{};
};

// The name libarchive gives: in the locale's (UTF-8) form, else as UTF-8.
std::string NameOf(const char* bytes, const char* utf8) {
    if (bytes != nullptr) {
        return bytes;
    }
    return utf8 != nullptr ? std::string(utf8) : std::string();
}

}  // namespace

std::string ArchiveNameText(std::string_view bytes, std::string& problem) {
    // UTF-8 is tried first, since its bytes can often be decoded as Shift-JIS too and would come
    // out as wrong characters.
    if (platform::IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    // Without the UTF-8 flag a zip name is in the writer's code page; a
    // Japanese Windows writes Shift-JIS.
    const std::string decoded = platform::Cp932ToUtf8(bytes);
    // These three bytes are U+FFFD, the replacement character: finding it is taken to mean that
    // some byte had no reading, so the decoded name is dropped.
    if (decoded.find("\xEF\xBF\xBD") == std::string::npos) {
        return decoded;
    }
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            // Room for the backslash, the x, two digits and the closing zero: byte 0x83 becomes
            // \x83.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        }
    }
    problem = platform::Words("Import",
                              "its name is neither UTF-8 nor Shift-JIS text, so it cannot be "
                              "read; rename it in the archive");
    return shown;
}

ArchiveEntries::ArchiveEntries(const std::filesystem::path& file)
    : file_(file), reader_(archive_read_new(), &archive_read_free) {
    // Compressions and formats must be enabled before the open, which reads the file in 64 KiB
    // blocks.
    archive_read_support_filter_all(reader_.get());
    archive_read_support_format_all(reader_.get());
    if (archive_read_open_filename(reader_.get(), file.c_str(), 1 << 16) != ARCHIVE_OK) {
        throw platform::FileOpenError(
            platform::Fill(platform::Words("Import", "Cannot open the archive: %1"),
                           {archive_error_string(reader_.get())}),
            {.file = file.string()});
    }
}

ArchiveEntries::~ArchiveEntries() = default;

void ArchiveEntries::Fail(std::string_view pattern, const std::string& member) const {
    const char* why = archive_error_string(reader_.get());
    throw platform::FileOpenError(platform::Fill(pattern, {why != nullptr ? why : "?", member}),
                                  {.file = file_.string()});
}

std::optional<ArchiveEntry> ArchiveEntries::Next() {
    // Held until the return, because the name accessors below may convert text as well, not only
    // the header read.
    const Utf8Locale utf8;
    archive_entry* header = nullptr;
    const int status = archive_read_next_header(reader_.get(), &header);
    if (status == ARCHIVE_EOF) {
        return std::nullopt;
    }
    // A warning (a name that cannot be converted, an unknown extension)
    // still gives the member.
    if (status < ARCHIVE_WARN) {
        // No member was reached yet, so there is none to name in the message.
        if (current_.empty()) {
            Fail(platform::Words("Import", "Cannot read the archive: %1"), "");
        }
        Fail(platform::Words(
                 "Import", "Cannot read the archive past %2: %1; the files after it were not read"),
             current_);
    }
    ArchiveEntry entry;
    entry.name =
        ArchiveNameText(NameOf(archive_entry_pathname(header), archive_entry_pathname_utf8(header)),
                        entry.nameProblem);
    current_ = entry.name;
    // Asked before the file type, since a hard link can carry the type of a regular file and would
    // pass for a File without bytes.
    if (const char* hardlink = archive_entry_hardlink(header); hardlink != nullptr) {
        entry.kind = ArchiveEntry::Kind::HardLink;
        std::string ignored;
        entry.linkTarget =
            ArchiveNameText(NameOf(hardlink, archive_entry_hardlink_utf8(header)), ignored);
        return entry;
    }
    switch (archive_entry_filetype(header)) {
        case AE_IFREG:
            entry.kind = ArchiveEntry::Kind::File;
            break;
        case AE_IFDIR:
            entry.kind = ArchiveEntry::Kind::Folder;
            break;
        case AE_IFLNK: {
            entry.kind = ArchiveEntry::Kind::SymbolicLink;
            std::string ignored;
            entry.linkTarget = ArchiveNameText(
                NameOf(archive_entry_symlink(header), archive_entry_symlink_utf8(header)), ignored);
            break;
        }
        default:
            entry.kind = ArchiveEntry::Kind::Other;
    }
    return entry;
}

std::size_t ArchiveEntries::Read(std::span<char> buffer) {
    const la_ssize_t n = archive_read_data(reader_.get(), buffer.data(), buffer.size());
    // Negative results are libarchive's error codes; cast to size_t they would look like huge byte
    // counts.
    if (n < 0) {
        Fail(platform::Words("Import", "Cannot unpack %2: %1"), current_);
    }
    return static_cast<std::size_t>(n);
}

}  // namespace velmora::importer
