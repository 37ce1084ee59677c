#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "chart/chart_geometry.h"
#include "draw/bitmap.h"
#include "market/board_cell.h"

namespace velmora::chart {

// The betting board beside the price panel: in the right 60 pixels of the
// bitmap, three columns 20 pixels wide (x8, x4, x2) from y 20 to 200, with
// rows 30, 60 and 90 pixels high, so that every row boundary lies on a grid
// line of the price panel.
using market::BoardCell;
using market::BoardColumn;
using market::BoardState;
inline constexpr int kBoardColumnWidth = 20;
inline constexpr int kBoardWidth = kBoardColumnWidth * market::kBoardColumnCount;
inline constexpr int kBoardTop = kPricePanel.top;
inline constexpr int kBoardBottom = kPricePanel.bottom();

// Height of a row of column: an x8 row is one grid spacing of the price panel.
constexpr int BoardRowHeight(BoardColumn column) {
    return kPricePanel.spacing * market::X8RowsPerRow(column);
}

// Where the board stands on a bitmap: columns columnWidth wide whose last
// ends at the bitmap's right edge, its rows on the price panel's grid.
struct BoardShape {
    int bitmapWidth = kChartWidth;
    int columnWidth = kBoardColumnWidth;

    constexpr int left() const { return bitmapWidth - columnWidth * market::kBoardColumnCount; }
    constexpr int ColumnLeft(BoardColumn column) const {
        return left() + columnWidth * static_cast<int>(market::ColumnIndex(column));
    }
};

// A cell's place in the chart bitmap: left and top on its grid lines, right
// and bottom on the next ones (outside the cell).
struct CellArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CellArea&) const = default;
};

CellArea CellAreaOf(BoardCell cell, const BoardShape& shape);

// Draws the board into the right 60 pixels of the bitmap's top 200 rows:
// headings, grid, stakes, winning cells in yellow.
void DrawBetBoard(draw::Bitmap& bitmap, const BoardState& board);

}  // namespace velmora::chart
