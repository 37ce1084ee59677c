#pragma once

#include "market/question_window.h"

namespace velmora::importer {

// What a question does with a stock's weeks: the chart spans weeks 90 to 150,
// the last 10 stay hidden until the answer.
inline constexpr int kChartFirstWeek = market::kFirstChartWeek;
inline constexpr int kHiddenWeeks = market::kHiddenWeeks;

// A question needs the hidden weeks and at least one shown week before them;
// with fewer lines the chart the player bets on would be empty.
inline constexpr int kWeeksAQuestionNeeds = kHiddenWeeks + 1;

// The newest lines of a weekly file that land in the chart window.
inline constexpr int kChartWeekCount = market::kWeekCount - kChartFirstWeek + 1;

}  // namespace velmora::importer
