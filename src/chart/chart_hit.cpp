/*
 * Translates a point into what it selects, once for the bitmap chart in whole pixels and once for
 * the painted chart from its recorded layout. Both try the board first, then the week slots.
 */
#include "chart/chart_hit.h"

namespace velmora::chart {
namespace {

constexpr int kSlotWidth = SlotLeft(kFirstChartWeek + 1) - SlotLeft(kFirstChartWeek);

bool InBoardZone(int x, int y, const BoardShape& board) {
    return x >= board.left() && x <= board.bitmapWidth && y >= kBoardTop && y <= kBoardBottom;
}

}  // namespace

ChartHit HitChart(int x, int y, const BoardShape& board) {
    if (InBoardZone(x, y, board)) {
        // At 20-pixel columns, (475, 130) gives column 25 / 20 = 1 and row 110 / 60 = 1. The
        // inclusive right edge yields column 3, which the check below rejects.
        const int column = (x - board.left()) / board.columnWidth;
        if (column >= market::kBoardColumnCount) {
            return std::monostate{};
        }
        const BoardColumn boardColumn = market::kBoardColumns[static_cast<std::size_t>(column)];
        const int row = (y - kBoardTop) / BoardRowHeight(boardColumn);
        if (row >= market::RowsIn(boardColumn)) {
            return std::monostate{};
        }
        return BoardCell{boardColumn, row};
    }
    if (x < SlotLeft(kFirstChartWeek) || x > SlotLeft(kLastChartWeek + 1)) {
        return BesideWeeks{};
    }
    // x 437 passes the inclusive bound above but gives 90 + 366 / 6 = 151, so it selects nothing.
    const int week = kFirstChartWeek + (x - SlotLeft(kFirstChartWeek)) / kSlotWidth;
    if (week > kLastChartWeek) {
        return std::monostate{};
    }
    return ChartWeek{week};
}

}  // namespace velmora::chart

namespace velmora::chart {

ChartHit HitPaintedChart(double x, double y, const PaintedChartLayout& layout) {
    if (!layout.hasChart) {
        return std::monostate{};
    }
    for (int i = 0; i < market::kBoardCellCount; ++i) {
        if (layout.cells[static_cast<std::size_t>(i)].Holds(x, y)) {
            return market::CellAtIndex(i);
        }
    }
    if (y < layout.chartTop || y >= layout.chartBottom || layout.slotWidth <= 0) {
        return std::monostate{};
    }
    const double slot = (x - layout.firstSlotLeft) / layout.slotWidth;
    // Tested before the cast, which truncates towards zero and would turn -0.5 into week 90.
    if (slot < 0 || slot >= kLastChartWeek - kFirstChartWeek + 1) {
        return BesideWeeks{};
    }
    return ChartWeek{kFirstChartWeek + static_cast<int>(slot)};
}

}  // namespace velmora::chart
