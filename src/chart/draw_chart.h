#pragma once

#include <optional>
#include <string>

#include "chart/board_picture.h"
#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/price_scale.h"
#include "draw/bitmap.h"
#include "market/indicator_table.h"
#include "market/weeks.h"

namespace velmora::chart {

using market::IndicatorToggles;

// The texts of the current stock that the title shows, CP932 bytes as they
// stand in the master list, and the words the chart writes in the player's
// language (Japanese unless set).
struct StockTitle {
    std::string code;
    std::string name;
    std::string sector;
    ChartLabels labels = ChartLabels::Japanese();
};

// How far DrawChart got, which tells the game screen what to publish.
enum class ChartDrawn {
    // shownWeeks outside 1..150: the bitmap is untouched.
    Nothing,
    // No scale (no traded week among 90 to 150), or the latest traded week
    // has no date: a white page with the title. Show it, but leave the coin
    // counter as it is.
    TitleOnly,
    // The whole chart and the board. Show it and set the coin counter.
    Complete,
};

// Renders the chart of weeks 90 to shownWeeks into chartBitmap (made
// 510 x 360) on scale, with board drawn beside the price panel. The same code
// serves the game screen and the companion tool.
ChartDrawn DrawChart(draw::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                     const IndicatorToggles& toggles, const StockTitle& title,
                     const std::optional<ClassicBands>& scale, const BoardState& board);

}  // namespace velmora::chart
