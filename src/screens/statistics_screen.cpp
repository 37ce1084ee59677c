#include "screens/statistics_screen.h"

#include <algorithm>

#include "history/answers_export.h"

namespace velmora::screens {

using history::AnswerRecord;
using history::ComputeStatistics;
using history::ExportAnswersCsv;
using history::ExportAnswersJson;
using history::ScoredAnswer;

std::vector<RunningPoint> ThinRunning(std::span<const RunningPoint> running,
                                      std::size_t maxPoints) {
    if (running.size() <= maxPoints || maxPoints < 2) {
        return {running.begin(), running.end()};
    }
    // Steps of ceil((n - 1) / (maxPoints - 1)) reach the end within maxPoints.
    const std::size_t step = (running.size() - 1 + maxPoints - 2) / (maxPoints - 1);
    std::vector<RunningPoint> thinned;
    thinned.reserve(maxPoints);
    for (std::size_t i = 0; i < running.size() - 1; i += step) {
        thinned.push_back(running[i]);
    }
    thinned.push_back(running.back());
    return thinned;
}

StatisticsScreen::StatisticsScreen(StatisticsWindow& window, std::filesystem::path dataDir)
    : window_(window), dataDir_(std::move(dataDir)) {}

void StatisticsScreen::Opened() {
    database_.reset();
    std::vector<std::string> codes;
    // Only looks: no file is created, and a writer elsewhere is not waited for.
    database_ = HistoryDatabase::OpenToRead(HistoryDatabase::FileIn(dataDir_));
    if (database_) {
        codes = database_->Codes();
    }
    // A stock no longer in the history cannot stay chosen.
    if (filter_.code && std::find(codes.begin(), codes.end(), *filter_.code) == codes.end()) {
        filter_.code.reset();
    }
    window_.SetStockChoices(codes, filter_.code);
    Show();
}

void StatisticsScreen::FilterChanged(const HistoryDatabase::Filter& filter) {
    filter_ = filter;
    Show();
}

void StatisticsScreen::Show() {
    const std::vector<ScoredAnswer> answers =
        database_ ? database_->Scores(filter_) : std::vector<ScoredAnswer>();
    statistics_ = ComputeStatistics(answers);
    window_.ShowStatistics(statistics_, ThinRunning(statistics_.running, kRunningPlotPoints));
}

void StatisticsScreen::ExportAnswers(ExportFormat format) {
    const bool csv = format == ExportFormat::Csv;
    const auto file = window_.AskExportFileName(format, csv ? "answers.csv" : "answers.json");
    if (!file) {
        return;
    }
    const std::vector<AnswerRecord> answers =
        database_ ? database_->Answers(filter_) : std::vector<AnswerRecord>();
    if (csv) {
        ExportAnswersCsv(*file, answers);
    } else {
        ExportAnswersJson(*file, answers);
    }
}

void StatisticsScreen::Exit() {
    window_.ShowMenu();
    window_.HideScreen();
}

}  // namespace velmora::screens
