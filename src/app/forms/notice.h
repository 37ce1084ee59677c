#pragma once

#include <QString>

class QWidget;

namespace velmora::app {

// Shows text in a message box over parent and returns at once; the box closes
// itself when the player dismisses it.
void ShowNotice(QWidget* parent, const QString& text);

}  // namespace velmora::app
