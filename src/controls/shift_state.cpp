#include "controls/shift_state.h"

#include <QGuiApplication>

namespace velmora::controls {

TShiftState ShiftStateFrom(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
    TShiftState shift;
    shift.setFlag(ssShift, keys.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, keys.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, keys.testFlag(Qt::ControlModifier));
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return shift;
}

TShiftState ShiftStateFromKeyboard() {
    // queryKeyboardModifiers asks the window system, so keys pressed while
    // another window had the focus count too.
    return ShiftStateFrom(QGuiApplication::queryKeyboardModifiers(),
                          QGuiApplication::mouseButtons());
}

}  // namespace velmora::controls
