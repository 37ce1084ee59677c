#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "history/answer_record.h"
#include "history/answer_themes.h"
#include "history/scored_answer.h"

namespace SQLite {
class Database;
}  // namespace SQLite

namespace velmora::history {

// Every answered question, classic and trainer, in one SQLite file in the data
// folder. Appends are one transaction each in WAL mode with full syncs, so a
// crash loses at most the answer being written and never a stored one.
//
//   HistoryDatabase db(HistoryDatabase::FileIn(dataDir));
//   db.Append(answer);
//   for (const AnswerRecord& a : db.Answers({.mode = Mode::Trainer})) { ... }
class HistoryDatabase {
  public:
    // The schema version this program writes; older files are migrated forward.
    // 2: every trainer cell keeps the model's probability with its odds.
    // 3: each mode's coins staked and paid are summed as answers are stored.
    // 4: cells are rows of their own table, readable by any query.
    static constexpr int kSchemaVersion = 4;

    enum class Access { ReadWrite, ReadOnly };

    // Opens or creates file: WAL, schema version in PRAGMA user_version,
    // migrations applied forward. Throws FileOpenError naming the file when it
    // cannot be opened, is no database (a folder, a named pipe), or was
    // written by a newer schema. A file this call created is removed again
    // when it fails (a full disk), so a failed start leaves nothing behind.
    // ReadOnly changes nothing and never waits for a writer: it reads the last
    // committed answers, also in a folder that cannot be written.
    explicit HistoryDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite);
    // The history in file opened ReadOnly, or nothing when there is no file
    // yet: looking at the history never creates one.
    static std::optional<HistoryDatabase> OpenToRead(const std::filesystem::path& file);
    HistoryDatabase(HistoryDatabase&&) noexcept;
    HistoryDatabase& operator=(HistoryDatabase&&) noexcept;
    ~HistoryDatabase();

    // dataDir / "history.sqlite3".
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);

    // Stores answer in one transaction and returns its id; answer.id is
    // ignored, an empty answeredAt is stored as the current time. Throws
    // FileWriteError naming the file; nothing is stored then.
    std::int64_t Append(const AnswerRecord& answer);
    // Stores answers in order in one transaction: all of them or, on failure,
    // none. For imports and generated histories.
    void AppendAll(std::span<const AnswerRecord> answers);

    // Stores the answers of answers that it does not hold yet (Holds, also
    // for one stored a moment before by this call), in order and in one
    // transaction: all of them or, on failure, none. Returns how many.
    std::int64_t AppendNew(std::span<const AnswerRecord> answers);

    // Which answers to read; an empty field does not filter. Dates compare
    // with answeredAt on its leading characters, both ends inclusive:
    // fromDate "2026-12-01" and toDate "2026-12-16" take the whole of both days.
    struct Filter {
        std::optional<Mode> mode;
        std::optional<std::string> fromDate, toDate;
        std::optional<std::string> code;
    };
    // The answers that pass filter, oldest first. Throws FileOpenError.
    std::vector<AnswerRecord> Answers(const Filter& filter = {}) const;
    // The same answers with only what the statistics need: several times
    // faster to read for a long history. Throws FileOpenError.
    std::vector<ScoredAnswer> Scores(const Filter& filter = {}) const;
    // The same, one at a time and never all at once: a history of millions of
    // answers is read in the room of one. each gets a record that is reused
    // for the next; copy what must outlive the call. Throws FileOpenError.
    void ForEachAnswer(const Filter& filter,
                       const std::function<void(const AnswerRecord&)>& each) const;
    void ForEachScore(const Filter& filter,
                      const std::function<void(const ScoredAnswer&)>& each) const;
    // How many answers pass filter.
    std::int64_t Count(const Filter& filter = {}) const;
    // Coins staked and paid over the answers of mode, summed by the database,
    // and over those of pending that it does not hold yet, all as one moment
    // of the file saw them.
    struct Totals {
        double staked = 0, paid = 0;
    };
    Totals TotalsOf(Mode mode, std::span<const AnswerRecord> pending = {}) const;
    // Whether an answer equal to answer in every field but id is stored.
    bool Holds(const AnswerRecord& answer) const;

    // The stock codes of all answers, sorted.
    std::vector<std::string> Codes() const;

    // The trainer answers that pass filter (its mode ignored) with their
    // themes and scores, oldest first; none from a history kept before themes.
    std::vector<ThemeAnswer> ThemeAnswers(const Filter& filter = {}) const;

    // Windows answered in a mode, as (code, market, windowEndLine).
    std::set<std::tuple<std::string, std::string, int>> AnsweredWindows(Mode mode) const;

    const std::filesystem::path& file() const { return file_; }

  private:
    struct Connection;
    std::int64_t Insert(const AnswerRecord& answer);
    void Open(Access access);
    void RefuseNewerSchema(int version) const;
    // Opens the file again to read, for a thread that reads its cells.
    std::function<std::unique_ptr<SQLite::Database>()> Reopener() const;
    std::filesystem::path file_;
    // False for a file opened ReadOnly that has no answers table yet.
    bool hasAnswers_ = true;
    bool hasThemes_ = true;
    // False for a file opened ReadOnly whose schema keeps no running totals.
    bool hasTotals_ = true;
    // True for a file opened ReadOnly that keeps cells packed in the answer.
    bool packedCells_ = false;
    std::unique_ptr<Connection> connection_;
};

}  // namespace velmora::history
