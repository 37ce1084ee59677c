/*
 * Drives the statistics window from the stored history. Opened reads all answers into memory, and
 * every later filter change picks from that copy without touching the database. Show is the common
 * end of both paths: it rebuilds the filtered answers, computes their statistics and hands them to
 * the window. An export writes the same filtered answers, so it matches what was last shown.
 */
#include "history/statistics_screen.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "history/answers_export.h"

namespace velmora::history {

std::vector<RunningPoint> ThinRunning(std::span<const RunningPoint> running,
                                      std::size_t maxPoints) {
    // An empty line returns here, so size() - 1 below cannot wrap around, and a maximum of 0 or 1
    // never reaches the division.
    if (running.size() <= maxPoints || maxPoints < 2) {
        return {running.begin(), running.end()};
    }
    // Steps of ceil((n - 1) / (maxPoints - 1)) reach the end within maxPoints.
    const std::size_t step = (running.size() - 1 + maxPoints - 2) / (maxPoints - 1);
    std::vector<RunningPoint> thinned;
    thinned.reserve(maxPoints);
    // Stops short of the last index, which is added once after the loop.
    for (std::size_t i = 0; i < running.size() - 1; i += step) {
        thinned.push_back(running[i]);
    }
    thinned.push_back(running.back());
    return thinned;
}

StatisticsScreen::StatisticsScreen(StatisticsWindow& window, std::filesystem::path dataDir)
    : window_(window), dataDir_(std::move(dataDir)) {}

void StatisticsScreen::Opened() {
    all_.clear();
    const auto file = HistoryDatabase::FileIn(dataDir_);
    // Opening for writing creates a missing file, so without this check a mere look at the
    // statistics would leave one behind.
    if (std::filesystem::exists(file)) {
        all_ = HistoryDatabase(file).Answers();
    }
    std::set<std::string> codes;
    for (const AnswerRecord& a : all_) {
        codes.insert(a.code);
    }
    // A stock no longer in the history cannot stay chosen.
    if (filter_.code && !codes.contains(*filter_.code)) {
        filter_.code.reset();
    }
    window_.SetStockChoices({codes.begin(), codes.end()}, filter_.code);
    Show();
}

void StatisticsScreen::FilterChanged(const HistoryDatabase::Filter& filter) {
    filter_ = filter;
    Show();
}

void StatisticsScreen::Show() {
    answers_.clear();
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(answers_),
                 [&](const AnswerRecord& a) { return HistoryDatabase::Passes(a, filter_); });
    statistics_ = ComputeStatistics(answers_);
    // Only the plotted line is thinned; the statistics passed beside it keep every running point.
    window_.ShowStatistics(statistics_, ThinRunning(statistics_.running, kRunningPlotPoints));
}

void StatisticsScreen::ExportAnswers(ExportFormat format) {
    const bool csv = format == ExportFormat::Csv;
    const auto file = window_.AskExportFileName(format, csv ? "answers.csv" : "answers.json");
    // Without a file name nothing is written.
    if (!file) {
        return;
    }
    if (csv) {
        ExportAnswersCsv(*file, answers_);
    } else {
        ExportAnswersJson(*file, answers_);
    }
}

void StatisticsScreen::Exit() {
    window_.ShowMenu();
    window_.HideScreen();
}

}  // namespace velmora::history
