#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "chart/board_picture.h"
#include "chart/draw_chart.h"
#include "market/board_cell.h"
#include "market/weeks.h"
#include "platform/bitmap.h"

namespace velmora::chart {

// One cell of a board that pays its own odds on a band of prices.
struct OddsCell {
    market::BoardCell cell;
    double low = 0;               // price, inclusive
    double high = 0;              // price, exclusive
    std::int64_t oddsTenths = 0;  // paid per coin staked, in tenths
    int stake = 0;
    bool won = false;
};

// A chart on a log price scale around a base close (the last shown one),
// with a board of odds beside it.
struct OddsChart {
    // What may be drawn: before the answer only the shown weeks.
    const market::Weeks& weeks;
    int lastWeek = 0;  // last week drawn
    double base = 0;   // the close the changes count from
    // Blind: prices as changes from base, no dates; else prices and dates.
    bool blind = true;
    const IndicatorToggles& toggles;
    std::span<const OddsCell> board;  // every cell, as market::CellIndex orders them
    std::string title;                // the title line, CP932
};

// Draws the chart into chartBitmap (made 510 x 360) in the classic chart's
// layout: the scale spans the drawn weeks and the whole board; the board
// beside it is wider than classic's, each cell drawn at the height of its band
// on the scale with its odds, stake and range where they fit, and the winning
// cells in yellow. Returns the board's shape as drawn, for the hit test and
// the cursor.
BoardShape DrawOddsChart(platform::Bitmap& chartBitmap, const OddsChart& chart);

// Writes what a cell stands for over the deviation panel's band: its column
// and range (changes from base) on the first line, its odds and stake on the
// second, for the cells too small to show them.
void OddsCellReadout(platform::Bitmap& chartBitmap, const OddsCell& cell, double base,
                     const ChartLabels& labels);

// Writes the figures of week over the deviation panel's band, as the classic
// readout does: blind, the week counts from the last shown one ("week -3")
// and prices are changes from base; else the date and the prices. False,
// drawing nothing, when the week is not drawn.
bool OddsWeekReadout(platform::Bitmap& chartBitmap, int week, const market::Weeks& weeks,
                     int lastWeek, double base, bool blind,
                     const ChartLabels& labels = ChartLabels::Japanese());

// "+12.5%", "0.0%", "-3.0%": the change from base to price.
std::string PercentChange(double price, double base);

// The odds as the board shows them, from tenths: "10.9".
std::string OddsText(std::int64_t oddsTenths);

}  // namespace velmora::chart
