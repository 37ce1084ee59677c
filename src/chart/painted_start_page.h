#pragma once

#include <QPainter>
#include <QSizeF>

#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"

namespace velmora::chart::painted {

// The page shown before a round's first chart: heading, lines, reading progress.

void PaintStartPage(QPainter& painter, QSizeF size, const TrainerStartPage& page, const Fonts& f);

}  // namespace velmora::chart::painted
