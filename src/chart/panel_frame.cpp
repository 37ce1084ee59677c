/*
 * Draws the axis and grid lines of a panel from its geometry, leaving the pen in the colour last
 * used.
 */
#include "chart/panel_frame.h"

namespace velmora::chart {

void DrawPanelAxis(draw::Canvas& canvas, const GridPanel& panel) {
    canvas.brush.color = draw::palette::white;
    canvas.pen.color = draw::palette::blue;
    canvas.DrawLine(kAxisX, panel.top, kAxisX, panel.bottom());
    // Continues from the end point of the line before, so nothing may be drawn between them.
    canvas.DrawLineTo(kPanelRight, panel.bottom());
}

void DrawGridLine(draw::Canvas& canvas, const GridPanel& panel, int line) {
    const int y = panel.LineY(line);
    canvas.pen.color = draw::palette::aqua;
    canvas.DrawLine(kGridLeft, y, line < panel.lastLine ? kPanelRight : kAxisX - 1, y);
}

}  // namespace velmora::chart
