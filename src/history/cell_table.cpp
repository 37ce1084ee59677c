/*
 * Carries board cells between CellRecord and the rows of answer_cells. BindCell and ReadCell are
 * the two directions for a single cell, tied by number to the column lists in kInsertCell and
 * kCellColumns; ReadCellsOfAnswer runs a query and hands its rows to ReadCell. MoveCellsToRows
 * fills the table from the packed cells in answers.
 */
#include "history/cell_table.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

#include "history/cell_blob.h"
#include "platform/errors.h"

namespace velmora::history {

// Only binds: stepping the statement, and resetting it before the next cell, are the caller's
// part.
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

// Index 0 is the answer's id, left to the caller, so the cell starts at 1. A column name that does
// not parse throws before cell is changed.
void ReadCell(const SqlRow& row, CellRecord& cell) {
    const auto column = ParseColumn(row.Text(1));
    if (!column) {
        throw platform::DataError("A stored cell names no column of the board");
    }
    cell.column = *column;
    cell.row = row.Int(2);
    cell.low = row.Double(3);
    cell.high = row.Double(4);
    cell.odds = row.Double(5);
    cell.chance = row.IsNull(6) ? std::nullopt : std::optional<double>(row.Double(6));
    cell.stake = row.Int(7);
    cell.won = row.Int(8) != 0;
}

void ReadCellsOfAnswer(SQLite::Database& db, std::int64_t answerId,
                       std::vector<CellRecord>& cells) {
    const PreparedQuery query =
        Prepare(db.getHandle(), "SELECT " + std::string(kCellColumns) +
                                    " FROM answer_cells WHERE answer_id = ? ORDER BY position");
    sqlite3_bind_int64(query.get(), 1, answerId);
    cells.clear();
    while (StepRow(query.get())) {
        ReadCell(SqlRow(query.get()), cells.emplace_back());
    }
}

void MoveCellsToRows(SQLite::Database& db) {
    db.exec(std::string(kCellTable));
    // A million answers make eleven million rows: room for the table's
    // pages in memory, and binds through the C interface, keep that to
    // seconds.
    db.exec("PRAGMA cache_size = -65536");
    // Answers by id and cells by position follow the new table's primary key, so each row goes in
    // after the last one.
    const PreparedQuery rows = Prepare(db.getHandle(), "SELECT id, cells FROM answers ORDER BY id");
    const PreparedQuery insert = Prepare(db.getHandle(), std::string(kInsertCell));
    sqlite3_stmt* in = insert.get();
    std::vector<CellRecord> cells;
    while (StepRow(rows.get())) {
        const SqlRow row(rows.get());
        const std::int64_t id = row.Int64(0);
        UnpackCellsInto(row.Blob(1), cells);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellRecord& cell = cells[i];
            const std::string_view column = ColumnName(cell.column);
            sqlite3_bind_int64(in, 1, id);
            sqlite3_bind_int(in, 2, static_cast<int>(i));
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text has to
            // last until the step below.
            sqlite3_bind_text(in, 3, column.data(), static_cast<int>(column.size()), SQLITE_STATIC);
            sqlite3_bind_int(in, 4, cell.row);
            sqlite3_bind_double(in, 5, cell.low);
            sqlite3_bind_double(in, 6, cell.high);
            sqlite3_bind_double(in, 7, cell.odds);
            if (cell.chance) {
                sqlite3_bind_double(in, 8, *cell.chance);
            } else {
                // Bindings outlive a reset: without this the previous cell's chance would be
                // stored again.
                sqlite3_bind_null(in, 8);
            }
            sqlite3_bind_int(in, 9, cell.stake);
            sqlite3_bind_int(in, 10, cell.won ? 1 : 0);
            const int inserted = sqlite3_step(in);
            // Reset before the result is looked at: SQLite refuses new binds on a statement that
            // was stepped and not reset.
            sqlite3_reset(in);
            if (inserted != SQLITE_DONE) {
                throw SQLite::Exception(db.getHandle(), inserted);
            }
        }
    }
    // Comes after the loop because the cells are read from this column until then.
    db.exec("ALTER TABLE answers DROP COLUMN cells");
    db.exec("PRAGMA cache_size = -2000");
}

}  // namespace velmora::history
