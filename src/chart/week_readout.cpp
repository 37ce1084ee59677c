#include "chart/week_readout.h"

#include <string>

#include "chart/board_picture.h"
#include "chart/chart_geometry.h"
#include "chart/chart_text.h"
#include "chart/line_series.h"
#include "chart/lower_panels.h"
#include "platform/canvas.h"

namespace velmora::chart {

using platform::Canvas;

ChartZone ZoneAt(int X, int Y, int bitmapWidth) {
    if (InBoardZone(X, Y, bitmapWidth)) {
        return ChartZone::Board;
    }
    return X >= 71 && X <= 437 ? ChartZone::WeekSlots : ChartZone::Beside;
}

bool WeekReadout(platform::Bitmap& chartBitmap, int X, const market::Weeks& weeks, int shownWeeks) {
    if (X < 71) {
        return false;
    }
    const int slot = (X - 71) / 6 + 1;
    const int week = slot + kFirstChartWeek - 1;
    if (slot < 1 || slot > 61 || week > shownWeeks) {
        return false;
    }
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(0, 251, chartBitmap.width(), 295);

    const int x0 = SlotLeft(week);
    canvas.pen.color = platform::clGray;
    canvas.MoveTo(x0 + 3, 261);
    canvas.LineTo(x0 + 3, 271);

    SetChartFont(canvas, 9, platform::clBlue);
    canvas.brush.color = platform::clWhite;
    const market::Week& w = weeks[week];
    std::string first = w.Date;
    first.append(kLabelOpen).append(FormatInt(w.Open));
    first.append(kLabelHigh).append(FormatInt(w.High));
    first.append(kLabelLow).append(FormatInt(w.Low));
    canvas.TextOut(80, 260, first);

    std::string second(10, ' ');
    second.append(kLabelClose).append(FormatInt(w.Close));
    second.append(kLabelVolume).append(FormatInt(w.Volume));
    second.append(kLabelChange).append(FormatInt(w.Change));
    canvas.TextOut(80, 260 + canvas.TextHeight(kHiraganaA), second);
    return true;
}

void RedrawDeviationPanel(platform::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                          const IndicatorToggles& toggles) {
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(0, 251, chartBitmap.width(), 295);

    canvas.pen.color = platform::clGreen;
    canvas.MoveTo(70, 260);
    canvas.LineTo(70, 290);
    canvas.MoveTo(436, 260);
    canvas.LineTo(436, 290);

    SetChartFont(canvas, 7, platform::clGreen);
    canvas.TextOut(4, 255, "+30%");
    canvas.TextOut(4, 270, "  0%");
    canvas.TextOut(4, 285, "-30%");
    // These stop at 430, six pixels short of the panel's right line, unlike
    // the full chart drawing.
    for (const int y : {260, 275, 290}) {
        canvas.MoveTo(65, y);
        canvas.LineTo(430, y);
    }

    const int last = shownWeeks < kLastChartWeek ? shownWeeks : kLastChartWeek;
    DrawAveragePair(canvas, toggles, last, [&weeks](std::int32_t market::Week::*field) {
        return [&weeks, field](int week) { return DeviationY(weeks, week, weeks[week].*field); };
    });
}

}  // namespace velmora::chart
