#pragma once

#include <array>
#include <variant>

#include "chart/board_picture.h"

namespace velmora::chart {

// The buttons of a press on the chart; other buttons are never passed on.
enum class MouseButton { Left, Right, Middle };

// A week slot of the chart window, 90 to 150, whatever is drawn there.
struct ChartWeek {
    int week = 0;
    bool operator==(const ChartWeek&) const = default;
};
// Left of the week slots, or between them and the board: the readout goes.
struct BesideWeeks {
    bool operator==(const BesideWeeks&) const = default;
};

// What a point of the chart bitmap selects: nothing (the board's right and
// bottom edges, below a short column, right of week 150's slot), a board
// cell, a week, or the space beside the weeks.
using ChartHit = std::variant<std::monostate, BoardCell, ChartWeek, BesideWeeks>;

// The one hit test of the chart: the board's zone runs from its left edge to
// the bitmap's right edge and from y 20 to 200, all inclusive, its cells on
// the grid's rows; the week slots
// from x 71 to 437.
ChartHit HitChart(int x, int y, const BoardShape& board);

}  // namespace velmora::chart

namespace velmora::chart {

// A rectangle of the painted chart in logical pixels; right and bottom lie
// outside it.
struct PaintedRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool Holds(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

// Where the trainer's painted chart put what a press can select.
struct PaintedChartLayout {
    bool hasChart = false;
    std::array<PaintedRect, market::kBoardCellCount> cells{};  // as market::CellIndex orders them
    double firstSlotLeft = 0;                                  // left edge of week 90's slot
    double slotWidth = 0;
    double chartTop = 0;  // the panels' top and bottom
    double chartBottom = 0;
};

// The painted chart's hit test: a cell where one is drawn, else the week of
// the slot under x within the panels, else the space beside the weeks.
ChartHit HitPaintedChart(double x, double y, const PaintedChartLayout& layout);

}  // namespace velmora::chart
