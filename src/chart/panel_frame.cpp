#include "chart/panel_frame.h"

namespace velmora::chart {

void DrawPanelAxis(platform::Canvas& canvas, const GridPanel& panel) {
    canvas.brush.color = platform::clWhite;
    canvas.pen.color = platform::clBlue;
    canvas.MoveTo(kAxisX, panel.top);
    canvas.LineTo(kAxisX, panel.bottom());
    canvas.LineTo(kPanelRight, panel.bottom());
}

void DrawGridLine(platform::Canvas& canvas, const GridPanel& panel, int line) {
    const int y = panel.LineY(line);
    canvas.pen.color = platform::clAqua;
    canvas.MoveTo(kGridLeft, y);
    canvas.LineTo(line < panel.lastLine ? kPanelRight : kAxisX - 1, y);
}

}  // namespace velmora::chart
