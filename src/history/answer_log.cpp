/*
 * Passes each call on to one history database, which the first call opens, whether it reads or
 * writes, and later calls share.
 */
#include "history/answer_log.h"

namespace velmora::history {

HistoryAnswerLog::HistoryAnswerLog(std::filesystem::path dataDir)
    : file_(HistoryDatabase::FileIn(dataDir)) {}

// When opening throws, emplace leaves database_ empty, so the next call tries again. The reference
// points into this object's own member.
HistoryDatabase& HistoryAnswerLog::Database() {
    if (!database_) {
        database_.emplace(file_);
    }
    return *database_;
}

void HistoryAnswerLog::Record(const AnswerRecord& answer) {
    Database().Append(answer);
}

std::vector<AnswerRecord> HistoryAnswerLog::Answers(Mode mode) {
    return Database().Answers({.mode = mode});
}

std::set<std::tuple<std::string, std::string, int>> HistoryAnswerLog::AnsweredWindows(Mode mode) {
    return Database().AnsweredWindows(mode);
}

std::vector<ThemeAnswer> HistoryAnswerLog::ThemeAnswers() {
    return Database().ThemeAnswers();
}

HistoryDatabase::Totals HistoryAnswerLog::TotalsOf(Mode mode) {
    return Database().TotalsOf(mode);
}

}  // namespace velmora::history
