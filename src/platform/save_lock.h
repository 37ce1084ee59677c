#pragma once

#include <filesystem>
#include <string_view>

namespace velmora::platform {

// The name of the save lock file in a data folder.
inline constexpr std::string_view kSaveLockName = ".velmora-save.lock";

// Holds the data folder's save lock for its lifetime. Every program that
// reads, changes and writes back the master list (the game, the stock list
// editor, the importer) does so under it, so no save is built on a list that
// another one is about to replace. It is held for one save only, unlike the
// lock that keeps a second copy of the game off the folder. The lock file is
// never followed through a symbolic link.
class SaveLock {
  public:
    // Waits until the lock is free. Throws FileWriteError when the lock file
    // cannot be opened (a read-only folder, a link in its place).
    explicit SaveLock(const std::filesystem::path& dataDir);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

  private:
    int fd_ = -1;
};

}  // namespace velmora::platform
