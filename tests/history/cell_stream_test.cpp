#include "history/cell_stream.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <vector>

#include "history/history_database.h"
#include "history_records.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;
using testing::TempDir;

constexpr int kAnswers = 50;

// Answers whose cells differ from one answer to the next, so that a cell
// handed to the wrong answer shows.
std::vector<AnswerRecord> DistinctAnswers() {
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < kAnswers; ++i) {
        AnswerRecord a = SampleAnswer("2026-12-16T10:00:" + std::to_string(10 + i) + "Z");
        for (CellRecord& cell : a.cells) {
            cell.low += i;
            cell.stake = (i + cell.row) % 4;
        }
        a.cells.resize(static_cast<std::size_t>(5 + i % 7));
        answers.push_back(std::move(a));
    }
    return answers;
}

struct History {
    TempDir dir;
    std::filesystem::path file = dir.path() / "history.sqlite3";
    std::vector<AnswerRecord> answers = DistinctAnswers();
    History() { HistoryDatabase(file).AppendAll(answers); }
    CellStream::Reopen Reopen() const {
        return [name = file.string()] {
            return std::make_unique<SQLite::Database>(name, SQLite::OPEN_READONLY);
        };
    }
};

// Every third answer passed over, as a filter does; ids start at 1.
void ExpectEveryOtherAnswersCells(const History& history, CellStream& stream) {
    std::vector<CellRecord> cells;
    for (int i = 0; i < kAnswers; ++i) {
        if (i % 3 == 1) {
            continue;
        }
        stream.ReadInto(i + 1, cells);
        EXPECT_EQ(cells, history.answers[static_cast<std::size_t>(i)].cells) << "answer " << i + 1;
    }
    stream.ReadInto(kAnswers + 1, cells);
    EXPECT_TRUE(cells.empty());
}

// One chunk per answer and none, a few readers, more readers than chunks,
// one chunk for all: every way hands each answer exactly its own cells.
TEST(CellStream, HandsEachAnswerItsCellsHoweverTheRowsAreShared) {
    const History history;
    SQLite::Database db(history.file.string(), SQLite::OPEN_READONLY);
    for (const CellStream::Options options :
         {CellStream::Options{1, 0}, CellStream::Options{3, 2}, CellStream::Options{7, 4},
          CellStream::Options{1, 3}, CellStream::Options{1000, 3}}) {
        SCOPED_TRACE(std::to_string(options.answersPerChunk) + " per chunk, " +
                     std::to_string(options.readers) + " readers");
        CellStream stream(db, history.Reopen(), options);
        ExpectEveryOtherAnswersCells(history, stream);
    }
}

// A stored cell the board cannot have, in a chunk a reading thread reads,
// reaches the caller as the data error it is; the stream still stops.
TEST(CellStream, AFaultyCellReadOnAThreadIsThrownToTheCaller) {
    const History history;
    {
        SQLite::Database raw(history.file.string(), SQLite::OPEN_READWRITE);
        raw.exec("PRAGMA ignore_check_constraints = ON");
        raw.exec("UPDATE answer_cells SET col = 'x9' WHERE answer_id = 41");
    }
    SQLite::Database db(history.file.string(), SQLite::OPEN_READONLY);
    CellStream stream(db, history.Reopen(), {4, 3});
    std::vector<CellRecord> cells;
    stream.ReadInto(40, cells);
    EXPECT_EQ(cells, history.answers[39].cells);
    EXPECT_THROW(stream.ReadInto(41, cells), platform::DataError);
}

// Inside a transaction the rows not yet committed are read too: other
// connections would not see them.
TEST(CellStream, InsideATransactionReadsWhatItHasNotCommitted) {
    const History history;
    SQLite::Database db(history.file.string(), SQLite::OPEN_READWRITE);
    db.exec("BEGIN");
    db.exec("UPDATE answer_cells SET stake = 99 WHERE answer_id = 45 AND position = 0");
    CellStream stream(db, history.Reopen(), {2, 3});
    std::vector<CellRecord> cells;
    stream.ReadInto(45, cells);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0].stake, 99);
    db.exec("ROLLBACK");
}

}  // namespace
}  // namespace velmora::history
