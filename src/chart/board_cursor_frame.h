#pragma once

#include "draw/bitmap.h"

namespace velmora::chart {

// Frames one cell of the betting board in red, two pixels wide, inside the
// cell's grid lines: the keyboard's place on the board. left and top are the
// cell's grid lines, right and bottom the next ones. Only a screen that shows
// the keyboard's cursor draws it, on top of a finished chart.
void DrawBoardCursorFrame(draw::Bitmap& bitmap, int left, int top, int right, int bottom);

}  // namespace velmora::chart
