#include "history/cell_stream.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sched.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "history/cell_table.h"
#include "market/board_cell.h"

namespace velmora::history {
namespace {

// Chunks a reader keeps ready ahead of the taker: enough to ride out the
// taker's slower stretches, few enough to keep memory flat.
constexpr std::size_t kChunksAhead = 2;
// The cells of a board, for the room a chunk takes at once.
constexpr auto kCellsPerAnswer = static_cast<std::size_t>(market::kBoardCellCount);

}  // namespace

unsigned CellStream::DefaultReaders() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpus = sched_getaffinity(0, sizeof set, &set) == 0
                         ? CPU_COUNT(&set)
                         : static_cast<int>(std::thread::hardware_concurrency());
    // One core stays with the caller, who works on what the readers hand it;
    // on two the caller mostly waits for the cells, so two readers share them
    // with it. Past four, more readers only contend for the file's pages.
    return cpus < 2 ? 0 : static_cast<unsigned>(std::clamp(cpus - 1, 2, 4));
}

CellStream::CellStream(SQLite::Database& db, const Reopen& reopen, Options options)
    : db_(db), options_(options) {
    options_.answersPerChunk = std::max<std::int64_t>(options_.answersPerChunk, 1);
    // Each end by itself: SQLite finds a lone min or max in the key's order,
    // but scans every row for both at once.
    SQLite::Statement range(
        db,
        "SELECT (SELECT answer_id FROM answer_cells ORDER BY answer_id LIMIT 1), "
        "(SELECT answer_id FROM answer_cells ORDER BY answer_id DESC LIMIT 1)");
    range.executeStep();
    if (range.getColumn(0).isNull()) {
        return;  // no cells at all
    }
    firstId_ = range.getColumn(0).getInt64();
    chunkCount_ = (range.getColumn(1).getInt64() - firstId_) / options_.answersPerChunk + 1;
    const bool inTransaction = sqlite3_get_autocommit(db.getHandle()) == 0;
    if (!reopen || options_.readers == 0 || chunkCount_ < 2 || inTransaction) {
        return;
    }
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(options_.readers), chunkCount_ - 1));
    // Opened here, so that a file that cannot be opened again throws to the
    // caller before any thread starts.
    std::vector<std::unique_ptr<SQLite::Database>> connections;
    for (std::size_t i = 0; i < count; ++i) {
        connections.push_back(reopen());
    }
    readers_.resize(count);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            threads_.emplace_back(&CellStream::Read, this, i, std::move(connections[i]));
        }
    } catch (...) {
        Stop();
        throw;
    }
}

CellStream::~CellStream() {
    Stop();
}

void CellStream::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
    threads_.clear();
}

CellStream::Chunk CellStream::ReadChunk(SQLite::Database& db, std::int64_t index) const {
    static const std::string sql =
        "SELECT " + std::string(kCellColumns) +
        " FROM answer_cells WHERE answer_id >= ? AND answer_id < ? ORDER BY answer_id, position";
    const PreparedQuery query = Prepare(db.getHandle(), sql);
    const std::int64_t from = firstId_ + index * options_.answersPerChunk;
    sqlite3_bind_int64(query.get(), 1, from);
    sqlite3_bind_int64(query.get(), 2, from + options_.answersPerChunk);
    Chunk chunk;
    // Room for a full board per answer: no growing on the way.
    const auto room = static_cast<std::size_t>(options_.answersPerChunk) * kCellsPerAnswer;
    chunk.ids.reserve(room);
    chunk.cells.reserve(room);
    const SqlRow row(query.get());
    while (StepRow(query.get())) {
        chunk.ids.push_back(row.Int64(0));
        ReadCell(row, chunk.cells.emplace_back());
    }
    return chunk;
}

void CellStream::Read(std::size_t reader, std::unique_ptr<SQLite::Database> db) {
    // The first chunk is the caller's own, read while the threads start.
    const auto step = static_cast<std::int64_t>(readers_.size());
    for (auto index = static_cast<std::int64_t>(reader) + 1; index < chunkCount_; index += step) {
        Chunk chunk;
        try {
            chunk = ReadChunk(*db, index);
        } catch (...) {
            chunk.error = std::current_exception();
        }
        const bool failed = chunk.error != nullptr;
        std::unique_lock lock(mutex_);
        changed_.wait(lock,
                      [&] { return stopping_ || readers_[reader].ready.size() < kChunksAhead; });
        if (stopping_) {
            return;
        }
        readers_[reader].ready.push_back(std::move(chunk));
        lock.unlock();
        changed_.notify_all();
        if (failed) {
            return;  // the taker stops at the error
        }
    }
}

CellStream::Chunk CellStream::Take(std::int64_t index) {
    if (threads_.empty() || index == 0) {
        return ReadChunk(db_, index);
    }
    Reader& reader = readers_[static_cast<std::size_t>(index - 1) % readers_.size()];
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !reader.ready.empty(); });
    Chunk chunk = std::move(reader.ready.front());
    reader.ready.pop_front();
    lock.unlock();
    changed_.notify_all();
    if (chunk.error) {
        std::rethrow_exception(chunk.error);
    }
    return chunk;
}

void CellStream::ReadInto(std::int64_t id, std::vector<CellRecord>& cells) {
    cells.clear();
    if (id < firstId_) {
        return;
    }
    const std::int64_t index = (id - firstId_) / options_.answersPerChunk;
    if (index >= chunkCount_ || index < currentIndex_) {
        return;
    }
    while (currentIndex_ < index) {
        current_ = Take(currentIndex_ + 1);
        ++currentIndex_;
        next_ = 0;
    }
    const std::vector<std::int64_t>& ids = current_.ids;
    next_ = static_cast<std::size_t>(
        std::lower_bound(ids.begin() + static_cast<std::ptrdiff_t>(next_), ids.end(), id) -
        ids.begin());
    for (; next_ < ids.size() && ids[next_] == id; ++next_) {
        cells.push_back(current_.cells[next_]);
    }
}

}  // namespace velmora::history
