/*
 * Replaces the chart bitmap's picture with a white page bearing one line of blue text; the two
 * banners share a helper and differ in text and left edge.
 */
#include "chart/banners.h"

#include <string_view>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "draw/canvas.h"

namespace velmora::chart {

namespace {

void ShowBanner(draw::Bitmap& bitmap, int x, std::string_view text, int screenWidth,
                int screenHeight) {
    bitmap.SetSize(kChartWidth, kChartHeight);
    draw::Canvas canvas(bitmap);
    canvas.brush.color = draw::palette::white;
    // The screen is larger than the bitmap, so the whole bitmap turns white.
    canvas.FillRect(0, 0, screenWidth, screenHeight);
    SetChartFont(canvas, 16, draw::palette::blue);
    // Integer division: a screen 443 high puts the text at y 147. From 1080 up it would start at
    // 360, below the page.
    canvas.DrawText(x, screenHeight / 3, text);
}

}  // namespace

void ShowDrawingBanner(draw::Bitmap& chartBitmap, int screenWidth, int screenHeight) {
    ShowBanner(chartBitmap, 40, "Now Chart Drawing...", screenWidth, screenHeight);
}

void ShowGameOverBanner(draw::Bitmap& chartBitmap, int screenWidth, int screenHeight) {
    ShowBanner(chartBitmap, 140, kGameOverText, screenWidth, screenHeight);
}

}  // namespace velmora::chart
