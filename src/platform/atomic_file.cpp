#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/errors.h"

namespace velmora::platform {
namespace {

// Owns a POSIX file descriptor.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and reports whether closing worked.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw FileWriteError("Cannot write file: " + what + ": " + std::strerror(errno),
                         {.file = file.string()});
}

std::string TemporaryName() {
    std::random_device device;
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(device());
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::filesystem::path temporary = folder / TemporaryName();

    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        Fail(file, "cannot create a temporary file");
    }
    // Removes the temporary file unless it has been renamed into place.
    struct Cleanup {
        const std::filesystem::path& path;
        bool armed = true;
        ~Cleanup() {
            if (armed) {
                ::unlink(path.c_str());
            }
        }
    } cleanup{temporary};

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(out.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(file, "write failed");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(out.get()) != 0) {
        Fail(file, "flush failed");
    }
    if (!out.close()) {
        Fail(file, "close failed");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Fail(file, "cannot replace the file");
    }
    cleanup.armed = false;
    SyncFolder(folder);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) noexcept {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kTemporaryPrefix)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace velmora::platform
