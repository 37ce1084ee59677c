#pragma once

#include <span>
#include <string>
#include <vector>

#include "history/answer_record.h"

namespace velmora::history {

// How histories before schema version 4 kept the board's cells: packed into
// one column of the answer's row. Read to migrate such a file and while it is
// only read; written only by the migration of version 1 files.
// A byte 0xff first, then per cell, little-endian: column, row and won as one
// byte each, the stake as 4 bytes, then low, high, odds and chance (NaN for
// none) as 8-byte IEEE doubles. Cells stored without the leading byte lack the
// chance and read back without one.
std::string PackCells(std::span<const CellRecord> cells);
// Throws DataError when bytes is not a whole number of valid cells.
std::vector<CellRecord> UnpackCells(std::string_view bytes);
// The same into cells, whose room is reused: a long history read one answer
// at a time allocates nothing per answer.
void UnpackCellsInto(std::string_view bytes, std::vector<CellRecord>& cells);

}  // namespace velmora::history
