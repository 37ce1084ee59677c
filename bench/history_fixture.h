#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "history/history_database.h"
#include "tests/temp_dir.h"
#include "tools/history-sample/generated_history.h"

namespace velmora::bench {

// A data folder whose history holds count generated answers, a third of them
// classic, from a player with a little skill. Made in pieces of 100,000, so a
// million never sit in memory at once.
class GeneratedHistoryFolder {
  public:
    explicit GeneratedHistoryFolder(int count) {
        history::HistoryDatabase db(history::HistoryDatabase::FileIn(dir_.path()));
        constexpr int kPiece = 100000;
        for (int made = 0; made < count; made += kPiece) {
            db.AppendAll(tools::GenerateHistory(
                {.answers = std::min(kPiece, count - made),
                 .seed = static_cast<std::uint32_t>(2026 + made / kPiece),
                 .skill = 0.1,
                 .classicShare = 0.3,
                 .firstUnixSeconds = 1796083200 + std::int64_t{made} * 300}));
        }
    }
    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    testing::TempDir dir_;
};

inline constexpr int kHistoryAnswers = 100000;
inline constexpr int kMillionAnswers = 1000000;

// The folder of a million answers: the one VELMORA_BENCH_MILLION names (made
// once with `velmora-history-sample --answers 1000000`, so that a run measures
// the program and not the making, also of its memory), else one made here.
class MillionAnswerFolder {
  public:
    MillionAnswerFolder() {
        if (const char* given = std::getenv("VELMORA_BENCH_MILLION"); given && *given) {
            path_ = given;
        } else {
            made_.emplace(kMillionAnswers);
            path_ = made_->path();
        }
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::optional<GeneratedHistoryFolder> made_;
    std::filesystem::path path_;
};

}  // namespace velmora::bench
