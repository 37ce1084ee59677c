#include "trainer/window_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "market/volatility.h"
#include "market/weekly_file.h"
#include "master/master_list.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "platform/words.h"
#include "trainer/fnv1a.h"
#include "trainer/pool_cache.h"
#include "trainer/pool_themes.h"
#include "trainer/round_draw.h"
#include "trainer/trainer_question.h"

namespace velmora::trainer {
namespace {

// A file changed this close to the time its stamp was taken may change again
// within the same tick of the file system's clock and keep its stamp: such a
// file is worked out again next time rather than trusted from the cache.
constexpr std::int64_t kUnsettledNs = 2'000'000'000;

// The NUL keeps the two parts apart: without it, code "12" with market "3" and code "1" with
// market "23" would share a key. Find builds its key the same way.
std::string StockKey(const master::StockLine& stock) {
    return stock.code + '\0' + stock.market;
}

// The decimals of lines first to last, for ranges that only move on, in
// constant time a step: the most digits of the lines in range are kept in
// falling order, so the first is the range's highest.
class MovingDecimals {
  public:
    explicit MovingDecimals(std::span<const platform::DecimalDigits> digits) : digits_(digits) {}

    // first and last (1-based) never below those of the call before.
    int Of(int first, int last) {
        for (; next_ <= last; ++next_) {
            Push(fraction_, &platform::DecimalDigits::fraction);
            Push(integer_, &platform::DecimalDigits::integer);
        }
        for (std::deque<int>* most : {&fraction_, &integer_}) {
            while (!most->empty() && most->front() < first) {
                most->pop_front();
            }
        }
        return market::PriceDecimalsFor(
            {.integer = Front(integer_, &platform::DecimalDigits::integer),
             .fraction = Front(fraction_, &platform::DecimalDigits::fraction)});
    }

  private:
    // Takes in line next_; a line before it with no more digits is never the
    // highest again.
    void Push(std::deque<int>& most, int platform::DecimalDigits::*part) {
        const int value = digits_[static_cast<std::size_t>(next_ - 1)].*part;
        while (!most.empty() && digits_[static_cast<std::size_t>(most.back() - 1)].*part <= value) {
            most.pop_back();
        }
        most.push_back(next_);
    }
    int Front(const std::deque<int>& most, int platform::DecimalDigits::*part) const {
        return most.empty() ? 0 : digits_[static_cast<std::size_t>(most.front() - 1)].*part;
    }

    std::span<const platform::DecimalDigits> digits_;
    int next_ = 1;
    std::deque<int> fraction_;
    std::deque<int> integer_;
};

// A weekly file, refused at once when something else took its place: a FIFO
// would keep the reading thread, and whoever waits on it, forever.
WeeklyHistory ReadHistory(const std::filesystem::path& file) {
    return WeeklyHistory(platform::ReadRegularFileBytes(file), file);
}

// The question windows of a file and their themes, from one read of its lines.
struct TaggedWindows {
    std::vector<EndRun> questionEnds;
    WindowThemes themes;
};
TaggedWindows TagWindows(const WeeklyHistory& history, ThemeTagger& tagger);

// What a file read whole yields for the pool.
void WorkOut(const WeeklyHistory& history, ThemeTagger& tagger, PoolStock& stock) {
    Fnv1a hash;
    hash.Add(history.text());
    stock.fileHash = hash.value();
    TaggedWindows windows = TagWindows(history, tagger);
    stock.questionEnds = std::move(windows.questionEnds);
    stock.windowThemes = std::move(windows.themes);
}

bool Settled(const FileStamp& stamp, std::int64_t nowNs) {
    return std::max(stamp.modifiedNs, stamp.changedNs) < nowNs - kUnsettledNs;
}

std::int64_t NowNs(std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
}

// A weekly file the cache holds nothing current for.
struct FileToRead {
    std::size_t stock = 0;
    FileStamp stamp;
    bool read = false;  // looked at before any stop: readable, or why not in reason
    bool readable = false;
    std::string reason;  // why it could not be read
};

// Reads the files and works out their hashes and windows, on every core: a
// first start on a whole exchange reads hundreds of megabytes. Each thread
// looks at the stop before it takes the next file.
void ReadFiles(const std::filesystem::path& dataDir, std::vector<FileToRead>& files,
               std::vector<PoolStock>& stocks, const PoolBuildControl& control) {
    if (files.empty()) {
        return;
    }
    const int toRead = static_cast<int>(files.size());
    if (control.progress) {
        control.progress(0, toRead);
    }
    std::atomic<std::size_t> next = 0;
    std::atomic<int> read = 0;
    const auto work = [&] {
        ThemeTagger tagger;
        for (std::size_t i = next++; i < files.size() && !control.stop.stop_requested();
             i = next++) {
            PoolStock& stock = stocks[files[i].stock];
            try {
                WorkOut(ReadHistory(dataDir / stock.fileName), tagger, stock);
                files[i].readable = true;
            } catch (const platform::Error& e) {
                // Gone or unreadable since it was looked at: left out like a missing file.
                files[i].reason = e.what();
            }
            files[i].read = true;
            if (control.progress) {
                control.progress(++read, toRead);
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), 8, (files.size() + 15) / 16});
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        helpers.emplace_back(work);
    }
    work();
}

}  // namespace

namespace {

std::vector<int> QuestionEnds(const WeeklyHistory& history,
                              const std::vector<WeeklyHistory::LineFacts>& facts) {
    // badBefore[i]: unreadable lines among the first i, so a window's lines
    // are checked in constant time.
    std::vector<int> badBefore(facts.size() + 1, 0);
    for (std::size_t line = 1; line <= facts.size(); ++line) {
        badBefore[line] = badBefore[line - 1] + (facts[line - 1].loads ? 0 : 1);
    }
    // Each window counts in its own decimals; the closes and returns of each
    // number of places some window takes are worked out once. Half a cold
    // build went on the logarithms of the same weeks, taken once for each of
    // the fifty windows that show them.
    std::array<std::vector<std::int32_t>, market::kMostPriceDecimals + 1> closes;
    std::array<std::optional<market::WeeklyReturns>, market::kMostPriceDecimals + 1> returns;
    std::vector<std::int32_t>& fileCloses =
        closes[static_cast<std::size_t>(history.FileDecimals())];
    fileCloses.reserve(facts.size());
    for (const WeeklyHistory::LineFacts& fact : facts) {
        fileCloses.push_back(fact.close);
    }
    const auto closesIn = [&](int places) -> const std::vector<std::int32_t>& {
        std::vector<std::int32_t>& in = closes[static_cast<std::size_t>(places)];
        if (in.empty()) {
            in = history.ReadCloses(places);
        }
        return in;
    };
    const auto returnsIn = [&](int places) -> const market::WeeklyReturns& {
        std::optional<market::WeeklyReturns>& in = returns[static_cast<std::size_t>(places)];
        if (!in) {
            in.emplace(closesIn(places));
        }
        return *in;
    };
    MovingDecimals shownDecimals(history.PriceDigits());
    MovingDecimals windowDecimals(history.PriceDigits());
    constexpr int kShownCount = kLastShownWeek - kFirstShownWeek + 1;
    std::vector<int> ends;
    for (int end = kFirstWindowEnd; end <= history.LineCount(); ++end) {
        const int first = WeeklyHistory::FirstLineOf(end);
        // As MakeTrainerQuestion counts them: the shown weeks in their own
        // places, the answer in the whole window's.
        const int shownPlaces = shownDecimals.Of(first, end - kHiddenWeeks);
        const int windowPlaces = windowDecimals.Of(first, end);
        if (badBefore[static_cast<std::size_t>(end)] !=
            badBefore[static_cast<std::size_t>(first - 1)]) {
            continue;
        }
        // From the first window end on, every shown week is a line of the file.
        const int firstShownLine = end - market::kWeekCount + kFirstShownWeek;
        const int lastShownLine = end - market::kWeekCount + kLastShownWeek;
        if (closesIn(shownPlaces)[static_cast<std::size_t>(lastShownLine - 1)] <= 0 ||
            closesIn(windowPlaces)[static_cast<std::size_t>(end - 1)] <= 0) {
            continue;
        }
        if (returnsIn(shownPlaces)
                .Usable(static_cast<std::size_t>(firstShownLine - 1), kShownCount)) {
            ends.push_back(end);
        }
    }
    return ends;
}

}  // namespace

std::vector<int> QuestionEnds(const WeeklyHistory& history) {
    return QuestionEnds(history, history.ReadLineFacts());
}

FileWindows WindowsOf(const WeeklyHistory& history) {
    ThemeTagger tagger;
    return WindowsOf(history, tagger);
}

namespace {

TaggedWindows TagWindows(const WeeklyHistory& history, ThemeTagger& tagger) {
    const std::vector<WeeklyHistory::LineFacts> facts = history.ReadLineFacts();
    const std::vector<int> ends = QuestionEnds(history, facts);
    TaggedWindows windows{ToEndRuns(ends), {}};
    if (ends.empty()) {
        return windows;
    }
    std::vector<ThemeBar> bars;
    bars.reserve(facts.size());
    for (const WeeklyHistory::LineFacts& line : facts) {
        bars.push_back({line.open, line.high, line.low, line.close, line.volume});
    }
    const std::span<const ThemeSet> themes = tagger.OfWindows(bars, ends);
    windows.themes.assign(themes.begin(), themes.end());
    return windows;
}

}  // namespace

FileWindows WindowsOf(const WeeklyHistory& history, ThemeTagger& tagger) {
    TaggedWindows windows = TagWindows(history, tagger);
    std::vector<ThemeRun> runs = ToThemeRuns(windows.questionEnds, windows.themes);
    return {std::move(windows.questionEnds), std::move(runs)};
}

std::vector<ThemeRun> ToThemeRuns(std::span<const EndRun> questionEnds,
                                  std::span<const std::uint16_t> themes) {
    // Counted first, so that they take no slack and one allocation.
    std::size_t count = 0;
    for (std::size_t k = 0; k < themes.size(); ++k) {
        count += k == 0 || themes[k] != themes[k - 1] ? 1 : 0;
    }
    std::vector<ThemeRun> runs;
    runs.reserve(count);
    std::size_t k = 0;
    for (const EndRun& ends : questionEnds) {
        for (int end = ends.first; end < ends.first + ends.count && k < themes.size(); ++end, ++k) {
            if (k == 0 || themes[k] != themes[k - 1]) {
                runs.push_back({end, themes[k]});
            }
        }
    }
    return runs;
}

ThemeSet ThemesAt(std::span<const ThemeRun> runs, int endLine) {
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), endLine,
                         [](int line, const ThemeRun& run) { return line < run.first; });
    return after == runs.begin() ? 0 : std::prev(after)->themes;
}

std::vector<EndRun> ToEndRuns(const std::vector<int>& ascendingEnds) {
    std::vector<EndRun> runs;
    for (const int end : ascendingEnds) {
        // Extends the last run when end is the line right after it: 61, 62, 63, 70 become {61, 3}
        // and {70, 1}. This works only on ascending input without duplicates.
        if (!runs.empty() && runs.back().first + runs.back().count == end) {
            ++runs.back().count;
        } else {
            runs.push_back({end, 1});
        }
    }
    return runs;
}

WindowPool::WindowPool(std::vector<PoolStock> stocks, std::filesystem::path dataDir,
                       std::vector<Unread> unread)
    : stocks_(std::move(stocks)), dataDir_(std::move(dataDir)), unread_(std::move(unread)) {
    Index();
}

void WindowPool::Index() {
    std::stable_sort(stocks_.begin(), stocks_.end(), [](const PoolStock& a, const PoolStock& b) {
        return a.fileName < b.fileName;
    });
    Fnv1a hash;
    firstWindow_.clear();
    stocksByKey_.clear();
    firstWindow_.reserve(stocks_.size() + 1);
    firstWindow_.push_back(0);
    for (std::size_t s = 0; s < stocks_.size(); ++s) {
        const PoolStock& stock = stocks_[s];
        hash.Add(stock.fileName);
        hash.Add(std::string_view("\0", 1));
        hash.AddValue(stock.fileHash);
        int windows = 0;
        for (const EndRun& run : stock.questionEnds) {
            windows += run.count;
        }
        firstWindow_.push_back(firstWindow_.back() + windows);
        stocksByKey_[StockKey(stock.stock)].push_back(static_cast<int>(s));
    }
    fingerprint_ = hash.value();
}

WindowPool WindowPool::FromDataFolder(const std::filesystem::path& dataDir,
                                      std::chrono::system_clock::time_point now) {
    // Never asked to stop, it always gives a pool.
    return *Build(dataDir, PoolBuildControl{}, now);
}

std::optional<WindowPool> WindowPool::Build(const std::filesystem::path& dataDir,
                                            const PoolBuildControl& control,
                                            std::chrono::system_clock::time_point now) {
    master::MasterList list;
    list.Load(dataDir / "MMst.dat");
    const std::int64_t nowNs = NowNs(now);
    const bool cacheBlocked = PoolCacheBlocked(dataDir);
    const PoolCache cached = cacheBlocked ? PoolCache{} : ReadPoolCache(dataDir);
    std::vector<PoolStock> stocks;
    std::vector<FileToRead> toRead;
    std::vector<FileStamp> stamps;
    std::vector<int> masterLines;
    std::vector<Unread> unread;
    int masterLine = 0;
    for (const std::string& line : list.Lines()) {
        if (control.stop.stop_requested()) {
            // Nothing read yet that the cache does not hold.
            return std::nullopt;
        }
        ++masterLine;
        try {
            master::StockLine stock = master::ParseStockLine(line);
            const std::filesystem::path file =
                market::WeeklyFilePath(dataDir, stock.code, stock.market);
            const std::optional<FileStamp> stamp = StampOf(file);
            if (!stamp) {
                unread.push_back(
                    {masterLine, platform::Fill(platform::Words("WindowPool", "Cannot read %1"),
                                                {file.string()})});
                continue;
            }
            PoolStock entry{std::move(stock), file.filename().string(), 0, {}};
            const auto hit = cached.find(entry.fileName);
            if (hit != cached.end() && hit->second.stamp == *stamp) {
                entry.fileHash = hit->second.hash;
                entry.questionEnds = hit->second.questionEnds;
            } else {
                toRead.push_back({stocks.size(), *stamp});
            }
            stamps.push_back(*stamp);
            masterLines.push_back(masterLine);
            stocks.push_back(std::move(entry));
        } catch (const platform::Error& e) {
            // A line the game could not play either; the other stocks still train.
            unread.push_back({masterLine, e.what()});
        }
    }
    ReadFiles(dataDir, toRead, stocks, control);
    // A file not read before a stop has nothing worked out to keep.
    const bool stopped = std::any_of(toRead.begin(), toRead.end(),
                                     [](const FileToRead& file) { return !file.read; });

    std::vector<bool> unreadable(stocks.size(), false);
    for (const FileToRead& file : toRead) {
        unreadable[file.stock] = !file.readable;
        if (file.read && !file.readable) {
            unread.push_back({masterLines[file.stock], file.reason});
        }
    }
    std::sort(unread.begin(), unread.end(),
              [](const Unread& a, const Unread& b) { return a.masterLine < b.masterLine; });
    PoolCache current;
    std::vector<PoolStock> readable;
    for (std::size_t s = 0; s < stocks.size(); ++s) {
        if (unreadable[s]) {
            continue;
        }
        const FileStamp& stamp = stamps[s];
        if (Settled(stamp, nowNs)) {
            current.insert_or_assign(stocks[s].fileName,
                                     CachedFile{stamp, stocks[s].fileHash, stocks[s].questionEnds});
        }
        readable.push_back(std::move(stocks[s]));
    }
    if (!cacheBlocked && current != cached) {
        try {
            WritePoolCache(dataDir, current);
        } catch (const platform::Error&) {
            // A folder the player may not write to: the pool is right all the
            // same, the next start just reads the files again.
        }
    }
    if (!toRead.empty()) {
        // Themes are kept apart, keyed by the files' bytes: a warm start never reads them.
        UpdateThemesCache(dataDir, readable);
    }
    if (stopped) {
        return std::nullopt;
    }
    WindowPool pool(std::move(readable), dataDir, std::move(unread));
    if (cacheBlocked) {
        pool.cacheNotice_ = platform::Fill(
            platform::Words("WindowPool",
                            "%1 is not a regular file; the trainer reads the price files "
                            "without it and leaves it as it is"),
            {(dataDir / kPoolCacheName).string()});
    }
    return pool;
}

WindowRef WindowPool::Window(int index) const {
    if (index < 0 || index >= WindowCount()) {
        throw platform::IndexError("Window index outside the pool", {});
    }
    // Finds the first start beyond index and steps back one. With starts 0, 3, 3, 8, index 3 stops
    // at the 8 and gives stock 2, passing over stock 1, which has no windows.
    const auto after = std::upper_bound(firstWindow_.begin(), firstWindow_.end(), index);
    const int stock = static_cast<int>(after - firstWindow_.begin()) - 1;
    int offset = index - firstWindow_[static_cast<std::size_t>(stock)];
    for (const EndRun& run : Stock(stock).questionEnds) {
        if (offset < run.count) {
            return {stock, run.first + offset};
        }
        offset -= run.count;
    }
    return {};  // not reached: the stock's runs hold firstWindow_'s difference
}

WeeklyHistory WindowPool::History(int stock) const {
    return ReadHistory(dataDir_ / Stock(stock).fileName);
}

std::vector<int> WindowPool::DrawRound(std::uint64_t seed) {
    std::vector<int> reworked;
    while (true) {
        std::vector<int> round = RoundWindows(seed, WindowCount());
        std::unordered_map<int, int> lineCounts;
        std::vector<int> wrong;
        for (const int index : round) {
            const WindowRef w = Window(index);
            const auto [count, first] = lineCounts.try_emplace(w.stock, 0);
            if (first) {
                try {
                    count->second = History(w.stock).LineCount();
                } catch (const platform::Error&) {
                    // Gone since the pool was built: its question will say so.
                    count->second = -1;
                }
            }
            const bool reworkedOnce =
                std::find(reworked.begin(), reworked.end(), w.stock) != reworked.end();
            if (count->second >= 0 && w.endLine > count->second && !reworkedOnce &&
                std::find(wrong.begin(), wrong.end(), w.stock) == wrong.end()) {
                wrong.push_back(w.stock);
            }
        }
        if (wrong.empty()) {
            return round;
        }
        Rework(wrong);
        // Index() keeps the stocks' order: their names did not change.
        for (const int stock : wrong) {
            reworked.push_back(stock);
        }
    }
}

void WindowPool::Rework(std::span<const int> stocks) {
    const bool cacheBlocked = PoolCacheBlocked(dataDir_);
    PoolCache cache = cacheBlocked ? PoolCache{} : ReadPoolCache(dataDir_);
    const std::int64_t nowNs = NowNs(std::chrono::system_clock::now());
    ThemeTagger tagger;
    for (const int index : stocks) {
        PoolStock& stock = stocks_[static_cast<std::size_t>(index)];
        const std::filesystem::path file = dataDir_ / stock.fileName;
        const std::optional<FileStamp> stamp = StampOf(file);
        bool read = true;
        try {
            WorkOut(ReadHistory(file), tagger, stock);
        } catch (const platform::Error&) {
            stock.questionEnds.clear();  // unreadable now: no windows to play
            stock.windowThemes = WindowThemes{};
            read = false;
        }
        cache.erase(stock.fileName);
        if (read && stamp && Settled(*stamp, nowNs)) {
            cache.insert_or_assign(stock.fileName,
                                   CachedFile{*stamp, stock.fileHash, stock.questionEnds});
        }
    }
    if (!cacheBlocked) {
        try {
            WritePoolCache(dataDir_, cache);
        } catch (const platform::Error&) {
            // As in a build: the pool is right, the next start works them out again.
        }
    }
    Index();
}

std::optional<int> WindowPool::Find(const std::string& code, const std::string& market,
                                    int endLine) const {
    const auto match = stocksByKey_.find(code + '\0' + market);
    if (match == stocksByKey_.end()) {
        return std::nullopt;
    }
    // Several stocks may share a key, so each is tried until one has a run containing endLine.
    // offset starts at the stock's first index and grows by each run passed, which makes this the
    // inverse of Window.
    for (const int stock : match->second) {
        int offset = firstWindow_[static_cast<std::size_t>(stock)];
        for (const EndRun& run : Stock(stock).questionEnds) {
            if (endLine >= run.first && endLine < run.first + run.count) {
                return offset + endLine - run.first;
            }
            offset += run.count;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::trainer
