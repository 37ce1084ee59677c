#pragma once

#include <optional>

namespace velmora::app {

// A position on the screen, in pixels from its top-left corner.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

enum class DragButton { Left, Right, Middle, Other };

// How a screen is dragged by its background. A left press starts a drag; every
// move while dragging, and the release of any button that ends it, moves the
// window by the distance the cursor travelled since the last step. The screen
// reads the cursor from the window system rather than from the event, so the
// window follows the pointer exactly even when events lag behind it.
class WindowDrag {
  public:
    // A press on the background. True when it starts a drag: the caller then
    // captures the mouse. Only the left button starts one.
    bool MouseDown(DragButton button, ScreenPoint cursor);

    // A move. The offset to move the window by (first across, then down), or
    // none when no drag is under way.
    std::optional<ScreenPoint> MouseMove(ScreenPoint cursor);

    // A release of any button. Ends the drag with a last step; none when no
    // drag was under way. The caller releases the capture.
    std::optional<ScreenPoint> MouseUp(ScreenPoint cursor);

    bool Dragging() const { return dragging_; }
    // The cursor position at the last step of the drag.
    ScreenPoint DragOrigin() const { return dragOrigin_; }

  private:
    ScreenPoint Step(ScreenPoint cursor);

    ScreenPoint dragOrigin_;
    bool dragging_ = false;
};

}  // namespace velmora::app
