#pragma once

#include <QPainter>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"
#include "market/indicator_table.h"

namespace velmora::chart::painted {

// What every part of the painted chart writes and draws with: texts of
// prices, lines through the weeks, frames, axis labels and tags.

inline QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

inline double ChangePercent(double price, double base) {
    return (price / base - 1) * 100;
}

// A price as the chart writes it; blind, its change from the base.
QString PriceText(const TrainerScene& scene, double units, int decimals);

// y of a price on scale; none for a missing one (zero or less).
std::optional<double> PriceY(const LogScale& scale, std::int32_t units);

// A line through the weeks first to last, broken where y has no value.
void DrawLine(QPainter& painter, const Panels& p, int first, int last,
              const std::function<std::optional<double>(int)>& y);

// The lines of the row at index, while it is shown, each a pen of width in
// its painted colour through the weeks of the scene; y(field) gives the y of
// DrawLine for a field.
void DrawRowLines(
    QPainter& painter, const TrainerScene& scene, const Panels& p, std::size_t index, double width,
    const std::function<std::function<std::optional<double>(int)>(market::WeekField)>& y);

// The lines of every shown row drawn that way, in the table's order.
void DrawLinesDrawn(
    QPainter& painter, const TrainerScene& scene, const Panels& p, market::IndicatorDrawing drawing,
    double width,
    const std::function<std::function<std::optional<double>(int)>(market::WeekField)>& y);

void DrawFrame(QPainter& painter, const QRectF& r);

// A label of the axis left of the panels, centred on y.
void DrawAxisText(QPainter& painter, const Fonts& f, const Panels& p, double y,
                  const QString& text);

// A label in a soft box, so it reads over lines.
void DrawTag(QPainter& painter, const QRectF& r, const QString& text, const QColor& ink,
             const QColor& ground);

}  // namespace velmora::chart::painted
