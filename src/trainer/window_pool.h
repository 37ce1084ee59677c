#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "master/stock_line.h"
#include "trainer/themes.h"
#include "trainer/weekly_history.h"

namespace velmora::trainer {

// Consecutive end lines first, first + 1, ... first + count - 1: a file's
// question windows are nearly always one such run, so a whole exchange's
// windows fit in a few bytes a stock.
struct EndRun {
    std::int32_t first = 0;
    std::int32_t count = 0;
    bool operator==(const EndRun&) const = default;
};

// The themes of the windows ending at first and after it, up to the next
// run's first: neighbouring windows share most weeks and mostly their themes.
struct ThemeRun {
    std::int32_t first = 0;
    ThemeSet themes = 0;
    bool operator==(const ThemeRun&) const = default;
};

// The themes of a stock's question windows in their order, 16 bits each: a
// window's themes fit, and a whole exchange's windows are kept from a cold
// build until its themes cache is written.
using WindowThemes = std::vector<std::uint16_t>;
static_assert(kThemeCount <= 16);

// What a round needs of a stock whose weekly file the trainer draws windows
// from; its prices are read only for the windows a round plays.
struct PoolStock {
    master::StockLine stock;
    std::string fileName;              // the weekly file's name in the data folder
    std::uint64_t fileHash = 0;        // of the file's bytes, for the fingerprint
    std::vector<EndRun> questionEnds;  // end lines of its windows that are questions
    // The themes of those windows, when this build read the file (the themes
    // cache holds the others: see PoolThemes).
    std::optional<WindowThemes> windowThemes;
};

// One window: a stock of the pool and the line its window ends at.
struct WindowRef {
    int stock = 0;
    int endLine = 0;
    bool operator==(const WindowRef&) const = default;
};

// The end lines of the windows of a file that are questions, ascending:
// every line from 61 on whose window loads and whose shown weeks give fair odds.
std::vector<int> QuestionEnds(const WeeklyHistory& history);
std::vector<EndRun> ToEndRuns(const std::vector<int>& ascendingEnds);

// What the pool keeps of a file: its question windows and their themes, from one read of its lines.
struct FileWindows {
    std::vector<EndRun> questionEnds;
    std::vector<ThemeRun> themeRuns;
};
FileWindows WindowsOf(const WeeklyHistory& history);
// The same, tagging with tagger, whose storage a thread reuses from file to file.
FileWindows WindowsOf(const WeeklyHistory& history, ThemeTagger& tagger);
// The runs of the themes of the windows ending at questionEnds, one per window.
std::vector<ThemeRun> ToThemeRuns(std::span<const EndRun> questionEnds,
                                  std::span<const std::uint16_t> themes);
// The themes runs give the window ending at endLine; 0 before the first run.
ThemeSet ThemesAt(std::span<const ThemeRun> runs, int endLine);

// What a build of the pool is told while it runs.
struct PoolBuildControl {
    // Once a stop is asked for, the build ends after the files it is reading.
    std::stop_token stop;
    // (files read, files to read) as the weekly files are read: first with 0
    // read, then after each file, from the threads reading them. Never called
    // when the cache holds every file.
    std::function<void(int read, int toRead)> progress;
};

// Every question window of the stocks in a data folder, in an order that does
// not depend on the master list's order: stocks sorted by weekly file name,
// windows by end line. Two folders with the same weekly files give the same
// pool and the same fingerprint.
class WindowPool {
  public:
    // A master line whose stock could not be read, and why.
    struct Unread {
        int masterLine = 0;  // 1-based
        std::string reason;
        bool operator==(const Unread&) const = default;
    };

    WindowPool() = default;
    WindowPool(std::vector<PoolStock> stocks, std::filesystem::path dataDir,
               std::vector<Unread> unread = {});

    // The stocks of the master list in dataDir whose weekly files can be read;
    // a stock without one is left out and listed in UnreadStocks(). What each file yields is kept
    // in the pool cache of the folder and worked out again only for files that changed since; the
    // cache is brought up to date when it can be written. Throws FileOpenError for a missing master
    // list. now is when the files are looked at: a file changed within two seconds before it is not
    // kept in the cache, as it might change again unseen within one clock tick.
    static WindowPool FromDataFolder(
        const std::filesystem::path& dataDir,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    // FromDataFolder, telling control how far it got and stopping when it
    // says so. Stopped before every file was read, it gives nothing; the cache
    // then keeps what the files read before the stop yielded, so that the
    // next build reads only the rest.
    static std::optional<WindowPool> Build(
        const std::filesystem::path& dataDir, const PoolBuildControl& control,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // The stocks left out, in the master list's order.
    std::span<const Unread> UnreadStocks() const { return unread_; }
    // Why the pool cache was left alone, for the player; empty when it was used.
    const std::string& CacheNotice() const { return cacheNotice_; }

    int WindowCount() const { return firstWindow_.empty() ? 0 : firstWindow_.back(); }
    // The window at index, 0 <= index < WindowCount().
    WindowRef Window(int index) const;
    const PoolStock& Stock(int index) const { return stocks_[static_cast<std::size_t>(index)]; }
    int StockCount() const { return static_cast<int>(stocks_.size()); }
    // Reads the stock's weekly file whole. Throws FileOpenError naming it.
    WeeklyHistory History(int stock) const;
    // Hash of the weekly files' names and bytes.
    std::uint64_t Fingerprint() const { return fingerprint_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    // Index of the window (code, market, endLine), if it is one.
    std::optional<int> Find(const std::string& code, const std::string& market, int endLine) const;

    // The windows of the round of seed (RoundWindows), each checked against
    // its file's length: a window past its file's end means the cache told
    // wrong about that file, which is then worked out again (and the cache
    // mended), and the round drawn again from the pool as it now is.
    std::vector<int> DrawRound(std::uint64_t seed);

  private:
    // Orders the stocks and indexes their windows and fingerprint.
    void Index();
    // Works out the stocks' files again and keeps what they yield in the cache.
    void Rework(std::span<const int> stocks);

    std::vector<PoolStock> stocks_;
    std::filesystem::path dataDir_;
    // firstWindow_[s]: index of stock s's first window; the last entry is the count.
    std::vector<int> firstWindow_;
    std::unordered_map<std::string, std::vector<int>> stocksByKey_;  // code NUL market
    std::uint64_t fingerprint_ = 0;
    std::vector<Unread> unread_;
    std::string cacheNotice_;
};

}  // namespace velmora::trainer
