#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "history/answer_record.h"
#include "history/history_database.h"

namespace velmora::history {

// Where both modes' screens report every settled answer and read back what
// they need of earlier ones. The program hands them a log on the data
// folder's history; tests hand them a recorder.
class AnswerLog {
  public:
    virtual ~AnswerLog() = default;
    // Keeps answer. May throw a platform error; the question is settled by then.
    virtual void Record(const AnswerRecord& answer) = 0;
    // The answers kept of mode, oldest first; none in a log that keeps none.
    virtual std::vector<AnswerRecord> Answers(Mode /*mode*/) { return {}; }
    // Windows answered in mode, as (code, market, windowEndLine).
    virtual std::set<std::tuple<std::string, std::string, int>> AnsweredWindows(Mode /*mode*/) {
        return {};
    }
    // The trainer answers with their themes and scores, oldest first.
    virtual std::vector<ThemeAnswer> ThemeAnswers() { return {}; }
    // Coins staked and paid over the answers of mode, without reading them.
    virtual HistoryDatabase::Totals TotalsOf(Mode mode) {
        HistoryDatabase::Totals totals;
        for (const AnswerRecord& a : Answers(mode)) {
            totals.staked += StakeSum(a);
            totals.paid += a.payout;
        }
        return totals;
    }
};

// Keeps nothing: the log of a screen nobody gave one.
class NullAnswerLog final : public AnswerLog {
  public:
    void Record(const AnswerRecord&) override {}
};

// The history database in a data folder. The file is opened at first use
// and again after a failure, so a history that cannot be opened costs the
// player an error message per answer, never the game.
class HistoryAnswerLog final : public AnswerLog {
  public:
    explicit HistoryAnswerLog(std::filesystem::path dataDir);
    // Each throws FileOpenError or FileWriteError naming the file.
    void Record(const AnswerRecord& answer) override;
    std::vector<AnswerRecord> Answers(Mode mode) override;
    std::set<std::tuple<std::string, std::string, int>> AnsweredWindows(Mode mode) override;
    std::vector<ThemeAnswer> ThemeAnswers() override;
    HistoryDatabase::Totals TotalsOf(Mode mode) override;

  private:
    HistoryDatabase& Database();

    std::filesystem::path file_;
    std::optional<HistoryDatabase> database_;
};

}  // namespace velmora::history
