#pragma once

#include "market/weeks.h"

namespace velmora::market {

// What a question shows of a stock's weeks, in both modes: the chart window
// spans slots 90 to 150; slots up to 140 are shown, the last ten hidden until
// the answer, whose close settles the board.
inline constexpr int kFirstChartWeek = 90;
inline constexpr int kLastShownWeek = 140;
inline constexpr int kAnswerWeek = kWeekCount;
inline constexpr int kHiddenWeeks = kAnswerWeek - kLastShownWeek;

// The recent trend the statistics group answers by: ln(close of week 140 /
// close 13 weeks before it), 0 when either close is missing.
inline constexpr int kTrendWeeks = 13;
double Trend13(const Weeks& weeks);

}  // namespace velmora::market
