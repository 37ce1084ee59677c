/*
 * Turns a filter over the answer history into statistics, a plot of bounded length and, for an
 * empty date range, words that say why it is empty. Opened opens the database to read and drops a
 * chosen stock that is gone; Show then runs the current filter over it and hands the result to the
 * window. A new filter goes straight to Show, while an import writes through a database object of
 * its own and then goes through Opened again. Without a database the tally stays empty and an
 * export still writes a file.
 */
#include "screens/statistics_screen.h"

#include <algorithm>

#include "history/answers_export.h"
#include "history/answers_import.h"
#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::screens {

using history::ReadAnswersJson;
using history::StatisticsTally;
using history::UtcNowText;

using history::AnswerRecord;
using history::ComputeStatistics;
using history::ExportAnswersCsv;
using history::ExportAnswersJson;
using history::ScoredAnswer;

using platform::Fill;
using platform::Words;

std::vector<RunningPoint> ThinRunning(std::span<const RunningPoint> running,
                                      std::size_t maxPoints) {
    // A limit of 1 would divide by zero below and a limit of 0 would wrap around, so both give the
    // whole series back. Past this test running has at least three points, so back() exists.
    if (running.size() <= maxPoints || maxPoints < 2) {
        return {running.begin(), running.end()};
    }
    // Steps of ceil((n - 1) / (maxPoints - 1)) reach the end within maxPoints.
    const std::size_t step = (running.size() - 1 + maxPoints - 2) / (maxPoints - 1);
    std::vector<RunningPoint> thinned;
    thinned.reserve(maxPoints);
    // The loop stops short of the last point, which is added once after it. With 2500 points and a
    // limit of 1000 the step is (2499 + 998) / 999 = 3, so 833 points from 0 to 2496 and the last
    // make 834.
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
    // One answer at a time: the statistics are sums, and a history of years
    // holds millions.
    StatisticsTally tally;
    if (database_) {
        database_->ForEachScore(filter_, [&](const ScoredAnswer& a) { tally.Add(a); });
    }
    statistics_ = tally.Finish();
    // The verdict is replaced only when a date limits the filter. Count with an empty filter then
    // tells a range without answers from a history without any.
    if (statistics_.overall.answers == 0 && statistics_.leftOut == 0 && database_ &&
        (filter_.fromDate || filter_.toDate)) {
        const std::int64_t inHistory = database_->Count({});
        if (inHistory > 0) {
            statistics_.verdict = EmptyRangeWords(inHistory);
        }
    }
    window_.ShowStatistics(statistics_, ThinRunning(statistics_.running, kRunningPlotPoints));
}

std::string StatisticsScreen::EmptyRangeWords(std::int64_t inHistory) const {
    const std::string today = UtcNowText().substr(0, 10);
    const std::string from = filter_.fromDate.value_or("");
    const std::string to = filter_.toDate.value_or("");
    // The start is cut to the length of the end before the two are compared, so an end given as a
    // day still takes in a start later on that day: 2024-03-05 against 2024-03-05T14:00 compares
    // equal and is no reversed range.
    if (!from.empty() && !to.empty() && to < from.substr(0, to.size())) {
        return Fill(Words("StatisticsScreen",
                          "No answers: the range ends (%2) before it starts (%1). Swap the dates."),
                    {from, to});
    }
    if (!from.empty() && from.substr(0, 10) > today) {
        return Fill(Words("StatisticsScreen",
                          "No answers: %1 is in the future. Today is %2; choose an earlier date."),
                    {from, today});
    }
    return Fill(Words("StatisticsScreen",
                      "No answers in the chosen dates; the history holds %1 at other times. "
                      "Clear the dates to see them all."),
                {std::to_string(inHistory)});
}

void StatisticsScreen::ExportAnswers(ExportFormat format) {
    const bool csv = format == ExportFormat::Csv;
    const auto file = window_.AskExportFileName(format, csv ? "answers.csv" : "answers.json");
    if (!file) {
        return;
    }
    std::int64_t written = 0;
    if (database_) {
        written = history::ExportAnswers(*file, format, *database_, filter_);
    } else if (csv) {
        ExportAnswersCsv(*file, {});
    } else {
        ExportAnswersJson(*file, {});
    }
    window_.ShowNotice(Fill(written == 1 ? Words("StatisticsScreen", "Saved %1 answer to %2")
                                         : Words("StatisticsScreen", "Saved %1 answers to %2"),
                            {std::to_string(written), file->string()}));
}

void StatisticsScreen::ImportAnswers() {
    const auto file = window_.AskImportFileName();
    if (!file) {
        return;
    }
    std::string notice;
    try {
        const std::vector<AnswerRecord> answers = ReadAnswersJson(*file);
        std::int64_t added = 0;
        {
            // The writer lives in this block alone, so it is gone before Opened opens the history
            // to read.
            HistoryDatabase writer(HistoryDatabase::FileIn(dataDir_));
            added = writer.AppendNew(answers);
        }
        notice = Fill(Words("StatisticsScreen",
                            "Added %1 of the %2 answers in %3 (the others were there already)"),
                      {std::to_string(added), std::to_string(answers.size()), file->string()});
    } catch (const platform::Error& e) {
        notice = Fill(Words("StatisticsScreen", "Nothing imported: %1"), {e.what()});
    }
    Opened();
    window_.ShowNotice(notice);
}

void StatisticsScreen::Exit() {
    window_.ShowMenu();
    window_.HideScreen();
}

}  // namespace velmora::screens
