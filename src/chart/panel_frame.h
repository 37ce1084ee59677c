#pragma once

#include "chart/chart_geometry.h"
#include "draw/canvas.h"

namespace velmora::chart {

// The blue axis of a panel: up the left side from its bottom to its top, and
// along its bottom to the right edge. Leaves the brush white.
void DrawPanelAxis(draw::Canvas& canvas, const GridPanel& panel);

// Grid line `line` of a panel in aqua, from kGridLeft to the right edge, the
// lowest one only to the axis.
void DrawGridLine(draw::Canvas& canvas, const GridPanel& panel, int line);

}  // namespace velmora::chart
