/*
 * Attaches keyboard shortcuts to a screen and gives controls their accessible texts and tooltips.
 */
#include "app/key_bindings.h"

#include <QShortcut>
#include <QWidget>

#include "app/form_events.h"

namespace velmora::app {

void BindKeys(QWidget* screen, std::initializer_list<KeyBinding> bindings) {
    // The span only views the list's array, which lives until this call returns.
    BindKeys(screen, std::span<const KeyBinding>(bindings.begin(), bindings.size()));
}

void BindKeys(QWidget* screen, std::span<const KeyBinding> bindings) {
    for (const KeyBinding& binding : bindings) {
        // The screen owns the shortcut, which fires while the screen's window is active.
        auto* shortcut = new QShortcut(binding.keys, screen);
        shortcut->setContext(Qt::WindowShortcut);
        Bind(shortcut, &QShortcut::activated, screen, binding.handler);
    }
}

void DescribeControl(QWidget* control, const QString& name, const QString& description,
                     const QString& keys) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    // Name "Start" with keys "F2" gives "Start (F2)"; without keys the name stands alone.
    control->setToolTip(keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, keys));
}

}  // namespace velmora::app
