/*
 * Fills a series' indicators in place, the weekly change first because psycho line, volume ratio
 * and RSI read it.
 */
#include "market/indicators.h"

namespace velmora::market {

void ComputeIndicators(Weeks& weeks) {
    ComputeWeeklyChange(weeks);
    ComputeMovingAverages(weeks);
    ComputeIchimoku(weeks);
    ComputePsychoLine(weeks);
    ComputeVolumeRatio(weeks);
    ComputeRsi(weeks);
    ComputeStochastics(weeks);
}

}  // namespace velmora::market
