/*
 * Writes each answer through a single database connection, made by the first Record and reused by
 * later ones.
 */
#include "game/history_answer_log.h"

namespace velmora::game {

HistoryAnswerLog::HistoryAnswerLog(std::filesystem::path dataDir)
    : file_(history::HistoryDatabase::FileIn(dataDir)) {}

void HistoryAnswerLog::Record(const history::AnswerRecord& answer) {
    if (!database_) {
        database_.emplace(file_);
    }
    database_->Append(answer);
}

}  // namespace velmora::game
