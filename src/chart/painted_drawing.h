#pragma once

#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"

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

void DrawFrame(QPainter& painter, const QRectF& r);

// A label of the axis left of the panels, centred on y.
void DrawAxisText(QPainter& painter, const Fonts& f, const Panels& p, double y,
                  const QString& text);

// A label in a soft box, so it reads over lines.
void DrawTag(QPainter& painter, const QRectF& r, const QString& text, const QColor& ink,
             const QColor& ground);

}  // namespace velmora::chart::painted
