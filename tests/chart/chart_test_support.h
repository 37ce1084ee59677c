#pragma once

#include <cstdint>
#include <string>

#include "chart/draw_chart.h"
#include "draw/bitmap.h"
#include "market/weeks.h"

namespace velmora::chart::testing {

// Pixels of color in the rectangle x1 <= x < x2, y1 <= y < y2.
inline int CountColor(const draw::Bitmap& bitmap, draw::Color color, int x1, int y1, int x2,
                      int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            n += bitmap.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

// Pixels in the rectangle that are not white.
inline int CountInk(const draw::Bitmap& bitmap, int x1, int y1, int x2, int y2) {
    return (x2 - x1) * (y2 - y1) - CountColor(bitmap, draw::palette::white, x1, y1, x2, y2);
}

// Weeks 90 to 150 all traded at the same prices, with a date each; weeks
// before 90 empty. Lowest 500 and highest 800 give the base price 600 and
// the band width 100: y = 110 - (price - 600) * 30 / 100.
inline market::Weeks FlatWeeks(std::int32_t open = 650, std::int32_t high = 800,
                               std::int32_t low = 500, std::int32_t close = 650,
                               std::int32_t volume = 1000) {
    market::Weeks weeks;
    for (int i = 90; i <= 150; ++i) {
        market::Week& w = weeks[i];
        w.date = "2008/" + std::to_string(i);
        w.open = open;
        w.high = high;
        w.low = low;
        w.close = close;
        w.volume = volume;
    }
    return weeks;
}

inline IndicatorToggles NoToggles() {
    return IndicatorToggles::None();
}

// Draws a chart on its classic scale with an empty board and returns the
// bitmap.
inline draw::Bitmap Draw(const market::Weeks& weeks, int shown, const IndicatorToggles& toggles) {
    draw::Bitmap bitmap;
    DrawChart(bitmap, weeks, shown, toggles, {}, market::ClassicBandsFor(weeks), BoardState{});
    return bitmap;
}

}  // namespace velmora::chart::testing
