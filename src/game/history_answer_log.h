#pragma once

#include <filesystem>
#include <optional>

#include "game/answer_log.h"
#include "history/history_database.h"

namespace velmora::game {

// Appends answers to the history database in a data folder. The file is
// opened at the first answer and again after a failure, so a history that
// cannot be opened costs the player an error message per answer, never the
// game.
class HistoryAnswerLog final : public AnswerLog {
  public:
    explicit HistoryAnswerLog(std::filesystem::path dataDir);
    // Throws FileOpenError or FileWriteError naming the file.
    void Record(const history::AnswerRecord& answer) override;

  private:
    std::filesystem::path file_;
    std::optional<history::HistoryDatabase> database_;
};

}  // namespace velmora::game
