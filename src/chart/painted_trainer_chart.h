#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <cstdint>
#include <string>

#include "chart/chart_hit.h"
#include "chart/trainer_scene.h"

class QPainter;

namespace velmora::chart {

// Paints scene into a size x size.height() area of painter, laid out for that
// size: vector lines and antialiased text at font's real size, so the chart
// is as sharp as the device it lands on. Nothing is cut at an edge and no two
// labels are drawn over each other; a board cell is never thinner than its
// text (a calm window spreads the price scale instead). Returns where the
// cells and week slots went, for the hit test.
PaintedChartLayout PaintTrainerChart(QPainter& painter, QSizeF size, const TrainerScene& scene,
                                     const QFont& font);

// The same into an image of size logical pixels at devicePixelRatio.
QImage RenderTrainerChart(QSize size, double devicePixelRatio, const TrainerScene& scene,
                          const QFont& font);

}  // namespace velmora::chart
