#include "history/cell_table.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

#include "history/cell_blob.h"
#include "platform/errors.h"

namespace velmora::history {

void BindCell(SQLite::Statement& insert, std::int64_t answerId, int position,
              const CellRecord& cell) {
    insert.bind(1, answerId);
    insert.bind(2, position);
    insert.bind(3, std::string(ColumnName(cell.column)));
    insert.bind(4, cell.row);
    insert.bind(5, cell.low);
    insert.bind(6, cell.high);
    insert.bind(7, cell.odds);
    if (cell.chance) {
        insert.bind(8, *cell.chance);
    } else {
        insert.bind(8);
    }
    insert.bind(9, cell.stake);
    insert.bind(10, cell.won ? 1 : 0);
}

void ReadCell(sqlite3_stmt* row, CellRecord& cell) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const auto column = text == nullptr
                            ? std::nullopt
                            : ParseColumn(std::string_view(
                                  text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))));
    if (!column) {
        throw platform::DataError("A stored cell names no column of the board");
    }
    cell.column = *column;
    cell.row = sqlite3_column_int(row, 2);
    cell.low = sqlite3_column_double(row, 3);
    cell.high = sqlite3_column_double(row, 4);
    cell.odds = sqlite3_column_double(row, 5);
    cell.chance = sqlite3_column_type(row, 6) == SQLITE_NULL
                      ? std::nullopt
                      : std::optional<double>(sqlite3_column_double(row, 6));
    cell.stake = sqlite3_column_int(row, 7);
    cell.won = sqlite3_column_int(row, 8) != 0;
}

PreparedQuery Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    PreparedQuery query(raw);
    if (prepared != SQLITE_OK) {
        throw SQLite::Exception(db, prepared);
    }
    return query;
}

void ReadCellsOfAnswer(SQLite::Database& db, std::int64_t answerId,
                       std::vector<CellRecord>& cells) {
    const PreparedQuery query =
        Prepare(db.getHandle(), "SELECT " + std::string(kCellColumns) +
                                    " FROM answer_cells WHERE answer_id = ? ORDER BY position");
    sqlite3_bind_int64(query.get(), 1, answerId);
    cells.clear();
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW) {
        ReadCell(query.get(), cells.emplace_back());
    }
    if (stepped != SQLITE_DONE) {
        throw SQLite::Exception(db.getHandle(), stepped);
    }
}

void MoveCellsToRows(SQLite::Database& db) {
    db.exec(std::string(kCellTable));
    // A million answers make eleven million rows: room for the table's
    // pages in memory, and binds through the C interface, keep that to
    // seconds.
    db.exec("PRAGMA cache_size = -65536");
    const PreparedQuery rows = Prepare(db.getHandle(), "SELECT id, cells FROM answers ORDER BY id");
    const PreparedQuery insert = Prepare(db.getHandle(), std::string(kInsertCell));
    sqlite3_stmt* in = insert.get();
    std::vector<CellRecord> cells;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::int64_t id = sqlite3_column_int64(rows.get(), 0);
        UnpackCellsInto({static_cast<const char*>(sqlite3_column_blob(rows.get(), 1)),
                         static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 1))},
                        cells);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellRecord& cell = cells[i];
            const std::string_view column = ColumnName(cell.column);
            sqlite3_bind_int64(in, 1, id);
            sqlite3_bind_int(in, 2, static_cast<int>(i));
            sqlite3_bind_text(in, 3, column.data(), static_cast<int>(column.size()), SQLITE_STATIC);
            sqlite3_bind_int(in, 4, cell.row);
            sqlite3_bind_double(in, 5, cell.low);
            sqlite3_bind_double(in, 6, cell.high);
            sqlite3_bind_double(in, 7, cell.odds);
            if (cell.chance) {
                sqlite3_bind_double(in, 8, *cell.chance);
            } else {
                sqlite3_bind_null(in, 8);
            }
            sqlite3_bind_int(in, 9, cell.stake);
            sqlite3_bind_int(in, 10, cell.won ? 1 : 0);
            const int inserted = sqlite3_step(in);
            sqlite3_reset(in);
            if (inserted != SQLITE_DONE) {
                throw SQLite::Exception(db.getHandle(), inserted);
            }
        }
    }
    if (stepped != SQLITE_DONE) {
        throw SQLite::Exception(db.getHandle(), stepped);
    }
    db.exec("ALTER TABLE answers DROP COLUMN cells");
    db.exec("PRAGMA cache_size = -2000");
}

}  // namespace velmora::history
