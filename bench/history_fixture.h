#pragma once

#include "history/history_database.h"
#include "tests/temp_dir.h"
#include "tools/history-sample/generated_history.h"

namespace velmora::bench {

// A data folder whose history holds count generated answers, a third of them
// classic, from a player with a little skill.
class GeneratedHistoryFolder {
  public:
    explicit GeneratedHistoryFolder(int count) {
        history::HistoryDatabase(history::HistoryDatabase::FileIn(dir_.path()))
            .AppendAll(tools::GenerateHistory(
                {.answers = count, .seed = 2026, .skill = 0.1, .classicShare = 0.3}));
    }
    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    testing::TempDir dir_;
};

inline constexpr int kHistoryAnswers = 100000;

}  // namespace velmora::bench
