/*
 * Shared drawing helpers of the painted chart: price texts, week lines, frames, axis labels and
 * tags. DrawLinesDrawn picks the indicator rows of one drawing kind, DrawRowLines drops hidden
 * rows and sets the pen, and DrawLine traces the path. The painter's pen, brush and font are not
 * restored, so a caller sets what it needs after each call.
 */
#include "chart/painted_drawing.h"

#include <QPainterPath>

#include "chart/painted_numbers.h"
#include "chart/painted_palette.h"

namespace velmora::chart::painted {

QString PriceText(const TrainerScene& scene, double units, int decimals) {
    if (scene.blind) {
        // Always one decimal here, whatever decimals says: 1100 against a base of 1000 is a change
        // of 10 percent.
        return Percent(ChangePercent(units, scene.base), 1, scene.words.japanese);
    }
    return Q(GroupedPrice(units, scene.weeks.priceDecimals(), decimals, scene.words.japanese));
}

std::optional<double> PriceY(const LogScale& scale, std::int32_t units) {
    if (units <= 0) {
        return std::nullopt;
    }
    return scale.Y(units);
}

// A missing week lifts the pen: with values at 90, 91, 93 and 94, two separate strokes appear and
// nothing spans 92. A lone value between gaps adds no segment.
void DrawLine(QPainter& painter, const Panels& p, int first, int last,
              const std::function<std::optional<double>(int)>& y) {
    QPainterPath path;
    bool open = false;
    for (int week = first; week <= last; ++week) {
        const std::optional<double> v = y(week);
        if (!v) {
            open = false;
            continue;
        }
        const QPointF at(CentreX(p, week), *v);
        if (open) {
            path.lineTo(at);
        } else {
            path.moveTo(at);
            open = true;
        }
    }
    // drawPath also fills with the current brush, so callers need Qt::NoBrush set, or the area
    // enclosed by the line is coloured in.
    painter.drawPath(path);
}

void DrawRowLines(
    QPainter& painter, const TrainerScene& scene, const Panels& p, std::size_t index, double width,
    const std::function<std::function<std::optional<double>(int)>(market::WeekField)>& y) {
    if (!scene.toggles[index]) {
        return;
    }
    for (const market::IndicatorLine& line : market::kIndicators[index].fields) {
        const draw::Color c = line.painted;
        painter.setPen(QPen(QColor(c.red(), c.green(), c.blue()), width));
        DrawLine(painter, p, kFirstChartWeek, scene.lastWeek, y(line.field));
    }
}

void DrawLinesDrawn(
    QPainter& painter, const TrainerScene& scene, const Panels& p, market::IndicatorDrawing drawing,
    double width,
    const std::function<std::function<std::optional<double>(int)>(market::WeekField)>& y) {
    for (std::size_t i = 0; i < market::kIndicators.size(); ++i) {
        if (market::kIndicators[i].drawing == drawing) {
            DrawRowLines(painter, scene, p, i, width, y);
        }
    }
}

void DrawFrame(QPainter& painter, const QRectF& r) {
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

void DrawAxisText(QPainter& painter, const Fonts& f, const Panels& p, double y,
                  const QString& text) {
    painter.setFont(f.small);
    painter.setPen(kMuted);
    const double h = f.smallMetrics.height();
    // The box spans one line height around y and ends 6 pixels short of the plot, so right-aligned
    // labels line up beside it.
    painter.drawText(QRectF(0, y - h / 2, p.plotLeft - 6, h), Qt::AlignRight | Qt::AlignVCenter,
                     text);
}

// A label in a soft box, so it reads over lines.
void DrawTag(QPainter& painter, const QRectF& r, const QString& text, const QColor& ink,
             const QColor& ground) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(r, 3, 3);
    // Cleared again so that a line or frame drawn next is not filled with the tag's ground.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ink);
    painter.drawText(r, Qt::AlignCenter, text);
}

}  // namespace velmora::chart::painted
