/*
 * Fills one series in place, so later steps can read earlier results.
 */
#include "market/indicators.h"

#include "market/indicator_table.h"

namespace velmora::market {

void ComputeIndicators(Weeks& weeks) {
    ComputeWeeklyChange(weeks);
    for (const IndicatorRow& row : kIndicators) {
        // A row may carry no function; calling null is undefined.
        if (row.compute != nullptr) {
            row.compute(weeks);
        }
    }
}

}  // namespace velmora::market
