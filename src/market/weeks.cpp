/*
 * Resets a series and guards its ranges: a bad week index or decimal count throws before anything
 * is stored.
 */
#include "market/weeks.h"

#include <string>

#include "platform/errors.h"

namespace velmora::market {

void Weeks::ThrowBadIndex(int week) {
    throw platform::IndexError("Week index out of range", {.text = std::to_string(week)});
}

void Weeks::ClearWeeks() {
    slots_.fill(Week{});
    priceDecimals_ = 0;
    withoutVolumes_ = false;
}

void Weeks::SetPriceDecimals(int decimals) {
    // 0 and 9 pass; -1 and 10 throw, and the earlier count stays.
    if (decimals < 0 || decimals > kMostPriceDecimals) {
        throw platform::RangeError("Price decimals out of range",
                                   {.text = std::to_string(decimals)});
    }
    priceDecimals_ = decimals;
}

}  // namespace velmora::market
