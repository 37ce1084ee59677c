#include "trainer/pool_themes.h"

#include <algorithm>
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
constexpr std::uint32_t kByteOrderMark = 0x01020304;
constexpr ThemeSet kKnownThemes = (ThemeSet{1} << kThemeCount) - 1;

static_assert(std::is_trivially_copyable_v<ThemeRun> && sizeof(ThemeRun) == 8);

// A check word by word: the file holds millions of runs, and a byte-wise
// hash over them would cost more than the rest of the read.
std::uint64_t Check(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * 0x100000001b3ULL;
        hash ^= hash >> 29;
    }
    Fnv1a tail;
    tail.AddValue(hash);
    tail.Add(bytes.substr(i));
    return tail.value();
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
    try {
        platform::WriteFileAtomically(dataDir / kThemesCacheName, ThemesCacheBytes(cache));
    } catch (const platform::Error&) {
        // A folder the player may not write to: themes are tagged again next time.
    }
}

}  // namespace

namespace {

// The bytes of a cache of count entries that each(put) hands to put one by one.
template <typename Each>
std::string CacheBytes(std::size_t count, std::size_t runs, Each each) {
    std::string bytes(kMagic);
    bytes.reserve(kMagic.size() + 32 + count * 64 + runs * sizeof(ThemeRun));
    PutBytes(bytes, kVersion);
    PutBytes(bytes, kByteOrderMark);
    PutBytes(bytes, static_cast<std::uint64_t>(count));
    each([&bytes](std::string_view name, std::uint64_t fileHash, std::span<const ThemeRun> file) {
        PutBytes(bytes, static_cast<std::uint32_t>(name.size()));
        bytes += name;
        PutBytes(bytes, fileHash);
        PutBytes(bytes, static_cast<std::uint32_t>(file.size()));
        bytes.append(reinterpret_cast<const char*>(file.data()), file.size_bytes());
    });
    PutBytes(bytes, Check(bytes));
    return bytes;
}

}  // namespace

std::string ThemesCacheBytes(const ThemesCache& cache) {
    return CacheBytes(cache.size(), 0, [&cache](const auto& put) {
        for (const auto& [name, file] : cache) {
            put(name, file.fileHash, file.runs);
        }
    });
}

std::optional<ThemesCache> ParseThemesCache(std::string_view bytes) {
    std::uint64_t stored = 0;
    if (bytes.size() < kMagic.size() + sizeof stored || !bytes.starts_with(kMagic)) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof stored);
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    if (Check(body) != stored) {
        return std::nullopt;
    }
    CacheReader in(body.substr(kMagic.size()));
    std::uint32_t version = 0;
    std::uint32_t order = 0;
    std::uint64_t count = 0;
    if (!in.Get(version) || version != kVersion || !in.Get(order) || order != kByteOrderMark ||
        !in.Get(count)) {
        return std::nullopt;
    }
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
                    [](const PoolStock& stock) { return stock.themeRuns.has_value(); })) {
        // A first start: every file was read, nothing of an old cache is kept.
        std::size_t runs = 0;
        for (const PoolStock& stock : stocks) {
            runs += stock.themeRuns->size();
        }
        const std::string bytes = CacheBytes(stocks.size(), runs, [stocks](const auto& put) {
            for (const PoolStock& stock : stocks) {
                put(stock.fileName, stock.fileHash, *stock.themeRuns);
            }
        });
        try {
            platform::WriteFileAtomically(dataDir / kThemesCacheName, bytes);
        } catch (const platform::Error&) {
            // As below: tagged again next time.
        }
        return;
    }
    const ThemesCache cached = ReadThemesCache(dataDir);
    ThemesCache current;
    for (const PoolStock& stock : stocks) {
        if (stock.themeRuns) {
            current.insert_or_assign(stock.fileName,
                                     CachedThemes{stock.fileHash, *stock.themeRuns});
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
        if (stock.themeRuns) {
            runs = *stock.themeRuns;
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
