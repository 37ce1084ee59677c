#pragma once

#include <cstdint>
#include <optional>

#include "market/weeks.h"

namespace velmora::market {

// Derives every indicator of a freshly loaded series: Change, which the
// oscillators read, then each row of the indicator table (indicator_table.h)
// in its order.
void ComputeIndicators(Weeks& weeks);

// One function per indicator, named by its row. Each writes only its own field and reads the
// fields named beside it. Windows end at the week itself; 0 means no value.

// Change: close minus the last priced close before it. Weeks 2..150.
void ComputeWeeklyChange(Weeks& weeks);
// ShortAverage (13 weeks) and LongAverage (26 weeks) of priced closes.
void ComputeShortAverage(Weeks& weeks);
void ComputeLongAverage(Weeks& weeks);
// ConversionLine (5), BaseLine (2), LeadingSpan2 (10, shifted +5),
// LeadingSpan1 (shifted +5), LaggingSpan (close of week +5).
void ComputeIchimoku(Weeks& weeks);
// PsychoLine: share of rising weeks among the last 12. Needs Change.
void ComputePsychoLine(Weeks& weeks);
// VolumeRatio over 10 weeks: rising volume plus half the unchanged, against
// the total. Needs Change and Volume.
void ComputeVolumeRatio(Weeks& weeks);
// RSI over 10 weeks. Needs Change.
void ComputeRsi(Weeks& weeks);
// SK (slow %K over the last three priced weeks' 13-week ranges) and SD
// (3-week average of SK).
void ComputeStochastics(Weeks& weeks);

// Moving-average deviation of week i against average (its ShortAverage or
// LongAverage), in units of 2 % of the close: Round((average - close) * 50 / close).
// No value when the average or the close is 0 or less.
std::optional<std::int32_t> DeviationOffset(const Weeks& weeks, int i, std::int32_t average);

}  // namespace velmora::market
