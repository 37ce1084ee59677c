// Any weekly file either loads or fails with one of our errors; what it left
// computes its indicators and draws without undefined behaviour.
#include <cstdint>
#include <string_view>

#include "chart/draw_chart.h"
#include "market/classic_bands.h"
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
    // Every box ticked, as hidden question and as answer.
    const auto all = velmora::market::IndicatorToggles::All();
    const auto scale = velmora::market::ClassicBandsFor(weeks);
    velmora::draw::Bitmap bitmap;
    for (const int shown : {140, 150}) {
        velmora::chart::DrawChart(bitmap, weeks, shown, all, {"F", "Z", "S"}, scale,
                                  velmora::market::BoardState{});
    }
    return 0;
}
