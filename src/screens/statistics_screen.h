#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "history/history_database.h"
#include "history/statistics.h"
#include "screens/statistics_window.h"

namespace velmora::screens {

using history::HistoryDatabase;

// The most points a running-return plot gets: enough for any screen width,
// few enough to draw a hundred thousand answers at once.
inline constexpr std::size_t kRunningPlotPoints = 1000;

// Every step-th point of running, always with the last, at most maxPoints.
std::vector<RunningPoint> ThinRunning(std::span<const RunningPoint> running, std::size_t maxPoints);

// The rules and state of the statistics screen, with no widgets: the Qt form
// owns one, forwards its events here and shows what it is told.
//
//   StatisticsScreen screen(window, dataDir);
//   screen.Opened();                               // reads the history, shows it all
//   screen.FilterChanged({.mode = Mode::Trainer}); // shows the trainer answers only
//   screen.ExportAnswers(ExportFormat::Csv);       // asks for a file, writes them
class StatisticsScreen {
  public:
    StatisticsScreen(StatisticsWindow& window, std::filesystem::path dataDir);

    // The screen was opened from the menu: reads the history again, offers
    // its stocks and shows the statistics under the current filter (a chosen
    // stock that is gone is dropped from it). A data folder without a history
    // shows an empty one and creates nothing.
    void Opened();
    void FilterChanged(const HistoryDatabase::Filter& filter);
    // Writes the answers under the filter to a file the player names, and
    // says where.
    void ExportAnswers(ExportFormat format);
    // Merges a JSON export the player names into the history, says how many
    // answers it added, and shows the history with them. A damaged file adds
    // nothing and is named.
    void ImportAnswers();
    void Exit();

    const HistoryDatabase::Filter& filter() const { return filter_; }
    const Statistics& statistics() const { return statistics_; }

  private:
    void Show();
    // Why a filter holds no answers when the history has some: dates in the
    // future, a range that ends before it starts, or none in it.
    std::string EmptyRangeWords(std::int64_t inHistory) const;

    StatisticsWindow& window_;
    std::filesystem::path dataDir_;
    HistoryDatabase::Filter filter_;
    // Open while the folder has a history; read again at each filter change,
    // which the database does faster than the screen could in memory.
    std::optional<HistoryDatabase> database_;
    Statistics statistics_;
};

}  // namespace velmora::screens
