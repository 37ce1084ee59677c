/*
 * Turns the map of weekly files' stamps, hashes and question runs into one byte image and back,
 * and reads or replaces that image in a data folder. PoolCacheBytes writes magic, version,
 * byte-order mark, entry count and entries, then a hash of all of it; ParsePoolCache takes the
 * fields back in the same order, so a change to one needs the same change in the other and a new
 * kVersion. ParsePoolCache gives nothing at the first mismatch, which ReadPoolCache turns into an
 * empty cache.
 */
#include "trainer/pool_cache.h"

#include <sys/stat.h>

#include <cstring>
#include <type_traits>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "trainer/cache_bytes.h"
#include "trainer/fnv1a.h"

namespace velmora::trainer {
namespace {

constexpr std::string_view kMagic = "velmora trainer pool\n";
// Raise whenever what a file yields changes (the question rules, the hash),
// so that no cache of an older program is trusted.
// 2: closes keep their file's decimals, which can change a file's question windows.
constexpr std::uint32_t kVersion = 2;

std::int64_t Nanoseconds(const struct timespec& time) {
    // Widened before the multiplication, so that a narrower time_t cannot overflow: 2 s and 5 ns
    // give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file gets its target's stamp.
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
                     static_cast<std::uint64_t>(status.st_ino), Nanoseconds(status.st_mtim),
                     Nanoseconds(status.st_ctim)};
}

std::string PoolCacheBytes(const PoolCache& cache) {
    std::string bytes(kMagic);
    PutBytes(bytes, kVersion);
    PutBytes(bytes, kCacheByteOrderMark);
    PutBytes(bytes, static_cast<std::uint64_t>(cache.size()));
    // The map has no fixed order, so equal caches may give different bytes; compare the maps, not
    // the images.
    for (const auto& [name, file] : cache) {
        PutBytes(bytes, static_cast<std::uint32_t>(name.size()));
        bytes += name;
        PutBytes(bytes, file.stamp.size);
        PutBytes(bytes, file.stamp.inode);
        PutBytes(bytes, file.stamp.modifiedNs);
        PutBytes(bytes, file.stamp.changedNs);
        PutBytes(bytes, file.hash);
        PutBytes(bytes, static_cast<std::uint32_t>(file.questionEnds.size()));
        for (const EndRun& run : file.questionEnds) {
            PutBytes(bytes, run.first);
            PutBytes(bytes, run.count);
        }
    }
    Fnv1a check;
    check.Add(bytes);
    PutBytes(bytes, check.value());
    return bytes;
}

std::optional<PoolCache> ParsePoolCache(std::string_view bytes) {
    std::optional<CacheRecords> records =
        OpenCacheRecords(bytes, kMagic, kVersion, [](std::string_view body) {
            Fnv1a check;
            check.Add(body);
            return check.value();
        });
    if (!records) {
        return std::nullopt;
    }
    CacheReader& in = records->in;
    const std::uint64_t count = records->count;
    PoolCache cache;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint32_t nameSize = 0;
        std::string_view name;
        CachedFile file;
        std::uint32_t runs = 0;
        // The run count is held against the bytes left before resize, so a bad count cannot ask
        // for a huge allocation.
        if (!in.Get(nameSize) || !in.GetText(nameSize, name) || !in.Get(file.stamp.size) ||
            !in.Get(file.stamp.inode) || !in.Get(file.stamp.modifiedNs) ||
            !in.Get(file.stamp.changedNs) || !in.Get(file.hash) || !in.Get(runs) ||
            runs > in.Left() / sizeof(EndRun)) {
            return std::nullopt;
        }
        file.questionEnds.resize(runs);
        for (EndRun& run : file.questionEnds) {
            // A line takes a byte at least, so no window ends past the file's size.
            if (!in.Get(run.first) || !in.Get(run.count) || run.first < 1 || run.count < 1 ||
                static_cast<std::uint64_t>(run.first) + static_cast<std::uint64_t>(run.count) >
                    file.stamp.size + 1) {
                return std::nullopt;
            }
        }
        // The name is copied because the view points into the caller's bytes. Of two entries with
        // one name, the later stays.
        cache.insert_or_assign(std::string(name), std::move(file));
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return cache;
}

bool PoolCacheBlocked(const std::filesystem::path& dataDir) {
    struct stat status {};
    // A failed stat, as when no cache exists yet, counts as not blocked.
    return ::stat((dataDir / kPoolCacheName).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

PoolCache ReadPoolCache(const std::filesystem::path& dataDir) {
    try {
        return ParsePoolCache(platform::ReadRegularFileBytes(dataDir / kPoolCacheName))
            .value_or(PoolCache{});
    } catch (const platform::Error&) {
        // No cache yet, or none that can be read: every file is worked out.
        return {};
    }
}

void WritePoolCache(const std::filesystem::path& dataDir, const PoolCache& cache) {
    platform::WriteFileAtomically(dataDir / kPoolCacheName, PoolCacheBytes(cache));
}

}  // namespace velmora::trainer
