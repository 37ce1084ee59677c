#include "chart/draw_chart.h"

#include "chart/chart_geometry.h"
#include "chart/chart_input.h"
#include "chart/chart_text.h"
#include "chart/ichimoku_overlay.h"
#include "chart/lower_panels.h"
#include "chart/price_panel.h"
#include "draw/canvas.h"

namespace velmora::chart {

namespace {

// The latest week of the window with a volume, 0 for none.
int LatestTradedWeek(const market::Weeks& weeks) {
    for (int week = kLastChartWeek; week >= kFirstChartWeek; --week) {
        if (weeks.Traded(week)) {
            return week;
        }
    }
    return 0;
}

}  // namespace

ChartDrawn DrawChart(draw::Bitmap& chartBitmap, const market::Weeks& weeks, int shownWeeks,
                     const IndicatorToggles& toggles, const StockTitle& title,
                     const std::optional<ClassicBands>& scale, const BoardState& board) {
    // Before any question is loaded shownWeeks is 0; a check box toggled then
    // must not draw a week that does not exist.
    if (shownWeeks < 1 || shownWeeks > kLastChartWeek) {
        return ChartDrawn::Nothing;
    }
    chartBitmap.SetSize(kChartWidth, kChartHeight);
    draw::Canvas canvas(chartBitmap);
    canvas.brush.color = draw::palette::white;
    canvas.FillRect(0, 0, kChartWidth, kChartHeight);
    SetChartFont(canvas, 7, draw::palette::black);

    const LabelWeeks labels = FindLabelWeeks(weeks, shownWeeks);
    DrawTitle(canvas, weeks, shownWeeks, title);

    const int traded = LatestTradedWeek(weeks);
    if (traded == 0 || weeks[traded].date.empty() || !scale) {
        return ChartDrawn::TitleOnly;
    }

    const ChartInput in{weeks, shownWeeks, toggles, *scale};
    // The overlay goes first so that frames and grid lines cross over it.
    if (toggles[market::kIchimoku]) {
        DrawIchimokuOverlay(canvas, in);
    }
    DrawPricePanelFrame(canvas, in.scale, in.weeks.priceDecimals());
    DrawLowerPanelFrames(canvas);
    DrawMovingAverages(canvas, in);
    if (toggles[market::kCandles]) {
        DrawCandles(canvas, in);
        DrawPriceLabels(canvas, in, labels);
    }
    DrawVolumeBars(canvas, in);
    DrawDeviationLines(canvas, weeks, shownWeeks, toggles);
    DrawOscillatorLines(canvas, in);
    // Nothing drawn before may cover the title.
    canvas.brush.color = draw::palette::white;
    DrawTitle(canvas, weeks, shownWeeks, title);
    DrawBetBoard(chartBitmap, board);
    return ChartDrawn::Complete;
}

}  // namespace velmora::chart
