#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "chart/chart_geometry.h"
#include "platform/bitmap.h"

namespace velmora::chart {

// The betting board beside the price panel: in the right 60 pixels of the
// bitmap, three columns 20 pixels wide (x8, x4, x2) from y 20 to 200, with
// rows 30, 60 and 90 pixels high, so that every row boundary lies on a grid
// line of the price panel.
inline constexpr int kBoardColumns = 3;
inline constexpr int kBoardRows = 6;
inline constexpr int kBoardWidth = 60;
inline constexpr int kBoardColumnWidth = 20;
inline constexpr int kBoardTop = kPricePanel.top;
inline constexpr int kBoardBottom = kPricePanel.bottom();
// Rows each column uses: x8 0..5, x4 0..2, x2 0..1.
inline constexpr std::array<int, kBoardColumns> kBoardRowsInColumn{6, 3, 2};
inline constexpr std::array<int, kBoardColumns> kBoardRowHeight{30, 60, 90};

// The buttons of a press on the chart; other buttons are never passed on.
enum class MouseButton { Left, Right, Middle };

struct BoardCell {
    int column = 0;  // 0 x8, 1 x4, 2 x2
    int row = 0;     // 0 the highest band
    bool operator==(const BoardCell&) const = default;
};

// True when (x, y) lies on the board of a bitmap bitmapWidth wide: x from
// bitmapWidth - 60 to bitmapWidth, y from 20 to 200, all inclusive.
bool InBoardZone(int x, int y, int bitmapWidth);

// The cell under (x, y) on a bitmap bitmapWidth wide; nothing where the point
// selects none (the zone's right and bottom edges, below a short column).
std::optional<BoardCell> BoardCellAt(int x, int y, int bitmapWidth);

// What the board shows: the stakes and the winning cells.
struct BoardPicture {
    // stakes[column][row]; rows a column does not use stay 0.
    std::array<std::array<std::int32_t, kBoardRows>, kBoardColumns> stakes{};
    // Row that won in each column, -1 for none.
    std::array<int, kBoardColumns> winningRows{-1, -1, -1};
    bool operator==(const BoardPicture&) const = default;
};

// Draws the board into the right 60 pixels of the bitmap's top 200 rows:
// headings, grid, stakes, winning cells in yellow.
void DrawBetBoard(platform::Bitmap& bitmap, const BoardPicture& board);

}  // namespace velmora::chart
