#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "history/answer_record.h"

namespace SQLite {
class Database;
}  // namespace SQLite

namespace velmora::history {

// The cells of a history's answers, handed out in id order beside a read of
// the answers. A million answers are eleven million cell rows, more than one
// thread steps through in the time the statistics have, so the rows are read
// in chunks of ids by threads of their own, each on its own connection, and
// taken in order here.
//
// Made once the answers' read has begun: the reading threads' later views of
// the file hold every answer that read sees, as answers are only ever added.
class CellStream {
  public:
    // Opens another connection on the same file, for a reading thread.
    using Reopen = std::function<std::unique_ptr<SQLite::Database>()>;
    struct Options {
        std::int64_t answersPerChunk = 2048;
        unsigned readers = DefaultReaders();  // none: read on the caller's thread
    };

    // Reads on db's thread when reopen is empty, db is inside a transaction
    // (other connections cannot see what it has not committed), or the
    // history is a chunk or less.
    CellStream(SQLite::Database& db, const Reopen& reopen, Options options);
    CellStream(SQLite::Database& db, const Reopen& reopen) : CellStream(db, reopen, Options{}) {}
    ~CellStream();
    CellStream(const CellStream&) = delete;
    CellStream& operator=(const CellStream&) = delete;

    // The cells of answer id into cells, whose room is reused. Ids come in
    // ascending order; those skipped are passed over. Rethrows what a reading
    // thread met.
    void ReadInto(std::int64_t id, std::vector<CellRecord>& cells);

    static unsigned DefaultReaders();

  private:
    struct Chunk {
        std::vector<std::int64_t> ids;  // each cell's answer, ascending
        std::vector<CellRecord> cells;
        std::exception_ptr error;
    };
    struct Reader {
        std::deque<Chunk> ready;  // its chunks, in order
    };

    Chunk ReadChunk(SQLite::Database& db, std::int64_t index) const;
    void Read(std::size_t reader, std::unique_ptr<SQLite::Database> db);
    Chunk Take(std::int64_t index);
    void Stop();

    SQLite::Database& db_;
    Options options_;
    std::int64_t firstId_ = 0, chunkCount_ = 0;
    Chunk current_;
    std::int64_t currentIndex_ = -1;
    std::size_t next_ = 0;  // the first cell of current_ not handed out

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<Reader> readers_;
    std::vector<std::thread> threads_;  // last: stopped before the rest goes
};

}  // namespace velmora::history
