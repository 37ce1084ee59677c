#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace velmora::app {

// Shows text in a message box over parent and returns at once; the box closes
// itself when the player dismisses it.
void ShowNotice(QWidget* parent, const QString& text);

// When dialog closes, its parent's window is made active again, so that the
// screen's keys work at once, also where no window manager hands it back.
void GiveKeysBackOnClose(QDialog* dialog);

}  // namespace velmora::app
