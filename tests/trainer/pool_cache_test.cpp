#include "trainer/pool_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>

#include "temp_dir.h"
#include "trainer/fnv1a.h"
#include "trainer/window_pool.h"
#include "weekly_lines.h"
#include "within_a_minute.h"

namespace velmora::trainer {
namespace {

namespace fs = std::filesystem;
using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::TempDir;
using testing::WeeklyFileText;

void WriteFolder(const TempDir& dir) {
    std::string master;
    for (const auto& [code, weeks] : {std::pair{"1111", 80}, {"2222", 90}, {"3333", 75}}) {
        SeededNormal normal(std::stoul(code));
        dir.Write(std::string("W") + code + "TSE.dat",
                  WeeklyFileText(RandomWalkCloses(normal, weeks, 2000, 0.03), code));
        master += std::string("-0001,") + code + ",N,R,TSE,S,M,T\r\n";
    }
    dir.Write("MMst.dat", master);
}

// Well after every file a test writes, so that the cache keeps them all.
std::chrono::system_clock::time_point Later() {
    return std::chrono::system_clock::now() + std::chrono::minutes(1);
}

// What a player sees of a pool: its windows in order and its fingerprint.
struct Seen {
    std::vector<std::pair<std::string, int>> windows;
    std::uint64_t fingerprint = 0;
    bool operator==(const Seen&) const = default;
};

Seen SeenOf(const WindowPool& pool) {
    Seen seen{{}, pool.Fingerprint()};
    for (int i = 0; i < pool.WindowCount(); ++i) {
        const WindowRef w = pool.Window(i);
        seen.windows.emplace_back(pool.Stock(w.stock).stock.code, w.endLine);
    }
    return seen;
}

// The pool as it is without any cache.
Seen Uncached(const TempDir& dir) {
    // Deletes the cache for good, so a caller that still needs it must use it first.
    fs::remove(dir.path() / kPoolCacheName);
    // Taken now, every file is too fresh to be kept, so no cache is left behind.
    const Seen seen = SeenOf(WindowPool::FromDataFolder(dir.path()));
    EXPECT_FALSE(fs::exists(dir.path() / kPoolCacheName));
    return seen;
}

// Waits until the file system's clock has moved on from file's last change,
// as it has in use between one start and a later edit.
void WaitPastLastChange(const fs::path& file) {
    const std::int64_t changed = StampOf(file)->changedNs;
    const fs::path probe = file.parent_path() / "clock-probe";
    while (true) {
        std::ofstream(probe) << 'x';
        // Equal is not enough: an edit within the same clock tick could leave the stamp as it was,
        // and the cached entry would still look current.
        if (StampOf(probe)->changedNs > changed) {
            break;
        }
    }
    fs::remove(probe);
}

TEST(PoolCache, UnchangedFilesAreTakenFromTheCacheWithTheSameFingerprint) {
    TempDir dir;
    WriteFolder(dir);
    const Seen uncached = Uncached(dir);
    EXPECT_EQ(uncached.windows.size(), 20u + 30u + 15u);

    // Finds no cache, since Uncached removed it, so this build works from the files and writes the
    // cache that the next ones use.
    const Seen first = SeenOf(WindowPool::FromDataFolder(dir.path(), Later()));
    EXPECT_EQ(first, uncached);
    const PoolCache cache = ReadPoolCache(dir.path());
    ASSERT_EQ(cache.size(), 3u);
    // One run covers the ends 61 to 90: it starts at 61 and is 30 long.
    EXPECT_EQ(cache.at("W2222TSE.dat").questionEnds, (std::vector<EndRun>{{61, 30}}));
    EXPECT_EQ(SeenOf(WindowPool::FromDataFolder(dir.path(), Later())), uncached);

    // A doctored entry shows in the pool: the file itself was not read again.
    PoolCache doctored = cache;
    // Three ends, 70, 71 and 80, stand in for the real 30. The weekly file is not touched, so the
    // entry still counts as current.
    doctored.at("W2222TSE.dat").questionEnds = {{70, 2}, {80, 1}};
    WritePoolCache(dir.path(), doctored);
    const WindowPool pool = WindowPool::FromDataFolder(dir.path(), Later());
    EXPECT_EQ(pool.WindowCount(), 20 + 3 + 15);
    // Stock 1111 takes the indexes 0 to 19, so the ends 70, 71 and 80 sit at 20, 21 and 22.
    EXPECT_EQ(pool.Window(21), (WindowRef{1, 71}));
    EXPECT_EQ(pool.Window(22), (WindowRef{1, 80}));
    EXPECT_EQ(pool.Find("2222", "TSE", 80), 22);
    EXPECT_EQ(pool.Find("2222", "TSE", 72), std::nullopt);
}

TEST(PoolCache, FilesChangedSinceAreWorkedOutAgain) {
    struct Case {
        const char* what;
        void (*change)(const TempDir& dir);
    };
    const Case cases[] = {
        {"one digit, same size and modification time",
         [](const TempDir& dir) {
             const fs::path file = dir.path() / "W2222TSE.dat";
             const auto modified = fs::last_write_time(file);
             std::string text = dir.Read("W2222TSE.dat");
             const std::size_t close = text.find(",TSE,") + 5;
             text[close] = text[close] == '3' ? '4' : '3';
             dir.Write("W2222TSE.dat", text);
             // With the size and the modification time both as before, changedNs is what is left
             // to give the edit away.
             fs::last_write_time(file, modified);
         }},
        {"fewer lines",
         [](const TempDir& dir) {
             const std::string text = dir.Read("W2222TSE.dat");
             dir.Write("W2222TSE.dat", text.substr(0, text.size() / 2));
         }},
        {"another file renamed over it",
         [](const TempDir& dir) {
             // Stock 1111 loses its file by this, while the master list still names both stocks.
             fs::rename(dir.path() / "W1111TSE.dat", dir.path() / "W2222TSE.dat");
         }},
        {"removed", [](const TempDir& dir) { fs::remove(dir.path() / "W2222TSE.dat"); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFolder(dir);
        const Seen before = SeenOf(WindowPool::FromDataFolder(dir.path(), Later()));
        ASSERT_EQ(ReadPoolCache(dir.path()).size(), 3u);
        WaitPastLastChange(dir.path() / "W2222TSE.dat");
        c.change(dir);
        // Must come before Uncached below, which deletes the cache this build is meant to consult.
        const Seen after = SeenOf(WindowPool::FromDataFolder(dir.path(), Later()));
        EXPECT_NE(after.fingerprint, before.fingerprint) << c.what;
        EXPECT_EQ(after, Uncached(dir)) << c.what;
    }
}

// The bytes of cache with its version field set to version, checksum and all.
std::string WithVersion(std::string bytes, std::uint32_t version) {
    // The layout relied on is a first line ended by a newline, four bytes of version, and at the
    // very end an eight-byte checksum of everything before it. The old sum has to go first, or it
    // would be hashed into the new one.
    bytes.resize(bytes.size() - 8);
    const std::size_t at = bytes.find('\n') + 1;
    std::memcpy(bytes.data() + at, &version, sizeof version);
    Fnv1a check;
    check.Add(bytes);
    const std::uint64_t sum = check.value();
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    return bytes;
}

TEST(PoolCache, ADamagedOrForeignCacheIsIgnoredAndRebuilt) {
    TempDir dir;
    WriteFolder(dir);
    WindowPool::FromDataFolder(dir.path(), Later());
    PoolCache doctored = ReadPoolCache(dir.path());
    ASSERT_EQ(doctored.size(), 3u);
    const PoolCache good = doctored;
    // Were any of the caches below trusted, this entry would show in the pool.
    doctored.at("W1111TSE.dat").questionEnds = {{65, 1}};
    const std::string bytes = PoolCacheBytes(doctored);
    ASSERT_TRUE(ParsePoolCache(bytes));
    ASSERT_FALSE(ParsePoolCache(WithVersion(bytes, 2)) == std::nullopt);

    std::string flipped = bytes;
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x10);
    const std::pair<const char*, std::string> caches[] = {
        {"empty", ""},
        {"not a cache", "W1111TSE.dat,61,20\n"},
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"one bit flipped", flipped},
        {"another version", WithVersion(bytes, 999)},
        {"a cache of whole-unit closes", WithVersion(bytes, 1)},
        {"with more after it", bytes + "x"},
    };
    for (const auto& [what, cache] : caches) {
        EXPECT_FALSE(ParsePoolCache(cache)) << what;
        dir.Write(std::string(kPoolCacheName), cache);
        const WindowPool pool = WindowPool::FromDataFolder(dir.path(), Later());
        EXPECT_EQ(pool.WindowCount(), 65) << what;
        EXPECT_EQ(ReadPoolCache(dir.path()), good) << what;
    }
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ASSERT_FALSE(ParsePoolCache(bytes.substr(0, size))) << size;
    }
}

// A stopped build gives no pool, and leaves a whole cache of the files it read
// before the stop, worked out as a build to the end works them out.
TEST(PoolCache, AStoppedBuildKeepsWhatItReadAndTheNextReadsOnlyTheRest) {
    constexpr int kStocks = 48;  // enough for several reading threads
    const auto write = [](const TempDir& dir) {
        std::string master;
        for (int i = 0; i < kStocks; ++i) {
            const std::string code = std::to_string(4000 + i);
            SeededNormal normal(static_cast<std::uint64_t>(i) + 1);
            dir.Write("W" + code + "TSE.dat",
                      WeeklyFileText(RandomWalkCloses(normal, 70 + i, 900, 0.03), code));
            master += "-0001," + code + ",N,R,TSE,S,M,T\r\n";
        }
        dir.Write("MMst.dat", master);
    };
    TempDir whole;
    write(whole);
    const Seen expected = SeenOf(WindowPool::FromDataFolder(whole.path(), Later()));
    const PoolCache expectedCache = ReadPoolCache(whole.path());
    ASSERT_EQ(expectedCache.size(), static_cast<std::size_t>(kStocks));

    struct Case {
        const char* when;
        int stopAfter;  // files read when the stop is asked for; -1 before the build
    };
    for (const Case c : {Case{"before the build", -1}, Case{"before the first file", 0},
                         Case{"after five files", 5}}) {
        TempDir dir;
        write(dir);
        std::stop_source stop;
        if (c.stopAfter < 0) {
            stop.request_stop();
        }
        const PoolBuildControl stopping{stop.get_token(), [&](int read, int) {
                                            if (read == c.stopAfter) {
                                                stop.request_stop();
                                            }
                                        }};
        EXPECT_FALSE(WindowPool::Build(dir.path(), stopping, Later())) << c.when;

        const PoolCache kept = ReadPoolCache(dir.path());
        if (c.stopAfter <= 0) {
            EXPECT_FALSE(fs::exists(dir.path() / kPoolCacheName)) << c.when;
        } else {
            // Whole: it parses, checksum and all.
            ASSERT_TRUE(ParsePoolCache(dir.Read(std::string(kPoolCacheName)))) << c.when;
            // The threads finish the files they hold, no more.
            EXPECT_GE(kept.size(), static_cast<std::size_t>(c.stopAfter)) << c.when;
            EXPECT_LT(kept.size(), static_cast<std::size_t>(kStocks)) << c.when;
        }
        for (const auto& [name, file] : kept) {
            const CachedFile& full = expectedCache.at(name);
            EXPECT_EQ(file.hash, full.hash) << c.when << ' ' << name;
            EXPECT_EQ(file.questionEnds, full.questionEnds) << c.when << ' ' << name;
        }

        std::atomic<int> toRead = -1;
        const PoolBuildControl counting{{}, [&](int, int files) { toRead = files; }};
        const std::optional<WindowPool> pool = WindowPool::Build(dir.path(), counting, Later());
        ASSERT_TRUE(pool) << c.when;
        EXPECT_EQ(toRead, kStocks - static_cast<int>(kept.size())) << c.when;
        EXPECT_EQ(SeenOf(*pool), expected) << c.when;
        EXPECT_EQ(ReadPoolCache(dir.path()).size(), static_cast<std::size_t>(kStocks)) << c.when;
    }
}

// Something other than a regular file where the cache belongs is neither
// read (a FIFO would wait for a writer forever) nor replaced: the pool is
// built from the files, and says so.
TEST(PoolCache, ACacheThatIsNoRegularFileIsLeftAsItIs) {
    const struct {
        const char* what;
        void (*make)(const fs::path& place);
        bool (*still)(const fs::path& place);
    } cases[] = {
        {"a FIFO", [](const fs::path& place) { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); },
         [](const fs::path& place) { return fs::is_fifo(place); }},
        {"a folder", [](const fs::path& place) { fs::create_directory(place); },
         [](const fs::path& place) { return fs::is_directory(place); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFolder(dir);
        const Seen expected = Uncached(dir);
        const fs::path place = dir.path() / kPoolCacheName;
        c.make(place);
        const WindowPool pool = testing::WithinAMinute(
            [&] { return WindowPool::FromDataFolder(dir.path(), Later()); }, place);
        EXPECT_EQ(SeenOf(pool), expected) << c.what;
        EXPECT_NE(pool.CacheNotice().find(place.string()), std::string::npos) << c.what;
        EXPECT_TRUE(c.still(place)) << c.what;
        EXPECT_TRUE(
            testing::WithinAMinute([&] { return ReadPoolCache(dir.path()).empty(); }, place))
            << c.what;
    }
}

// A cache whose checksum is right may still name windows its files do not
// have: the windows of a round are checked against their files when it is
// drawn, the file worked out again, the cache mended, and the round drawn
// from the pool as it really is.
TEST(PoolCache, WindowsPastTheirFilesEndAreNotBelievedWhenARoundIsDrawn) {
    const struct {
        const char* what;
        std::vector<EndRun> ends;  // of W2222TSE.dat, 90 lines
    } cases[] = {
        {"all past the end", {{500, 400}}},
        {"the last ones past the end", {{61, 30}, {95, 300}}},
        {"right past the end", {{61, 31}}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteFolder(dir);
        const Seen expected = Uncached(dir);
        WindowPool::FromDataFolder(dir.path(), Later());
        PoolCache doctored = ReadPoolCache(dir.path());
        const PoolCache good = doctored;
        doctored.at("W2222TSE.dat").questionEnds = c.ends;
        WritePoolCache(dir.path(), doctored);

        WindowPool pool = WindowPool::FromDataFolder(dir.path(), Later());
        ASSERT_NE(SeenOf(pool), expected) << c.what;  // believed until a round shows otherwise
        bool sawTheFile = false;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (const int index : pool.DrawRound(seed)) {
                const WindowRef w = pool.Window(index);
                sawTheFile = sawTheFile || pool.Stock(w.stock).fileName == "W2222TSE.dat";
                EXPECT_LE(w.endLine, pool.History(w.stock).LineCount()) << c.what;
            }
        }
        EXPECT_TRUE(sawTheFile) << c.what;
        EXPECT_EQ(SeenOf(pool), expected) << c.what;
        // The lie is gone from the cache (a file this fresh is not kept), and
        // the next start keeps the truth.
        const PoolCache mended = ReadPoolCache(dir.path());
        EXPECT_TRUE(!mended.contains("W2222TSE.dat") ||
                    mended.at("W2222TSE.dat") == good.at("W2222TSE.dat"))
            << c.what;
        EXPECT_EQ(SeenOf(WindowPool::FromDataFolder(dir.path(), Later())), expected) << c.what;
        EXPECT_EQ(ReadPoolCache(dir.path()), good) << c.what;
    }
}

// A run is a first end and a length: 61, 62, 63 fold into {61, 3}, while the missing 71 splits 70
// from 72 and 73.
TEST(PoolCache, EndRunsHoldEveryEndLine) {
    EXPECT_EQ(ToEndRuns({}), std::vector<EndRun>{});
    EXPECT_EQ(ToEndRuns({61}), (std::vector<EndRun>{{61, 1}}));
    EXPECT_EQ(ToEndRuns({61, 62, 63, 70, 72, 73}),
              (std::vector<EndRun>{{61, 3}, {70, 1}, {72, 2}}));
}

}  // namespace
}  // namespace velmora::trainer
