#pragma once

#include <QKeySequence>
#include <functional>
#include <initializer_list>
#include <span>

class QWidget;

namespace velmora::app {

// One key of a screen and what it runs.
struct KeyBinding {
    QKeySequence keys;
    std::function<void()> handler;
};

// Binds each key to its handler while the screen's window is active; the
// handlers run guarded, as every form event does (form_events.h). A control
// with the keyboard focus may take Space for itself first.
void BindKeys(QWidget* screen, std::span<const KeyBinding> bindings);
void BindKeys(QWidget* screen, std::initializer_list<KeyBinding> bindings);

// Names a control for screen readers and says its keys in its tooltip:
// "Answer" and "Answer (Return)".
void DescribeControl(QWidget* control, const QString& name, const QString& description,
                     const QString& keys);

}  // namespace velmora::app
