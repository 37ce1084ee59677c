// Any weekly file either loads or fails with one of our errors; a loaded
// series computes its indicators without undefined behaviour.
#include <cstdint>
#include <string_view>

#include "market/indicators.h"
#include "market/weekly_file.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    velmora::market::Weeks weeks;
    try {
        velmora::market::LoadWeeklyText(text, "W.dat", weeks);
    } catch (const velmora::platform::Error&) {
        // A partial load is still a series the game could hold.
    }
    velmora::market::ComputeIndicators(weeks);
    for (int i = 1; i <= velmora::market::kWeekCount; ++i) {
        (void)velmora::market::DeviationOffset(weeks, i, weeks[i].ShortAverage);
    }
    return 0;
}
