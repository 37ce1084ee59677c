#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "trainer/themes.h"
#include "trainer/window_pool.h"

namespace velmora::trainer {

// The chart themes of the pool's windows, kept beside the pool cache in a
// file of their own: a round drawn at random never needs them, so a warm
// start reads nothing more, and practice loads them when it is asked for.
inline constexpr std::string_view kThemesCacheName = "trainer-themes.cache";

struct CachedThemes {
    std::uint64_t fileHash = 0;  // of the weekly file's bytes the runs were tagged from
    std::vector<ThemeRun> runs;
    bool operator==(const CachedThemes&) const = default;
};
// By weekly file name.
using ThemesCache = std::unordered_map<std::string, CachedThemes>;

// Nothing for bytes that are not a whole cache of this version and machine.
std::optional<ThemesCache> ParseThemesCache(std::string_view bytes);

// Brings the themes cache of dataDir up to date with the stocks of a pool
// build: the runs of the files it read replace theirs, files no longer in the
// pool go. A cache that cannot be written is left as it is.
void UpdateThemesCache(const std::filesystem::path& dataDir, std::span<const PoolStock> stocks);

// The themes of every window of a pool.
class PoolThemes {
  public:
    PoolThemes() = default;
    // From the pool's own runs and the themes cache; a stock neither holds
    // for its current bytes is read and tagged again, and the cache updated.
    static PoolThemes Of(const WindowPool& pool);

    ThemeSet Themes(WindowRef window) const;
    std::span<const ThemeRun> Runs(int stock) const {
        return runs_[static_cast<std::size_t>(stock)];
    }
    int StockCount() const { return static_cast<int>(runs_.size()); }

  private:
    std::vector<std::vector<ThemeRun>> runs_;  // by the pool's stock index
};

}  // namespace velmora::trainer
