/*
 * Paints the price panel from back to front: grid, band edges and axis text, then the series under
 * a clip, then divider and frame, and last the labels. Everything here that depends on a price
 * goes through the one LogScale passed in, so grid, candles and labels agree. PriceAxis prepares
 * positions and texts before anything is drawn, since the grid lines and their labels are painted
 * at different moments. The labels share one LabelPlacer, which makes the order of the calls in
 * DrawPriceLabels their order of priority.
 */
#include "chart/painted_price_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/painted_drawing.h"
#include "chart/painted_label_placer.h"
#include "chart/painted_numbers.h"
#include "chart/painted_palette.h"

namespace velmora::chart::painted {
namespace {

struct AxisLabel {
    double y;
    QString text;
};

// Grid lines at round changes before the answer and round prices after it.
std::vector<AxisLabel> PriceAxis(const TrainerScene& scene, const LogScale& scale, const Fonts& f) {
    const bool ja = scene.words.japanese;
    // Lines are asked to be about two text heights apart. Equal price steps draw closer together
    // towards the top of a log scale, so this gap is an average over the panel.
    const double minGap = f.smallMetrics.height() * 2.2;
    std::vector<AxisLabel> labels;
    // Inverting the scale at the panel's edges gives the range the axis must cover, which is wider
    // than the drawn prices because of the scale's margin.
    const double topPrice = scale.PriceAt(scale.panel.top());
    const double bottomPrice = scale.PriceAt(scale.panel.bottom());
    if (scene.blind) {
        const double top = ChangePercent(topPrice, scene.base);
        const double bottom = ChangePercent(bottomPrice, scene.base);
        // Whole-looking changes: no "+12.5%" steps.
        const double step = NiceStep(top - bottom, scale.panel.height(), minGap, false);
        const int decimals = StepDecimals(step);
        // Starts at the first multiple of step inside the panel. For a bottom of -13, a top of 18
        // and a step of 10, ceil(-1.3) is -1, so the lines are -10, 0 and 10.
        for (double p = std::ceil(bottom / step) * step; p <= top; p += step) {
            // A change of -100% is a price of zero, which has no place on a log scale.
            if (p > -100) {
                labels.push_back({scale.Y(scene.base * (1 + p / 100)), Percent(p, decimals, ja)});
            }
        }
        return labels;
    }
    // Prices are stored as whole units. Steps are chosen in the currency's own size so the labels
    // are round there, and each value is divided by perUnit again before it goes to the scale.
    const double perUnit = std::pow(10.0, -scene.weeks.priceDecimals());
    const double top = topPrice * perUnit;
    const double bottom = bottomPrice * perUnit;
    const double step = NiceStep(top - bottom, scale.panel.height(), minGap);
    const int decimals = StepDecimals(step);
    for (double v = std::ceil(bottom / step) * step; v <= top; v += step) {
        if (v > 0) {
            labels.push_back({scale.Y(v / perUnit), LocaleOf(ja).toString(v, 'f', decimals)});
        }
    }
    return labels;
}

void DrawIchimoku(QPainter& painter, const TrainerScene& scene, const Panels& p,
                  const LogScale& scale) {
    const market::Weeks& w = scene.weeks;
    // The leading spans run up to five weeks beyond the drawn weeks, but not past the chart's last
    // slot.
    const int spanEnd = scene.lastWeek >= kLastChartWeek
                            ? kLastChartWeek
                            : std::min(scene.lastWeek + 5, kLastChartWeek);
    // The cloud between the two leading spans.
    QPolygonF upper;
    // Points are prepended here so that this edge runs right to left. Three weeks give u1 u2 u3 l3
    // l2 l1, a closed outline; with both edges in the same direction the outline would cross
    // itself.
    QPolygonF lower;
    for (int week = kFirstChartWeek; week <= spanEnd; ++week) {
        // The cloud needs both spans in a week, while the lines below are each drawn from their
        // own values.
        if (w[week].leadingSpan1 > 0 && w[week].leadingSpan2 > 0) {
            upper << QPointF(CentreX(p, week), scale.Y(w[week].leadingSpan1));
            lower.prepend(QPointF(CentreX(p, week), scale.Y(w[week].leadingSpan2)));
        }
    }
    QColor cloud = kCloud;
    cloud.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloud);
    painter.drawPolygon(upper + lower);
    painter.setBrush(Qt::NoBrush);
    const auto series = [&](std::int32_t market::Week::*field) {
        return [&, field](int week) { return PriceY(scale, w[week].*field); };
    };
    painter.setPen(QPen(kCloud, 1));
    DrawLine(painter, p, kFirstChartWeek, spanEnd, series(&market::Week::leadingSpan1));
    DrawLine(painter, p, kFirstChartWeek, spanEnd, series(&market::Week::leadingSpan2));
    painter.setPen(QPen(kIchimoku, 1.2));
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek, series(&market::Week::conversionLine));
    painter.setPen(QPen(kIchimoku, 1.2, Qt::DashLine));
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek, series(&market::Week::baseLine));
    painter.setPen(QPen(kDown, 1, Qt::DotLine));
    // The lagging span is a later close plotted back in time, so it ends five weeks before the
    // last drawn week.
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek - 5, series(&market::Week::laggingSpan));
}

void DrawCandles(QPainter& painter, const TrainerScene& scene, const Panels& p,
                 const LogScale& scale) {
    // The same share of the slot as the volume bars, so candles and bars line up.
    const double body = std::max(1.0, SlotWidth(p) * 0.62);
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        if (w.open <= 0 || w.close <= 0) {
            continue;
        }
        // An unchanged week counts as a rise.
        const QColor colour = w.close >= w.open ? kUp : kDown;
        const double x = CentreX(p, week);
        painter.setPen(QPen(colour, 1));
        // The wick goes first because the body is filled, with white for a rise, and must cover
        // the part of the wick behind it.
        painter.drawLine(QPointF(x, scale.Y(w.high)), QPointF(x, scale.Y(w.low)));
        // y grows downwards, so the higher of the two prices gives the top edge.
        const double top = scale.Y(std::max(w.open, w.close));
        const double bottom = scale.Y(std::min(w.open, w.close));
        painter.setBrush(w.close >= w.open ? QBrush(Qt::white) : QBrush(colour));
        // The minimum of one pixel keeps the body visible when open and close are equal.
        painter.drawRect(QRectF(x - body / 2, top, body, std::max(1.0, bottom - top)));
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawPriceLabels(QPainter& painter, const TrainerScene& scene, const Panels& p,
                     const LogScale& scale, const Fonts& f, LabelPlacer& placer, int decimals) {
    // 0 means that no week was found; it lies before the first chart week and so cannot be a
    // result.
    int highWeek = 0;
    int lowWeek = 0;
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        if (w.open <= 0) {
            continue;
        }
        // The strict comparison keeps the earliest week when several share the same high, and
        // likewise for the low.
        if (highWeek == 0 || w.high > scene.weeks[highWeek].high) {
            highWeek = week;
        }
        if (lowWeek == 0 || w.low < scene.weeks[lowWeek].low) {
            lowWeek = week;
        }
    }
    painter.setFont(f.small);
    const double h = f.smallMetrics.height() + 2;
    const auto box = [&](const QString& text, double x, double y) {
        const double w = f.smallMetrics.horizontalAdvance(text) + 8;
        return QRectF(x - w / 2, y, w, h);
    };
    // The closes first: the last shown one, at the divider, and the answer's.
    const auto closeTag = [&](int week, const QColor& ground) {
        const market::Week& w = scene.weeks[week];
        if (w.close <= 0) {
            return;
        }
        const QString text = PriceText(scene, w.close, decimals);
        const double y = scale.Y(w.close) - h / 2;
        const double x = CentreX(p, week);
        const double width = f.smallMetrics.horizontalAdvance(text) + 8;
        const QRectF r =
            placer.Place({QRectF(x + 4, y, width, h), QRectF(x - 4 - width, y, width, h),
                          QRectF(x + 4, y - h, width, h), QRectF(x + 4, y + h, width, h)});
        DrawTag(painter, r, text, Qt::white, ground);
    };
    // The newest close is placed before the other labels and so has first choice of position.
    closeTag(scene.lastWeek, kAccent);
    // Once weeks after the last shown one are drawn, that week's close gets a second tag in a
    // quieter colour.
    if (!scene.blind && scene.lastWeek > market::kLastShownWeek) {
        closeTag(market::kLastShownWeek, kMuted);
    }
    const auto extreme = [&](int week, std::int32_t units, bool above) {
        if (week == 0) {
            return;
        }
        const QString text = PriceText(scene, units, decimals);
        const double x = CentreX(p, week);
        const double y = scale.Y(units);
        const QRectF at = box(text, x, above ? y - h - 2 : y + 2);
        const QRectF r =
            placer.Place({at, at.translated(at.width() / 2 + 4, 0),
                          at.translated(-at.width() / 2 - 4, 0), at.translated(0, above ? -h : h)});
        painter.setPen(kInk);
        painter.drawText(r, Qt::AlignCenter, text);
    };
    // Without a priced week the value is a plain 0, and extreme returns before using it.
    extreme(highWeek, highWeek ? scene.weeks[highWeek].high : 0, true);
    extreme(lowWeek, lowWeek ? scene.weeks[lowWeek].low : 0, false);
}

}  // namespace

// The price panel: its grid and axis, the board's band edges across the
// hidden weeks, the series clipped to the panel, the divider, and the labels
// of the closes and extremes.
void DrawPricePanel(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f,
                    const LogScale& scale, double dividerX, double chartBottom, int priceDecimals) {
    const std::vector<AxisLabel> axis = PriceAxis(scene, scale, f);
    painter.setPen(QPen(kGrid, 1));
    for (const AxisLabel& a : axis) {
        painter.drawLine(QPointF(p.plotLeft, a.y), QPointF(p.plotRight, a.y));
    }
    // The board's band edges across the hidden weeks.
    painter.setPen(QPen(kFrame, 1, Qt::DotLine));
    // Only cells of column X8 give lines; the board's other cells add none. The lines start at the
    // divider, so they do not run behind the drawn weeks.
    for (const OddsCell& c : scene.board) {
        if (c.cell.column == market::BoardColumn::X8) {
            for (const double edge : {c.high, c.low}) {
                painter.drawLine(QPointF(dividerX, scale.Y(edge)),
                                 QPointF(p.plotRight, scale.Y(edge)));
            }
        }
    }
    for (const AxisLabel& a : axis) {
        // Text within 4 pixels of the panel's edge is left out, though its grid line is still
        // drawn.
        if (a.y > p.price.top() + 4 && a.y < p.price.bottom() - 4) {
            DrawAxisText(painter, f, p, a.y, a.text);
        }
    }

    // The clip cuts series that leave the scale's range, such as an average far from the prices.
    // It must end before the divider, which runs below this panel to chartBottom.
    painter.save();
    painter.setClipRect(p.price);
    // The cloud goes first so that the indicator lines and candles stay visible on top of it.
    if (scene.toggles[market::kIchimoku]) {
        DrawIchimoku(painter, scene, p, scale);
    }
    DrawLinesDrawn(
        painter, scene, p, market::IndicatorDrawing::PriceLines, 1.4, [&](market::WeekField field) {
            return [&, field](int week) { return PriceY(scale, scene.weeks[week].*field); };
        });
    if (scene.toggles[market::kCandles]) {
        DrawCandles(painter, scene, p, scale);
    }
    painter.restore();
    painter.setPen(QPen(kMuted, 1, Qt::DashLine));
    painter.drawLine(QPointF(dividerX, p.price.top()), QPointF(dividerX, chartBottom));
    DrawFrame(painter, p.price);

    // Candidates are tested against bounds 2 pixels inside the frame. The placer is new on each
    // call, so labels avoid one another but know nothing of the series beneath them.
    LabelPlacer placer(p.price.adjusted(2, 2, -2, -2));
    if (scene.toggles[market::kCandles]) {
        DrawPriceLabels(painter, scene, p, scale, f, placer, priceDecimals);
    }
}

}  // namespace velmora::chart::painted
