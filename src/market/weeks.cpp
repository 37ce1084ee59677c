/*
 * Resets the week slots and raises the error for an index outside 1 to 150.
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
}

}  // namespace velmora::market
