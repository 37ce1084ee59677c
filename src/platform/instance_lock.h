#pragma once

#include <filesystem>

namespace velmora::platform {

// Holds an exclusive lock on a file in the data folder for its lifetime, so a
// second copy of the program cannot write the same master list and silently
// undo the first one's marks. The lock goes with the process, also when it
// dies.
class InstanceLock {
  public:
    explicit InstanceLock(const std::filesystem::path& lockFile);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another process holds the lock.
    bool acquired() const { return acquired_; }

  private:
    int fd_ = -1;
    bool acquired_ = false;
};

}  // namespace velmora::platform
