#pragma once

#include <string>

#include "master/mark_save.h"

class QWidget;

namespace velmora::app {

// Shows why the marks could not be saved and lets the player retry, leave
// without saving them or stay. The box's object name is "saveFailedBox".
master::SaveFailureChoice AskAfterFailedSave(QWidget* parent, const std::string& message);

// Shows message (UTF-8) in a box the player dismisses; returns once it is.
void ShowMessageBox(QWidget* parent, const std::string& message);

}  // namespace velmora::app
