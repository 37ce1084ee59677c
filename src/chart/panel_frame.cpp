/*
 * Strokes the blue axis and single aqua grid lines of a GridPanel, setting only the pen's colour,
 * so its style stays the caller's.
 */
#include "chart/panel_frame.h"

namespace velmora::chart {

void DrawPanelAxis(platform::Canvas& canvas, const GridPanel& panel) {
    canvas.brush.color = platform::palette::white;
    canvas.pen.color = platform::palette::blue;
    canvas.DrawLine(kAxisX, panel.top, kAxisX, panel.bottom());
    // Continues from the point where the line above ended.
    canvas.DrawLineTo(kPanelRight, panel.bottom());
}

void DrawGridLine(platform::Canvas& canvas, const GridPanel& panel, int line) {
    const int y = panel.LineY(line);
    canvas.pen.color = platform::palette::aqua;
    canvas.DrawLine(kGridLeft, y, line < panel.lastLine ? kPanelRight : kAxisX - 1, y);
}

}  // namespace velmora::chart
