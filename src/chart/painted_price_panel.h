#pragma once

#include <QPainter>

#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"

namespace velmora::chart::painted {

// The price panel: its grid and axis, the board's band edges across the
// hidden weeks, the series clipped to the panel, the divider, and the labels
// of the closes and extremes.
void DrawPricePanel(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f,
                    const LogScale& scale, double dividerX, double chartBottom, int priceDecimals);

}  // namespace velmora::chart::painted
