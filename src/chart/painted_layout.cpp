/*
 * Divides the chart's area into rectangles and fits the log scales that turn prices into y. LayOut
 * stacks title, readout and column heads from the top, fixes the board at the right and shares the
 * remaining height between the price panel and the panels below it. FitScales works on a finished
 * panel rectangle, so it has to follow LayOut. The slot functions compute from plotLeft and
 * plotRight on each call, so after NarrowPlot they give the narrower slots without further work.
 */
#include "chart/painted_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "market/indicator_table.h"

namespace velmora::chart::painted {

Panels LayOut(QSizeF size, const TrainerScene& scene, const Fonts& f, double axisWidth,
              const std::array<double, market::kBoardColumnCount>& columns, double cellHeight) {
    Panels p;
    const double pad = std::round(f.textMetrics.height() * 0.6);
    double y = pad;
    p.title = QRectF(pad, y, size.width() - 2 * pad, f.titleMetrics.height());
    y += p.title.height() + 2;
    p.readout = QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height());
    y += p.readout.height() + pad / 2;
    // Only the height is known here; left and right are set once the board's columns have been
    // summed.
    p.heads = QRectF(0, y, 0, f.smallMetrics.height() + 4);
    y += p.heads.height();

    double boardWidth = 0;
    for (const double w : columns) {
        boardWidth += w;
    }
    const double boardLeft = size.width() - pad - boardWidth;
    p.columnEdges[0] = boardLeft;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        p.columnEdges[c + 1] = p.columnEdges[c] + columns[c];
    }
    p.heads.setLeft(boardLeft);
    p.heads.setRight(boardLeft + boardWidth);
    p.plotLeft = pad + axisWidth;
    p.plotRight = boardLeft - pad;

    const double bottom = size.height() - pad - f.smallMetrics.height() - 2;
    p.axis = QRectF(p.plotLeft, bottom + 2, p.plotRight - p.plotLeft, f.smallMetrics.height());
    // The lower panels only for what is ticked; the price panel takes the rest.
    const bool deviation =
        scene.toggles[market::kShortAverage] || scene.toggles[market::kLongAverage];
    const bool oscillator = scene.toggles.Any(market::IndicatorDrawing::Oscillator);
    // Height is shared by weight, 6 for the price panel against these. With both optional panels
    // the sum is 1.5 + 1.2 + 1.5 = 4.2, so the price panel's share is 6 / 10.2, about 59% of the
    // room.
    const double lowerWeights = 1.5 + (deviation ? 1.2 : 0) + (oscillator ? 1.5 : 0);
    // One gap lies above each lower panel, so this is also the number of lower panels, as
    // lowerLeast uses it.
    const int gaps = 1 + (deviation ? 1 : 0) + (oscillator ? 1 : 0);
    const double room = std::max(40.0, bottom - y - gaps * pad);
    // The price panel holds the board's six rows of text; the panels below
    // give up room for that, down to a few lines each.
    const double boardNeed = cellHeight * market::kMostBoardRows / kUsedHeight + 2;
    const double lowerLeast = gaps * f.smallMetrics.height() * 2.5;
    // The weighted share is the minimum, even where room - lowerLeast is negative. Both choices
    // stay below room, so unit is positive.
    const double priceHeight =
        std::max(room * 6.0 / (6.0 + lowerWeights), std::min(boardNeed, room - lowerLeast));
    const double unit = (room - priceHeight) / lowerWeights;
    const double width = p.plotRight - p.plotLeft;
    p.price = QRectF(p.plotLeft, y, width, priceHeight);
    y += p.price.height() + pad;
    p.volume = QRectF(p.plotLeft, y, width, unit * 1.5);
    y += p.volume->height() + pad;
    if (deviation) {
        p.deviation = QRectF(p.plotLeft, y, width, unit * 1.2);
        y += p.deviation->height() + pad;
    }
    if (oscillator) {
        p.oscillator = QRectF(p.plotLeft, y, width, unit * 1.5);
    }
    return p;
}

double SlotLeftX(const Panels& p, int week) {
    // The week after the last chart week gives plotRight exactly.
    return p.plotLeft + (p.plotRight - p.plotLeft) * (week - kFirstChartWeek) / kSlots;
}
double SlotWidth(const Panels& p) {
    return (p.plotRight - p.plotLeft) / kSlots;
}
double CentreX(const Panels& p, int week) {
    return SlotLeftX(p, week) + SlotWidth(p) / 2;
}

Scales FitScales(const TrainerScene& scene, const QRectF& panel, double cellHeight) {
    double boardLo = std::numeric_limits<double>::max();
    double boardHi = std::numeric_limits<double>::lowest();
    for (const OddsCell& c : scene.board) {
        boardLo = std::min(boardLo, std::log(c.low));
        boardHi = std::max(boardHi, std::log(c.high));
    }
    double lo = boardLo;
    double hi = boardHi;
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        // A week without prices is skipped, since the log of 0 would pull lo to minus infinity.
        if (w.open > 0 && w.low > 0) {
            lo = std::min(lo, std::log(static_cast<double>(w.low)));
            hi = std::max(hi, std::log(static_cast<double>(w.high)));
        }
    }
    Scales scales;
    LogScale& chart = scales.chart;
    chart.panel = panel;
    const double usable = panel.height() * kUsedHeight;
    chart.pixelsPerLog = usable / std::max(1e-9, hi - lo);
    chart.centre = (lo + hi) / 2;
    scales.board = chart;
    const double boardSpan = std::max(1e-9, boardHi - boardLo);
    // Pixels per log unit at which the board's span holds all its rows of text. With 16-pixel
    // cells, six rows and a span of 0.2 this is 96 / 0.2 = 480; a chart scale of 470 would then
    // detach the board.
    const double needed = cellHeight * market::kMostBoardRows / boardSpan;
    if (needed > chart.pixelsPerLog * 1.0001) {
        LogScale& board = scales.board;
        scales.detached = true;
        // The cap keeps the whole board within the used part of the panel, even if its rows end up
        // lower than the text.
        board.pixelsPerLog = std::min(needed, usable / boardSpan);
        // The last shown close where the chart has it, unless the board
        // would leave the panel there.
        const double baseLog = std::log(scene.base);
        const double baseY = chart.Y(scene.base);
        const double half = usable / 2 / board.pixelsPerLog;
        // Solves Y(base) = baseY for the centre. The clamp keeps boardHi and boardLo within half
        // of it; under the cap both limits meet, and the max stops rounding from putting the upper
        // one below the lower, which std::clamp does not allow.
        board.centre = std::clamp(baseLog - (panel.center().y() - baseY) / board.pixelsPerLog,
                                  boardHi - half, std::max(boardHi - half, boardLo + half));
    }
    return scales;
}

// The plot gives up width on its right.
void NarrowPlot(Panels& p, double by) {
    // The board's column edges and heads stay put, so the gap between plot and board widens.
    p.plotRight -= by;
    for (QRectF* r : {&p.price, &p.axis}) {
        r->setRight(p.plotRight);
    }
    for (std::optional<QRectF>* r : {&p.volume, &p.deviation, &p.oscillator}) {
        if (*r) {
            (*r)->setRight(p.plotRight);
        }
    }
}

}  // namespace velmora::chart::painted
