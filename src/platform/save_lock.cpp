/*
 * Takes an exclusive flock on a file in the data folder and keeps it until the object is
 * destroyed, so savers wait for one another.
 */
#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/errors.h"

namespace velmora::platform {

SaveLock::SaveLock(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kSaveLockName;
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and the lock
    // with it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        const int error = errno;
        throw FileWriteError("Cannot lock the data folder for saving: " +
                                 std::string(error == ELOOP ? "the lock file is a symbolic link"
                                                            : std::strerror(error)),
                             {.file = file.string()});
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // errno is saved before close can change it.
            const int error = errno;
            ::close(fd_);
            throw FileWriteError(
                "Cannot lock the data folder for saving: " + std::string(std::strerror(error)),
                {.file = file.string()});
        }
    }
}

// Closing releases the lock; the file itself stays.
SaveLock::~SaveLock() {
    ::close(fd_);
}

}  // namespace velmora::platform
