#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "history/answer_record.h"
#include "history/sql_row.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace velmora::history {

// The board's cells of every answer, a row each, in the order the board
// lists them: what a query of the history reads of a board.
inline constexpr std::string_view kCellTable = R"sql(
CREATE TABLE answer_cells (
    answer_id INTEGER NOT NULL REFERENCES answers (id),
    position INTEGER NOT NULL,
    -- Not IN ('x8', ...): SQLite builds a table for such a list on every insert.
    col TEXT NOT NULL CHECK (col = 'x8' OR col = 'x4' OR col = 'x2'),
    row INTEGER NOT NULL,
    low REAL NOT NULL,
    high REAL NOT NULL,
    odds REAL NOT NULL,
    chance REAL,
    stake INTEGER NOT NULL,
    won INTEGER NOT NULL,
    PRIMARY KEY (answer_id, position)
) WITHOUT ROWID;
)sql";

// The columns ReadCell reads, after the answer's id.
inline constexpr std::string_view kCellColumns =
    "answer_id, col, row, low, high, odds, chance, stake, won";

// An insert of one cell, bound by BindCell.
inline constexpr std::string_view kInsertCell =
    "INSERT INTO answer_cells (answer_id, position, col, row, low, high, odds, chance, stake, "
    "won) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void BindCell(SQLite::Statement& insert, std::int64_t answerId, int position,
              const CellRecord& cell);

// The cell of a row of kCellColumns. Throws DataError for a column the
// board has not.
void ReadCell(const SqlRow& row, CellRecord& cell);

// The cells of one answer, in board order.
void ReadCellsOfAnswer(SQLite::Database& db, std::int64_t answerId, std::vector<CellRecord>& cells);

// Moves the cells of every answer, packed in its row as older histories
// kept them (either kind), into rows, and drops the packed column.
void MoveCellsToRows(SQLite::Database& db);

}  // namespace velmora::history
