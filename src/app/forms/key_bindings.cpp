#include "app/forms/key_bindings.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

#include "app/forms/form_events.h"

namespace velmora::app {

void BindKeys(QWidget* screen, std::initializer_list<KeyBinding> bindings) {
    BindKeys(screen, std::span<const KeyBinding>(bindings.begin(), bindings.size()));
}

namespace {

// While a drop-down is open the keys are its own: Esc closes it, never the
// screen under it. Without a window manager the keys still reach the screen's
// window, whose keys would otherwise take them first.
class PopupKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            QApplication::activePopupWidget() != nullptr) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Once for the application, however many screens bind their keys.
void KeepPopupKeys() {
    const QString name = QStringLiteral("popupKeys");
    if (qApp != nullptr && qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* filter = new PopupKeys(qApp);
        filter->setObjectName(name);
        qApp->installEventFilter(filter);
    }
}

}  // namespace

void BindKeys(QWidget* screen, std::span<const KeyBinding> bindings) {
    KeepPopupKeys();
    for (const KeyBinding& binding : bindings) {
        auto* shortcut = new QShortcut(binding.keys, screen);
        shortcut->setContext(Qt::WindowShortcut);
        Bind(shortcut, &QShortcut::activated, screen, binding.handler);
    }
}

void DescribeControl(QWidget* control, const QString& name, const QString& description,
                     const QString& keys) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, keys));
}

}  // namespace velmora::app
