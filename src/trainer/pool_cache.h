#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "trainer/window_pool.h"

namespace velmora::trainer {

// The trainer's cache in a data folder: what each weekly file yields for the
// window pool, so that a start reads none of the files that did not change.
inline constexpr std::string_view kPoolCacheName = "trainer-pool.cache";

// How a file stood on disk. Any write to it changes its change time, which,
// unlike the modification time, no program can set back; a file put in its
// place has another inode.
struct FileStamp {
    std::uint64_t size = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when file is not a regular file that can be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

struct CachedFile {
    FileStamp stamp;
    std::uint64_t hash = 0;
    std::vector<EndRun> questionEnds;
    bool operator==(const CachedFile&) const = default;
};

// By weekly file name.
using PoolCache = std::unordered_map<std::string, CachedFile>;

std::string PoolCacheBytes(const PoolCache& cache);
// Nothing for bytes that are not a whole cache of this version and machine.
std::optional<PoolCache> ParsePoolCache(std::string_view bytes);

// Whether the cache's place in dataDir holds something that is no regular
// file (a FIFO, a folder, a device): the trainer then neither reads it, which
// could wait forever, nor puts a cache in its place.
bool PoolCacheBlocked(const std::filesystem::path& dataDir);

// The cache of dataDir; empty when there is none, or it is damaged, foreign
// or no regular file.
PoolCache ReadPoolCache(const std::filesystem::path& dataDir);
// Replaces the cache of dataDir atomically. Throws FileWriteError.
void WritePoolCache(const std::filesystem::path& dataDir, const PoolCache& cache);

}  // namespace velmora::trainer
