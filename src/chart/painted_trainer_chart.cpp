/*
 * Paints the trainer's whole chart, or the start page when the scene has no usable chart. Decimals
 * and text widths are measured first, because the layout depends on them; the layout then gives
 * the scales, and the scales may in turn narrow the plot. After that the painting goes from back
 * to front: hidden ground, panels, readout mark, board, title and readout line. The positions used
 * are returned for the hit test. RenderTrainerChart runs the same painting on an image of its own.
 */
#include "chart/painted_trainer_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/painted_board.h"
#include "chart/painted_drawing.h"
#include "chart/painted_layout.h"
#include "chart/painted_lower_panels.h"
#include "chart/painted_numbers.h"
#include "chart/painted_palette.h"
#include "chart/painted_price_panel.h"
#include "chart/painted_readout.h"
#include "chart/painted_start_page.h"

namespace velmora::chart {

using namespace painted;

PaintedChartLayout PaintTrainerChart(QPainter& painter, QSizeF size, const TrainerScene& scene,
                                     const QFont& font) {
    const Fonts f(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(), size), Qt::white);
    PaintedChartLayout layout;
    // An empty board or a base of zero or less also leads to the start page, so everything below
    // can count on board cells and a positive base. The layout is returned as constructed, with no
    // slots filled in.
    if (!scene.hasChart || scene.board.empty() || scene.base <= 0) {
        PaintStartPage(painter, size, scene.page, f);
        painter.restore();
        return layout;
    }
    // Both precisions are chosen once and handed to the axis, the board and the readout, so that
    // the same price is written alike in each.
    const int priceDecimals = TickDecimals(scene.weeks, scene.lastWeek);
    const int bandDecimals = BandDecimals(scene.board, scene.base);

    // The axis is as wide as its widest label could be.
    const QString widest = scene.blind ? QStringLiteral("−100.0%")
                                       : Q(GroupedPrice(scene.base * 3, scene.weeks.priceDecimals(),
                                                        priceDecimals, scene.words.japanese));
    // Room is kept for the wider of two samples, a price or percentage and a volume, plus 10 for
    // spacing. The price sample is three times the base: a base of 1000 units measures the text
    // for 3000.
    const double axisWidth =
        std::max(f.smallMetrics.horizontalAdvance(widest),
                 f.smallMetrics.horizontalAdvance(scene.blind ? QStringLiteral("1,000%")
                                                              : QStringLiteral("999.9 M"))) +
        10;
    Panels p = LayOut(size, scene, f, axisWidth,
                      ColumnWidths(scene, f, bandDecimals, priceDecimals), CellHeight(f));
    const Scales scales = FitScales(scene, p.price, CellHeight(f));
    const LogScale& scale = scales.chart;
    const double fanWidth = std::round(f.textMetrics.height() * 2.5);
    // Detached scales put the same price at different heights on chart and board, so the plot
    // gives up a strip for the lines joining them. This must come before any x is taken from p, or
    // the divider, candles and slots would be placed for the wider plot. A text height of 16 gives
    // a strip of 40.
    if (scales.detached) {
        NarrowPlot(p, fanWidth);
    }

    // The hidden weeks' ground and the divider before them.
    const double dividerX = SlotLeftX(p, market::kLastShownWeek + 1);
    // The bottom of the lowest panel present: oscillator, else deviation, else volume. With the
    // first two switched off, the layout must have supplied a volume panel.
    const double chartBottom =
        (p.oscillator ? *p.oscillator : (p.deviation ? *p.deviation : *p.volume)).bottom();
    // Filled before the panels are drawn, so that their lines lie on top of it.
    painter.fillRect(QRectF(QPointF(dividerX, p.price.top()), QPointF(p.plotRight, chartBottom)),
                     kHiddenGround);
    if (scene.blind) {
        painter.setFont(f.small);
        painter.setPen(kMuted);
        // TextDontClip lets words wider than the hidden strip run past its sides instead of being
        // cut.
        painter.drawText(QRectF(dividerX, p.heads.top(), p.plotRight - dividerX, p.heads.height()),
                         Qt::AlignCenter | Qt::TextDontClip, Q(scene.words.hidden));
    }

    DrawPricePanel(painter, scene, p, f, scale, dividerX, chartBottom, priceDecimals);
    DrawVolumes(painter, scene, p, f);
    if (p.deviation) {
        DrawDeviation(painter, scene, p, f);
    }
    if (p.oscillator) {
        DrawOscillators(painter, scene, p, f);
    }
    DrawWeekAxis(painter, scene, p, f);

    // The readout's week, marked across the panels.
    if (scene.readoutWeek && *scene.readoutWeek >= kFirstChartWeek &&
        *scene.readoutWeek <= scene.lastWeek) {
        const double x = CentreX(p, *scene.readoutWeek);
        QColor mark = kAccent;
        // An alpha of 90 out of 255 lets the candle under the mark show through.
        mark.setAlpha(90);
        painter.setPen(QPen(mark, 1));
        painter.drawLine(QPointF(x, p.price.top()), QPointF(x, chartBottom));
    }

    // The joining lines and the board lie to the right of the plot, where a clip still set from
    // the panels would cut them off.
    painter.setClipping(false);
    if (scales.detached) {
        // Each band edge from where the chart has it to where the board does.
        painter.setPen(QPen(kFrame, 1));
        for (const OddsCell& c : scene.board) {
            if (c.cell.column == market::BoardColumn::X8) {
                for (const double edge : {c.high, c.low}) {
                    painter.drawLine(QPointF(p.plotRight, scale.Y(edge)),
                                     QPointF(p.columnEdges[0], scales.board.Y(edge)));
                }
            }
        }
    }
    DrawBoard(painter, scene, p, f, scales.board, layout, bandDecimals, priceDecimals);

    painter.setFont(f.title);
    painter.setPen(kInk);
    painter.drawText(p.title, Qt::AlignLeft | Qt::AlignVCenter,
                     f.titleMetrics.elidedText(Q(scene.title), Qt::ElideRight, p.title.width()));
    QString readout;
    // A cell takes precedence over a week. A week also needs a close above zero here, so one
    // without data keeps its mark across the panels but leaves the line blank.
    if (scene.readoutCell) {
        readout = CellReadout(scene, *scene.readoutCell, bandDecimals, priceDecimals);
    } else if (scene.readoutWeek && *scene.readoutWeek >= kFirstChartWeek &&
               *scene.readoutWeek <= scene.lastWeek && scene.weeks[*scene.readoutWeek].close > 0) {
        readout = WeekReadout(scene, *scene.readoutWeek, priceDecimals);
    }
    painter.setFont(f.text);
    painter.setPen(kMuted);
    painter.drawText(p.readout, Qt::AlignLeft | Qt::AlignVCenter,
                     f.textMetrics.elidedText(readout, Qt::ElideRight, p.readout.width()));
    painter.restore();

    // Taken from p after any narrowing, so the slots match what was painted. With firstSlotLeft 60
    // and slotWidth 8, x 85 falls in the fourth slot.
    layout.hasChart = true;
    layout.firstSlotLeft = p.plotLeft;
    layout.slotWidth = SlotWidth(p);
    layout.chartTop = p.price.top();
    layout.chartBottom = chartBottom;
    return layout;
}

QImage RenderTrainerChart(QSize size, double devicePixelRatio, const TrainerScene& scene,
                          const QFont& font) {
    // Rounded to whole device pixels: 333 logical pixels at a ratio of 1.5 make 499.5, so the
    // image is 500 wide.
    QImage image(QSize(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, which then scales logical coordinates by the ratio;
    // otherwise the chart would fill just a corner of a high-density image.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels, and after rounding the last row or column may be only
    // partly covered by the painted area.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrainerChart(painter, QSizeF(size), scene, font);
    return image;
}

}  // namespace velmora::chart
