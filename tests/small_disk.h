#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace velmora::testing {

// A tiny tmpfs mounted at a folder inside a test's temporary folder, so a
// test can fill a disk without touching anything outside its own folder.
// Mounting needs root; mounted() is false when it was not possible, and the
// test should then inject its failure another way or skip.
class SmallDisk {
  public:
    SmallDisk(const std::filesystem::path& at, std::size_t bytes) : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::geteuid() == 0 &&
                   ::mount("velmora-test", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return at_; }

    // Fills the disk with a filler file until at most leaveFree bytes (rounded
    // down to whole blocks) are free.
    void Fill(std::size_t leaveFree) {
        const std::filesystem::path filler = at_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const off_t shrink = static_cast<off_t>(leaveFree / sizeof block * sizeof block);
        if (::ftruncate(fd, size > shrink ? size - shrink : 0) != 0) {
            ::close(fd);
            return;
        }
        ::close(fd);
    }

    // Makes room again.
    void Free() { std::filesystem::remove(at_ / "filler"); }

    // Free bytes on the disk now.
    std::size_t FreeBytes() const {
        struct statvfs s {};
        ::statvfs(at_.c_str(), &s);
        return static_cast<std::size_t>(s.f_bavail) * s.f_frsize;
    }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

}  // namespace velmora::testing
