#pragma once

class QWidget;

namespace velmora::controls {
class ImageControl;
}

namespace velmora::screens {
class BoardScreen;
}

namespace velmora::app {

// Forwards what reaches a screen's board to its rules, the same way on the
// game and the trainer screen: presses on the chart (left, right and middle
// button), the arrow keys, Space and Backspace, and the chart taking the
// keyboard focus. board must outlive form.
void BindBoard(QWidget* form, controls::ImageControl* chart, screens::BoardScreen& board);

}  // namespace velmora::app
