#include "trainer/window_pool.h"

#include <algorithm>

#include "market/weekly_file.h"
#include "master/master_list.h"
#include "platform/errors.h"
#include "trainer/fnv1a.h"
#include "trainer/trainer_question.h"

namespace velmora::trainer {
std::vector<int> QuestionEnds(const WeeklyHistory& history) {
    const std::vector<std::int32_t> closes = history.Closes();
    // badBefore[i]: unreadable lines among the first i, so a window's lines
    // are checked in constant time.
    std::vector<int> badBefore(closes.size() + 1, 0);
    for (int line = 1; line <= history.LineCount(); ++line) {
        badBefore[static_cast<std::size_t>(line)] =
            badBefore[static_cast<std::size_t>(line - 1)] + (history.LineLoads(line) ? 0 : 1);
    }
    std::vector<int> ends;
    for (int end = kFirstWindowEnd; end <= history.LineCount(); ++end) {
        const int first = std::max(1, end - market::kWeekCount + 1);
        if (badBefore[static_cast<std::size_t>(end)] !=
            badBefore[static_cast<std::size_t>(first - 1)]) {
            continue;
        }
        const auto shown = ShownCloses(closes, end);
        if (shown.back() <= 0 || closes[static_cast<std::size_t>(end - 1)] <= 0) {
            continue;
        }
        if (MeasureVolatility(shown).Usable()) {
            ends.push_back(end);
        }
    }
    return ends;
}

WindowPool::WindowPool(std::vector<PoolStock> stocks, std::vector<Unread> unread)
    : stocks_(std::move(stocks)), unread_(std::move(unread)) {
    std::sort(stocks_.begin(), stocks_.end(), [](const PoolStock& a, const PoolStock& b) {
        return a.history.file().filename() < b.history.file().filename();
    });
    Fnv1a hash;
    for (std::size_t s = 0; s < stocks_.size(); ++s) {
        const PoolStock& stock = stocks_[s];
        hash.Add(stock.history.file().filename().string());
        hash.Add(std::string_view("\0", 1));
        hash.Add(stock.history.text());
        for (const int end : stock.questionEnds) {
            windows_.push_back({static_cast<int>(s), end});
        }
    }
    fingerprint_ = hash.value();
}

WindowPool WindowPool::FromDataFolder(const std::filesystem::path& dataDir) {
    master::MasterList list;
    list.Load(dataDir / "MMst.dat");
    std::vector<PoolStock> stocks;
    std::vector<Unread> unread;
    int masterLine = 0;
    for (const std::string& line : list.Lines()) {
        ++masterLine;
        try {
            master::StockLine stock = master::ParseStockLine(line);
            WeeklyHistory history =
                WeeklyHistory::Read(market::WeeklyFilePath(dataDir, stock.code, stock.market));
            std::vector<int> ends = QuestionEnds(history);
            stocks.push_back({std::move(stock), std::move(history), std::move(ends)});
        } catch (const platform::Error& e) {
            // A line the game could not play either; the other stocks still train.
            unread.push_back({masterLine, e.what()});
        }
    }
    return WindowPool(std::move(stocks), std::move(unread));
}

std::optional<int> WindowPool::Find(const std::string& code, const std::string& market,
                                    int endLine) const {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const PoolStock& s = stocks_[static_cast<std::size_t>(windows_[i].stock)];
        if (windows_[i].endLine == endLine && s.stock.code == code && s.stock.market == market) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace velmora::trainer
