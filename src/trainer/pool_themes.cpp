#include "trainer/pool_themes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "trainer/cache_bytes.h"
#include "trainer/fnv1a.h"

namespace velmora::trainer {
namespace {

constexpr std::string_view kMagic = "velmora trainer themes\n";
// Raise whenever the theme rules change, so that no older tags are trusted.
constexpr std::uint32_t kVersion = 1;
constexpr ThemeSet kKnownThemes = (ThemeSet{1} << kThemeCount) - 1;

static_assert(std::is_trivially_copyable_v<ThemeRun> && sizeof(ThemeRun) == 8);

// A check word by word: the file holds millions of runs, and a byte-wise
// hash over them would cost more than the rest of the read. It takes the
// bytes in pieces, as they are written.
class RunningCheck {
  public:
    void Add(std::string_view bytes) {
        while (!bytes.empty() && (pendingSize_ > 0 || bytes.size() < 8)) {
            pending_[pendingSize_++] = bytes.front();
            bytes.remove_prefix(1);
            if (pendingSize_ == 8) {
                AddWord(pending_.data());
                pendingSize_ = 0;
            }
        }
        for (; bytes.size() >= 8; bytes.remove_prefix(8)) {
            AddWord(bytes.data());
        }
        for (const char c : bytes) {
            pending_[pendingSize_++] = c;
        }
    }
    std::uint64_t Value() const {
        Fnv1a tail;
        tail.AddValue(hash_);
        tail.Add(std::string_view(pending_.data(), pendingSize_));
        return tail.value();
    }

  private:
    void AddWord(const char* raw) {
        std::uint64_t word = 0;
        std::memcpy(&word, raw, 8);
        hash_ = (hash_ ^ word) * 0x100000001b3ULL;
        hash_ ^= hash_ >> 29;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    std::array<char, 8> pending_{};
    std::size_t pendingSize_ = 0;
};

std::uint64_t Check(std::string_view bytes) {
    RunningCheck check;
    check.Add(bytes);
    return check.Value();
}

// Writes a cache file a buffer at a time and its check at the end: a whole
// exchange's runs are tens of megabytes, which need not be held twice.
class CacheFileWriter {
  public:
    explicit CacheFileWriter(const std::filesystem::path& file)
        : file_(file, {}, platform::StagedFile::Flushing::Later) {
        buffer_.reserve(kBufferSize);
    }
    void Append(std::string_view bytes) {
        if (buffer_.size() + bytes.size() > kBufferSize) {
            Drain();
        }
        if (bytes.size() >= kBufferSize) {
            check_.Add(bytes);
            file_.Append(bytes);
        } else {
            buffer_ += bytes;
        }
    }
    void Commit() {
        Drain();
        std::string end;
        PutBytes(end, check_.Value());
        file_.Append(end);
        file_.Commit();
    }

  private:
    static constexpr std::size_t kBufferSize = 1 << 16;
    void Drain() {
        check_.Add(buffer_);
        file_.Append(buffer_);
        buffer_.clear();
    }
    platform::StagedFile file_;
    RunningCheck check_;
    std::string buffer_;
};

// Hands out a cache of count entries, which each(put) hands to put one by
// one, as pieces of its bytes to out, the check excepted.
template <typename Out, typename Each>
void PutCache(Out& out, std::size_t count, Each each) {
    std::string head(kMagic);
    PutBytes(head, kVersion);
    PutBytes(head, kCacheByteOrderMark);
    PutBytes(head, static_cast<std::uint64_t>(count));
    out.Append(head);
    each([&out](std::string_view name, std::uint64_t fileHash, std::span<const ThemeRun> file) {
        std::string entry;
        PutBytes(entry, static_cast<std::uint32_t>(name.size()));
        entry += name;
        PutBytes(entry, fileHash);
        PutBytes(entry, static_cast<std::uint32_t>(file.size()));
        out.Append(entry);
        out.Append(std::string_view(reinterpret_cast<const char*>(file.data()), file.size_bytes()));
    });
}

// Writes the cache of the entries each hands out; a folder the player may not
// write to keeps what it had, and the themes are tagged again next time.
template <typename Each>
void WriteCacheFile(const std::filesystem::path& dataDir, std::size_t count, Each each) {
    try {
        CacheFileWriter out(dataDir / kThemesCacheName);
        PutCache(out, count, each);
        out.Commit();
    } catch (const platform::Error&) {
        // As said above.
    }
}

template <typename Put>
void EachCached(const ThemesCache& cache, const Put& put) {
    for (const auto& [name, file] : cache) {
        put(name, file.fileHash, file.runs);
    }
}

ThemesCache ReadThemesCache(const std::filesystem::path& dataDir) {
    try {
        return ParseThemesCache(platform::ReadRegularFileBytes(dataDir / kThemesCacheName))
            .value_or(ThemesCache{});
    } catch (const platform::Error&) {
        return {};
    }
}

void WriteThemesCache(const std::filesystem::path& dataDir, const ThemesCache& cache) {
    WriteCacheFile(dataDir, cache.size(), [&cache](const auto& put) { EachCached(cache, put); });
}

}  // namespace

std::optional<ThemesCache> ParseThemesCache(std::string_view bytes) {
    std::optional<CacheRecords> records = OpenCacheRecords(bytes, kMagic, kVersion, &Check);
    if (!records) {
        return std::nullopt;
    }
    CacheReader& in = records->in;
    const std::uint64_t count = records->count;
    ThemesCache cache;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint32_t nameSize = 0;
        std::string_view name;
        CachedThemes file;
        std::uint32_t runs = 0;
        std::string_view raw;
        if (!in.Get(nameSize) || !in.GetText(nameSize, name) || !in.Get(file.fileHash) ||
            !in.Get(runs) || !in.GetText(std::size_t{runs} * sizeof(ThemeRun), raw)) {
            return std::nullopt;
        }
        file.runs.resize(runs);
        if (runs > 0) {  // an empty vector's data() may be null, which memcpy may not take
            std::memcpy(file.runs.data(), raw.data(), raw.size());
        }
        std::int32_t after = 0;
        for (const ThemeRun& run : file.runs) {
            // Runs ascend from line 1, as the windows they tag.
            if (run.first <= after || (run.themes & ~kKnownThemes) != 0) {
                return std::nullopt;
            }
            after = run.first;
        }
        cache.insert_or_assign(std::string(name), std::move(file));
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return cache;
}

void UpdateThemesCache(const std::filesystem::path& dataDir, std::span<const PoolStock> stocks) {
    if (std::all_of(stocks.begin(), stocks.end(),
                    [](const PoolStock& stock) { return stock.windowThemes.has_value(); })) {
        // A first start: every file was read, nothing of an old cache is kept.
        WriteCacheFile(dataDir, stocks.size(), [stocks](const auto& put) {
            for (const PoolStock& stock : stocks) {
                put(stock.fileName, stock.fileHash,
                    ToThemeRuns(stock.questionEnds, *stock.windowThemes));
            }
        });
        return;
    }
    const ThemesCache cached = ReadThemesCache(dataDir);
    ThemesCache current;
    for (const PoolStock& stock : stocks) {
        if (stock.windowThemes) {
            current.insert_or_assign(
                stock.fileName,
                CachedThemes{stock.fileHash, ToThemeRuns(stock.questionEnds, *stock.windowThemes)});
        } else if (const auto hit = cached.find(stock.fileName);
                   hit != cached.end() && hit->second.fileHash == stock.fileHash) {
            current.insert_or_assign(stock.fileName, hit->second);
        }
    }
    if (current != cached) {
        WriteThemesCache(dataDir, current);
    }
}

PoolThemes PoolThemes::Of(const WindowPool& pool) {
    PoolThemes themes;
    themes.runs_.resize(static_cast<std::size_t>(pool.StockCount()));
    std::optional<ThemesCache> cache;
    bool tagged = false;
    for (int s = 0; s < pool.StockCount(); ++s) {
        const PoolStock& stock = pool.Stock(s);
        std::vector<ThemeRun>& runs = themes.runs_[static_cast<std::size_t>(s)];
        if (stock.windowThemes) {
            runs = ToThemeRuns(stock.questionEnds, *stock.windowThemes);
            continue;
        }
        if (!cache) {
            cache = ReadThemesCache(pool.DataDir());
        }
        if (const auto hit = cache->find(stock.fileName);
            hit != cache->end() && hit->second.fileHash == stock.fileHash) {
            runs = std::move(hit->second.runs);
            continue;
        }
        try {
            runs = WindowsOf(pool.History(s)).themeRuns;
            tagged = true;
        } catch (const platform::Error&) {
            // Gone since the pool was built: its windows carry no theme.
        }
    }
    if (tagged) {
        // The pool's stocks as they are now, each with the runs it has.
        ThemesCache current;
        for (int s = 0; s < pool.StockCount(); ++s) {
            current.insert_or_assign(
                pool.Stock(s).fileName,
                CachedThemes{pool.Stock(s).fileHash, themes.runs_[static_cast<std::size_t>(s)]});
        }
        WriteThemesCache(pool.DataDir(), current);
    }
    return themes;
}

ThemeSet PoolThemes::Themes(WindowRef window) const {
    return ThemesAt(Runs(window.stock), window.endLine);
}

}  // namespace velmora::trainer
