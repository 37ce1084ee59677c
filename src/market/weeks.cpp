#include "market/weeks.h"

#include <string>

#include "platform/errors.h"

namespace velmora::market {

std::size_t Weeks::Slot(int week) {
    if (week < 1 || week > kWeekCount) {
        throw platform::ListIndexError("Week index out of range",
                                       {.text = std::to_string(week)});
    }
    return static_cast<std::size_t>(week - 1);
}

void Weeks::ClearWeeks() { slots_.fill(TKabuSyu{}); }

}  // namespace velmora::market
