/*
 * Turns cursor positions into window offsets: a left press stores the origin, and each later step
 * returns the distance from it.
 */
#include "app/shell/window_drag.h"

namespace velmora::app {

bool WindowDrag::MouseDown(DragButton button, ScreenPoint cursor) {
    if (button != DragButton::Left) {
        return false;
    }
    dragOrigin_ = cursor;
    dragging_ = true;
    return true;
}

std::optional<ScreenPoint> WindowDrag::MouseMove(ScreenPoint cursor) {
    if (!dragging_) {
        return std::nullopt;
    }
    return Step(cursor);
}

std::optional<ScreenPoint> WindowDrag::MouseUp(ScreenPoint cursor) {
    if (!dragging_) {
        return std::nullopt;
    }
    dragging_ = false;
    return Step(cursor);
}

ScreenPoint WindowDrag::Step(ScreenPoint cursor) {
    const ScreenPoint offset{cursor.x - dragOrigin_.x, cursor.y - dragOrigin_.y};
    // Without this, travel would be counted twice: x going 10, 14, 15 gives 4, then 1, not 5.
    dragOrigin_ = cursor;
    return offset;
}

}  // namespace velmora::app
