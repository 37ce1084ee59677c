#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

// Symbolic links followed before a chain counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

// The error number is a parameter so that an error_code's value or a fixed ELOOP can be reported
// as well as errno.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what, int error) {
    throw FileWriteError("Cannot write file: " + what + ": " + std::strerror(error),
                         {.file = file.string()});
}

// The process id comes first because WriterOf parses it back, and the "-" ends its digits. The
// random number keeps apart several files staged by one process.
std::string TemporaryName() {
    std::random_device device;
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(device());
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

// Flushing a file does not flush its folder entry, so a rename needs this to survive a power cut.
// Errors are ignored because the rename has already taken effect.
void SyncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// A bare name such as "a.txt" has an empty parent path, which cannot be opened as a folder; "."
// stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The process id in a temporary file's name, or 0.
pid_t WriterOf(std::string_view name) {
    // The name must start with kTemporaryPrefix; removing more characters than it has is
    // undefined.
    name.remove_prefix(kTemporaryPrefix.size());
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // Parsing stops at the "-", so "4211-99" gives 4211. No digits, an overflow or a value below 1
    // gives 0, which IsRunning treats as no process.
    if (ec != std::errc() || end == name.data() || pid <= 0) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 only tests for existence, and EPERM means the process exists under another user. Ids of
// 0 and below are excluded because kill would address process groups.
bool IsRunning(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

// Uses lstat to see each link itself. A chain of 40 links still resolves; one more ends in ELOOP.
std::filesystem::path WritableTarget(const std::filesystem::path& file) {
    std::filesystem::path path = file;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            // A missing name is a valid target, also at the end of a dangling link: the file is
            // then created there.
            if (errno == ENOENT) {
                return path;
            }
            Fail(file, "cannot look at the file", errno);
        }
        if (S_ISREG(status.st_mode)) {
            return path;
        }
        if (!S_ISLNK(status.st_mode)) {
            throw FileWriteError("Cannot write file: it is " + KindOf(status.st_mode) +
                                     ", not a regular file; only regular files are replaced",
                                 {.file = file.string()});
        }
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec) {
            Fail(file, "cannot read the symbolic link", ec.value());
        }
        // A relative link counts from the folder that holds it, not from the working directory:
        // /a/b/link to ../c becomes /a/b/../c.
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
    Fail(file, "cannot follow the symbolic links", ELOOP);
}

StagedFile::StagedFile(const std::filesystem::path& file, std::string_view bytes, Flushing flush)
    : file_(file), target_(WritableTarget(file)) {
    temporary_ = FolderOf(target_) / TemporaryName();
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        Fail(file_, "cannot create a temporary file", errno);
    }
    // Cleans up when the constructor fails; the destructor does not run then.
    struct Cleanup {
        StagedFile& staged;
        bool armed = true;
        ~Cleanup() {
            if (armed) {
                ::unlink(staged.temporary_.c_str());
                ::close(staged.fd_);
            }
        }
    } cleanup{*this};
    // Held until the rename: another program's start-up cleanup must not take it.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    if (replacing) {
        // Only root can keep another user's ownership; a file of ours stays ours.
        const bool ownerKept = ::fchown(fd_, old.st_uid, old.st_gid) == 0;
        static_cast<void>(ownerKept);
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            Fail(file_, "cannot keep the permission bits", errno);
        }
    }
    // Append starts the writing, so that a flush later mostly waits for what
    // is done already.
    Append(bytes);
    if (flush == Flushing::Now) {
        Flush();
    }
    cleanup.armed = false;
}

void StagedFile::Append(std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(file_, "write failed", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    flushed_ = false;
#ifdef __linux__
    // A long file written piece by piece goes to disk as it grows, so the
    // flush at the end waits for little; only a hint, its failure no error.
    static_cast<void>(::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE));
#endif
}

void StagedFile::Flush() {
    if (flushed_) {
        return;
    }
    if (::fsync(fd_) != 0) {
        Fail(file_, "flush failed", errno);
    }
    flushed_ = true;
}

StagedFile::~StagedFile() {
    if (!committed_) {
        ::unlink(temporary_.c_str());
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void StagedFile::Rename(ReplacedFiles* undo) {
    Flush();
    ReplacedFiles::Change change{.target = target_};
    if (undo != nullptr) {
        change.existed = ::access(target_.c_str(), F_OK) == 0;
        if (change.existed) {
            // A second name keeps the old content through the rename; its
            // temporary name lets the start-up cleanup take it after a crash.
            change.old = FolderOf(target_) / (TemporaryName() + "-old");
            if (::link(target_.c_str(), change.old.c_str()) != 0) {
                change.old.clear();
            }
        }
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        if (!change.old.empty()) {
            ::unlink(change.old.c_str());
        }
        Fail(file_, "cannot replace the file", error);
    }
    if (undo != nullptr) {
        undo->changes_.push_back(std::move(change));
    }
    committed_ = true;
    const int fd = fd_;
    fd_ = -1;
    // The data was flushed before the rename; a failing close loses nothing.
    ::close(fd);
}

void StagedFile::Commit() {
    Rename();
    SyncFolder(FolderOf(target_));
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    StagedFile(file, bytes).Commit();
}

ReplacedFiles::~ReplacedFiles() {
    for (const Change& change : changes_) {
        if (!change.old.empty()) {
            ::unlink(change.old.c_str());
        }
    }
}

std::vector<std::filesystem::path> ReplacedFiles::Restore() {
    std::vector<std::filesystem::path> kept;
    std::set<std::filesystem::path> folders;
    // Newest first, so that a file replaced twice ends as it first was.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        const bool restored =
            change->existed
                ? !change->old.empty() && ::rename(change->old.c_str(), change->target.c_str()) == 0
                : ::unlink(change->target.c_str()) == 0 || errno == ENOENT;
        if (restored) {
            change->old.clear();
            folders.insert(FolderOf(change->target));
        } else {
            if (!change->old.empty()) {
                ::unlink(change->old.c_str());
            }
            kept.push_back(change->target);
        }
    }
    for (const std::filesystem::path& folder : folders) {
        SyncFolder(folder);
    }
    changes_.clear();
    return kept;
}

void ReplaceFiles(std::span<const NewContent> files, ReplacedFiles* undo) {
    // Each staged file holds a descriptor until its rename; a group keeps
    // well below the usual limit of open files.
    constexpr std::size_t kGroup = 64;
    // Synced also when a rename fails, so that the renames before it last.
    struct FolderSync {
        std::set<std::filesystem::path> folders;
        ~FolderSync() {
            for (const std::filesystem::path& folder : folders) {
                SyncFolder(folder);
            }
        }
    } synced;
    std::vector<std::unique_ptr<StagedFile>> group;
    group.reserve(kGroup);
    for (std::size_t first = 0; first < files.size(); first += kGroup) {
        const std::size_t end = std::min(files.size(), first + kGroup);
        group.clear();
        for (std::size_t i = first; i < end; ++i) {
            group.push_back(std::unique_ptr<StagedFile>(
                new StagedFile(files[i].file, files[i].bytes, StagedFile::Flushing::Later)));
        }
        // Every file of the group is whole on disk before any of them is renamed.
        for (const auto& staged : group) {
            staged->Flush();
        }
        for (const auto& staged : group) {
            staged->Rename(undo);
            synced.folders.insert(FolderOf(staged->target()));
        }
    }
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) noexcept {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The prefix test runs first because WriterOf relies on it.
        if (!name.starts_with(kTemporaryPrefix) || IsRunning(WriterOf(name))) {
            continue;
        }
        // O_NONBLOCK keeps a FIFO with a matching name from blocking the open.
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);  // its writer is still at work
            continue;
        }
        std::filesystem::remove(entry.path(), ec);
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

}  // namespace velmora::platform
