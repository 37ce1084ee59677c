#pragma once

#include <string>

#include "chart/betting_board.h"
#include "chart/chart_geometry.h"
#include "market/weeks.h"
#include "platform/bitmap.h"

namespace velmora::chart {

// The eight indicator check boxes, named after them; the defaults are the
// state a game starts in.
struct IndicatorToggles {
    bool icbCan = true;       // candles and the high, low and last-close labels
    bool icbIdo5 = true;      // short moving average and its deviation line
    bool icbIdo25 = true;     // long moving average and its deviation line
    bool icbHitomoku = true;  // Ichimoku overlay
    bool icbSai = false;      // psychological line
    bool icbVR = false;       // volume ratio
    bool icbRSI = false;      // RSI
    bool icbSK = false;       // SK and SD
};

// The texts of the current stock that the title shows, CP932 bytes as they
// stand in the master list.
struct StockTitle {
    std::string StockField1;
    std::string StockField2;
    std::string StockField5;
};

// How far DrawChart got, which tells the game screen what to publish.
enum class ChartDrawn {
    // ShownWeeks outside 1..150: the bitmap and the board are untouched.
    Nothing,
    // No traded week among 90 to 150, or the latest one has no date: a white
    // page with the title. Show it, but leave the coin counter as it is.
    TitleOnly,
    // The whole chart and the board. Show it and set the coin counter.
    Complete,
};

// Renders the chart of weeks 90 to ShownWeeks into ChartBitmap (made
// 510 x 360), running the band setup on board first and drawing the board
// last. The same code serves the game screen and the companion tool.
ChartDrawn DrawChart(platform::Bitmap& ChartBitmap, const market::Weeks& weeks, int ShownWeeks,
                     const IndicatorToggles& toggles, const StockTitle& title, BettingBoard& board);

}  // namespace velmora::chart
