/*
 * Writes a week's figures into a finished chart bitmap, over the band of the deviation panel, and
 * can draw that panel again afterwards. Both directions clear the same rows, from kReadoutTop to
 * kReadoutBottom, before drawing, so a new readout replaces the last one and nothing else on the
 * chart needs repainting. WeekReadout builds two lines of text and passes them on; the two public
 * line functions share one helper and differ in whether a week is marked.
 */
#include "chart/week_readout.h"

#include <optional>
#include <string>

#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/lower_panels.h"
#include "draw/canvas.h"
#include "market/price_format.h"

namespace velmora::chart {

using draw::Canvas;

bool WeekReadout(draw::Bitmap& chartBitmap, int week, const market::Weeks& weeks, int shownWeeks,
                 const ChartLabels& labels) {
    // Checked before weeks is indexed. The last test keeps the figures of hidden weeks from being
    // read out: with 140 weeks shown, week 145 is refused and the bitmap stays untouched.
    if (week < kFirstChartWeek || week > kLastChartWeek || week > shownWeeks) {
        return false;
    }
    const market::Week& w = weeks[week];
    const auto price = [&weeks](std::int32_t units) {
        return market::FormatPrice(units, weeks.priceDecimals());
    };
    std::string first = w.date;
    first.append(labels.open).append(price(w.open));
    first.append(labels.high).append(price(w.high));
    first.append(labels.low).append(price(w.low));
    // The second line has no date, so ten spaces indent it instead.
    std::string second(10, ' ');
    second.append(labels.close).append(price(w.close));
    second.append(labels.volume).append(FormatInt(w.volume));
    second.append(labels.change).append(price(w.change));
    DrawReadoutLines(chartBitmap, week, first, second);
    return true;
}

namespace {

// Clears the band, marks week when given, writes the lines.
void ReadoutLines(draw::Bitmap& chartBitmap, std::optional<int> week, const std::string& first,
                  const std::string& second) {
    // The mark hangs ten pixels below the band's top; the text starts right
    // of the axis and may cover it.
    constexpr int kMarkTop = kReadoutTop + 10;
    constexpr int kMarkBottom = kMarkTop + 10;
    constexpr int kTextLeft = kAxisX + 10;
    constexpr int kTextTop = kReadoutTop + 9;
    Canvas canvas(chartBitmap);
    canvas.brush.color = draw::palette::white;
    canvas.FillRect(0, kReadoutTop, chartBitmap.width(), kReadoutBottom);

    if (week) {
        canvas.pen.color = draw::palette::gray;
        canvas.DrawLine(VertexX(*week), kMarkTop, VertexX(*week), kMarkBottom);
    }

    SetChartFont(canvas, 9, draw::palette::blue);
    canvas.brush.color = draw::palette::white;
    canvas.DrawText(kTextLeft, kTextTop, first);
    // The line height is measured from a kana character in the font set just above, so the spacing
    // does not depend on what the first line contains. Measuring before SetChartFont would use the
    // wrong size.
    canvas.DrawText(kTextLeft, kTextTop + canvas.TextHeight(kHiraganaA), second);
}

}  // namespace

void DrawReadoutLines(draw::Bitmap& chartBitmap, int week, const std::string& first,
                      const std::string& second) {
    ReadoutLines(chartBitmap, week, first, second);
}

void DrawReadoutText(draw::Bitmap& chartBitmap, const std::string& first,
                     const std::string& second) {
    ReadoutLines(chartBitmap, std::nullopt, first, second);
}

void RedrawDeviationPanel(draw::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                          const IndicatorToggles& toggles) {
    // Its grid lines stop at 430, six pixels short of the panel's right line,
    // unlike the full chart drawing.
    constexpr int kRedrawnGridRight = 430;
    Canvas canvas(chartBitmap);
    canvas.brush.color = draw::palette::white;
    // Removes the readout's text and mark; without this the panel would be drawn over them.
    canvas.FillRect(0, kReadoutTop, chartBitmap.width(), kReadoutBottom);
    SetChartFont(canvas, 7, draw::palette::green);
    DrawDeviationFrame(canvas, kRedrawnGridRight);
    // Drawn after the frame, so the curves lie over the grid lines.
    DrawDeviationLines(canvas, weeks, shownWeeks, toggles);
}

}  // namespace velmora::chart
