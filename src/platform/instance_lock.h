#pragma once

#include <filesystem>
#include <string>

namespace velmora::platform {

// Holds an exclusive lock on a file in the data folder for its lifetime, so a
// second copy of the program cannot play on the same master list at the same
// time. The lock goes with the process, also when it dies. The lock file is
// opened without following a symbolic link, so a link in its place cannot
// make the program create a file outside the folder.
class InstanceLock {
  public:
    explicit InstanceLock(const std::filesystem::path& lockFile);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another process holds the lock.
    bool acquired() const { return acquired_; }
    // Why the lock file could not be used, when it is something the player
    // must mend (a symbolic link in its place); empty otherwise.
    const std::string& problem() const { return problem_; }

  private:
    int fd_ = -1;
    bool acquired_ = false;
    std::string problem_;
};

}  // namespace velmora::platform
