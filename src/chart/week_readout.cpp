#include "chart/week_readout.h"

#include <string>

#include "chart/board_picture.h"
#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/lower_panels.h"
#include "platform/canvas.h"

namespace velmora::chart {

using platform::Canvas;

ChartZone ZoneAt(int X, int Y, int bitmapWidth) {
    if (InBoardZone(X, Y, bitmapWidth)) {
        return ChartZone::Board;
    }
    return X >= SlotLeft(kFirstChartWeek) && X <= SlotLeft(kLastChartWeek + 1)
               ? ChartZone::WeekSlots
               : ChartZone::Beside;
}

bool WeekReadout(platform::Bitmap& chartBitmap, int X, const market::Weeks& weeks, int shownWeeks,
                 const ChartLabels& labels) {
    if (X < SlotLeft(kFirstChartWeek)) {
        return false;
    }
    const int slot = (X - SlotLeft(kFirstChartWeek)) / 6 + 1;
    const int week = slot + kFirstChartWeek - 1;
    if (slot < 1 || slot > 61 || week > shownWeeks) {
        return false;
    }
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(0, kReadoutTop, chartBitmap.width(), kReadoutBottom);

    canvas.pen.color = platform::clGray;
    canvas.MoveTo(VertexX(week), 261);
    canvas.LineTo(VertexX(week), 271);

    SetChartFont(canvas, 9, platform::clBlue);
    canvas.brush.color = platform::clWhite;
    const market::Week& w = weeks[week];
    std::string first = w.Date;
    first.append(labels.open).append(FormatInt(w.Open));
    first.append(labels.high).append(FormatInt(w.High));
    first.append(labels.low).append(FormatInt(w.Low));
    canvas.TextOut(80, 260, first);

    std::string second(10, ' ');
    second.append(labels.close).append(FormatInt(w.Close));
    second.append(labels.volume).append(FormatInt(w.Volume));
    second.append(labels.change).append(FormatInt(w.Change));
    canvas.TextOut(80, 260 + canvas.TextHeight(kHiraganaA), second);
    return true;
}

void RedrawDeviationPanel(platform::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                          const IndicatorToggles& toggles) {
    // Its grid lines stop at 430, six pixels short of the panel's right line,
    // unlike the full chart drawing.
    constexpr int kRedrawnGridRight = 430;
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(0, kReadoutTop, chartBitmap.width(), kReadoutBottom);
    SetChartFont(canvas, 7, platform::clGreen);
    DrawDeviationFrame(canvas, kRedrawnGridRight);
    DrawDeviationLines(canvas, weeks, shownWeeks, toggles);
}

}  // namespace velmora::chart
