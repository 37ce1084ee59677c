#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "master/stock_line.h"
#include "trainer/weekly_history.h"

namespace velmora::trainer {

// A stock whose weekly file the trainer draws windows from.
struct PoolStock {
    master::StockLine stock;
    WeeklyHistory history;
    std::vector<int> questionEnds;  // end lines of its windows that are questions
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
    explicit WindowPool(std::vector<PoolStock> stocks, std::vector<Unread> unread = {});

    // The stocks of the master list in dataDir whose weekly files can be read;
    // a stock without one is left out and listed in Unread(). Throws
    // FileOpenError for a missing master list.
    static WindowPool FromDataFolder(const std::filesystem::path& dataDir);

    // The stocks left out, in the master list's order.
    std::span<const Unread> UnreadStocks() const { return unread_; }

    std::span<const WindowRef> Windows() const { return windows_; }
    const PoolStock& Stock(int index) const { return stocks_[static_cast<std::size_t>(index)]; }
    int StockCount() const { return static_cast<int>(stocks_.size()); }
    // Hash of the weekly files' names and bytes.
    std::uint64_t Fingerprint() const { return fingerprint_; }
    // Index of the window (code, market, endLine) in Windows(), if it is one.
    std::optional<int> Find(const std::string& code, const std::string& market, int endLine) const;

  private:
    std::vector<PoolStock> stocks_;
    std::vector<WindowRef> windows_;
    std::uint64_t fingerprint_ = 0;
    std::vector<Unread> unread_;
};

}  // namespace velmora::trainer
