#pragma once

#include <QFlags>
#include <Qt>

namespace velmora::controls {

// Keys and mouse buttons held down when an event happened.
enum ShiftFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
};
Q_DECLARE_FLAGS(TShiftState, ShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The shift state of the given modifier keys and mouse buttons. Keys and
// buttons without a flag (the Meta key, extra mouse buttons) are left out.
TShiftState ShiftStateFrom(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);

// The shift state of the keys and mouse buttons held down right now.
TShiftState ShiftStateFromKeyboard();

}  // namespace velmora::controls
