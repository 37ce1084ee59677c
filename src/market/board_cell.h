#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::market {

// The cells of the betting board beside week 150, named the same way by the
// chart, both modes' rules and the answer history. They live here, below all
// of those, because a cell is a band of the price a question asks about.

// The board's columns by what classic pays on them.
enum class BoardColumn { X8, X4, X2 };

inline constexpr int kBoardColumnCount = 3;  // the one count of columns
inline constexpr std::array<BoardColumn, kBoardColumnCount> kBoardColumns{
    BoardColumn::X8, BoardColumn::X4, BoardColumn::X2};
// Rows of each column: six x8 bands; an x4 row spans two of them, an x2 row three.
inline constexpr std::array<int, kBoardColumnCount> kBoardRowsInColumn{6, 3, 2};
inline constexpr int kMostBoardRows = 6;
inline constexpr int kBoardCellCount = 11;

constexpr std::size_t ColumnIndex(BoardColumn column) {
    return static_cast<std::size_t>(column);
}
constexpr int RowsIn(BoardColumn column) {
    return kBoardRowsInColumn[ColumnIndex(column)];
}
// x8 rows one row of column spans: 1, 2 or 3.
constexpr int X8RowsPerRow(BoardColumn column) {
    return kMostBoardRows / RowsIn(column);
}

struct BoardCell {
    BoardColumn column = BoardColumn::X8;
    int row = 0;  // 0 the highest band of its column
    bool operator==(const BoardCell&) const = default;
};

// The stakes on the classic board and which cells won: what the rules keep
// and the chart shows.
struct BoardState {
    // stakes[column][row]; rows a column does not use stay 0.
    std::array<std::array<std::int32_t, kMostBoardRows>, kBoardColumnCount> stakes{};
    // Row that won in each column, if any did.
    std::array<std::optional<int>, kBoardColumnCount> winningRows{};
    bool operator==(const BoardState&) const = default;
};

// Place of cell among all eleven, column by column (x8, x4, x2), top band
// first in each; and back.
constexpr int CellIndex(BoardCell cell) {
    int index = cell.row;
    for (std::size_t c = 0; c < ColumnIndex(cell.column); ++c) {
        index += kBoardRowsInColumn[c];
    }
    return index;
}
constexpr BoardCell CellAtIndex(int index) {
    for (const BoardColumn column : kBoardColumns) {
        if (index < RowsIn(column)) {
            return {column, index};
        }
        index -= RowsIn(column);
    }
    return {BoardColumn::X2, RowsIn(BoardColumn::X2) - 1};
}

// "x8", "x4", "x2", as files and the history store them; and back, nothing
// for an unknown name.
constexpr std::string_view ColumnName(BoardColumn column) {
    constexpr std::array<std::string_view, kBoardColumnCount> kNames{"x8", "x4", "x2"};
    return kNames[ColumnIndex(column)];
}
constexpr std::optional<BoardColumn> ParseColumn(std::string_view name) {
    for (const BoardColumn column : kBoardColumns) {
        if (ColumnName(column) == name) {
            return column;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::market
