#include "chart/chart_hit.h"

namespace velmora::chart {
namespace {

constexpr int kSlotWidth = SlotLeft(kFirstChartWeek + 1) - SlotLeft(kFirstChartWeek);

bool InBoardZone(int x, int y, const BoardShape& board) {
    return x >= board.left() && x <= board.bitmapWidth && y >= kBoardTop && y <= kBoardBottom;
}

// The cell of column whose rows hold y, as CellAreaOf places it.
ChartHit CellOnScale(BoardColumn column, int y, const BoardShape& board) {
    for (int row = 0; row < market::RowsIn(column); ++row) {
        const CellArea area = CellAreaOf({column, row}, board);
        if (y >= area.top && y < area.bottom) {
            return BoardCell{column, row};
        }
    }
    return std::monostate{};
}

}  // namespace

ChartHit HitChart(int x, int y, const BoardShape& board) {
    if (InBoardZone(x, y, board)) {
        const int column = (x - board.left()) / board.columnWidth;
        if (column >= market::kBoardColumnCount) {
            return std::monostate{};
        }
        const BoardColumn boardColumn = market::kBoardColumns[static_cast<std::size_t>(column)];
        if (board.cellRows) {
            return CellOnScale(boardColumn, y, board);
        }
        const int row = (y - kBoardTop) / BoardRowHeight(boardColumn);
        if (row >= market::RowsIn(boardColumn)) {
            return std::monostate{};
        }
        return BoardCell{boardColumn, row};
    }
    if (x < SlotLeft(kFirstChartWeek) || x > SlotLeft(kLastChartWeek + 1)) {
        return BesideWeeks{};
    }
    const int week = kFirstChartWeek + (x - SlotLeft(kFirstChartWeek)) / kSlotWidth;
    if (week > kLastChartWeek) {
        return std::monostate{};
    }
    return ChartWeek{week};
}

}  // namespace velmora::chart
