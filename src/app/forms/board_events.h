#pragma once

#include <functional>

#include "chart/chart_hit.h"

class QWidget;

namespace velmora::controls {
class ImageControl;
}

namespace velmora::screens {
class BoardScreen;
}

namespace velmora::app {

class TrainerChartView;

// Forwards what reaches a screen's board to its rules, the same way on the
// game and the trainer screen: presses on the chart (left, right and middle
// button), the arrow keys, Space and Backspace, and the chart taking the
// keyboard focus. board must outlive form.
//
// The classic chart is a bitmap: a press is hit-tested against the board as
// boardShape says it was last drawn.
void BindBoard(QWidget* form, controls::ImageControl* chart, screens::BoardScreen& board,
               std::function<chart::BoardShape()> boardShape);
// The trainer's chart is painted for its size: the view's own hit test
// resolves a press against the layout it painted.
void BindBoard(QWidget* form, TrainerChartView* chart, screens::BoardScreen& board);

}  // namespace velmora::app
