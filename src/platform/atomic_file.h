#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace velmora::platform {

struct NewContent;
class ReplacedFiles;

// The new content of a file, written to a temporary file in the target's
// folder and flushed to disk, waiting to be renamed over the target. Until
// Commit the target is untouched; a staged file that is never committed is
// removed. Several files staged first and committed after one another make a
// change whose failure before the first Commit leaves every target as it was.
//
// Only regular files are replaced: a FIFO, a device or a folder in the way is
// refused. A symbolic link is followed, so the file it points to gets the new
// content and the link stays. The new file keeps the old one's permission
// bits.
//
// While it exists, the temporary file is locked and carries the writer's
// process id in its name, so the start-up cleanup of another program never
// removes it.
class StagedFile {
  public:
    // Later: the temporary file is written but flushed only by Flush (or
    // Commit), so that files staged one after another share the disk's
    // flushes when they are flushed after all are written.
    enum class Flushing { Now, Later };

    // Throws FileWriteError naming file; nothing is left behind then.
    StagedFile(const std::filesystem::path& file, std::string_view bytes,
               Flushing flush = Flushing::Now);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Writes more bytes after those given so far, for a file too long to
    // hold at once. Throws FileWriteError; the target stays as it is.
    void Append(std::string_view bytes);

    // Flushes the temporary file to disk, when staged with Flushing::Later.
    // Throws FileWriteError; the target stays as it is.
    void Flush();

    // Renames the temporary file over the target and syncs the folder; a
    // file not flushed yet is flushed first. Throws FileWriteError; the
    // target then keeps its old content.
    void Commit();

    // The file that Commit replaces: file itself, or where its links lead.
    const std::filesystem::path& target() const { return target_; }
    // The name the caller gave, for messages.
    const std::filesystem::path& file() const { return file_; }

  private:
    friend class ReplacedFiles;
    friend void ReplaceFiles(std::span<const NewContent> files, ReplacedFiles* undo);
    // The rename alone (after a flush); the folder is synced by the caller.
    // With undo, the old file keeps a second name there first.
    void Rename(ReplacedFiles* undo = nullptr);

    std::filesystem::path file_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool flushed_ = false;
    bool committed_ = false;
};

// Replaces file with bytes so that, whatever happens, the file on disk is
// either the whole old content or the whole new one (a StagedFile committed
// at once). Throws FileWriteError naming the file; the old file then stays
// whole.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// A file and the bytes that replace it.
struct NewContent {
    std::filesystem::path file;
    std::string_view bytes;
};

// The files a ReplaceFiles call replaced, with a second name (a hard link)
// for each old one, so that the whole change can still be taken back, as when
// a file written after them cannot be. Once it is gone, the new files stay.
class ReplacedFiles {
  public:
    ReplacedFiles() = default;
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;
    ~ReplacedFiles();

    // Puts every old file back and removes each new one that had none.
    // Returns the files it could not put back, which keep the new content
    // (a file system without hard links keeps no old file to put back).
    std::vector<std::filesystem::path> Restore();

  private:
    friend class StagedFile;
    struct Change {
        std::filesystem::path target;
        std::filesystem::path old;  // empty: there was none, or it could not be kept
        bool existed = false;
    };
    std::vector<Change> changes_;
};

// Replaces many files, each as WriteFileAtomically replaces one, with the
// disk's flushes shared instead of two for every file: a group of files is
// written to temporary files, then all of them are flushed, then renamed over
// their targets, and each folder is synced once at the end. Whatever
// happens, each target is its whole old or its whole new content, and when
// this returns, every new one is on disk. Throws FileWriteError naming the
// file that failed; the groups before its own are replaced then, the rest not.
// With undo, every replacement is also recorded there as it happens, so the
// caller can take back all of them after a failure here or later.
void ReplaceFiles(std::span<const NewContent> files, ReplacedFiles* undo = nullptr);

// The file a write to file lands in: file, or the end of its chain of
// symbolic links. Throws FileWriteError when that is anything but a regular
// file or a name that does not exist yet.
std::filesystem::path WritableTarget(const std::filesystem::path& file);

// The prefix of the temporary files; the writer's process id follows it.
inline constexpr std::string_view kTemporaryPrefix = ".velmora-tmp-";

// Removes temporary files left in folder by interrupted saves: those whose
// writer is gone. A file still locked by its writer, or named with the id of
// a running process, stays. Never throws.
void RemoveStaleTemporaries(const std::filesystem::path& folder) noexcept;

}  // namespace velmora::platform
