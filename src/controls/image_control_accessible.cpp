/*
 * Presents image buttons and image toggles to Qt's accessibility layer. Once the factory is
 * installed, Qt calls it with an object, and it answers with an adaptor for those two types and
 * null for others. The adaptor keeps no state of its own: it asks the toggle at each query, and
 * its single action runs Activate, the same path as the Space key.
 */
#include "controls/image_control_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "controls/image_button.h"
#include "controls/image_toggle.h"

namespace velmora::controls {
namespace {

class ImageControlAccessible final : public QAccessibleWidget {
  public:
    explicit ImageControlAccessible(ImageControl* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const ImageToggle* toggle = Toggle()) {
            state.checkable = true;
            state.checked = toggle->Checked();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && Toggle() != nullptr) {
            return Toggle()->Checked() ? QStringLiteral("on") : QStringLiteral("off");
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return {Toggle() != nullptr ? toggleAction() : pressAction()};
    }

    void doAction(const QString& name) override {
        // An action the control does not list, or one sent to a disabled control, does nothing.
        if (actionNames().contains(name) && widget()->isEnabled()) {
            static_cast<ImageControl*>(widget())->Activate();
        }
    }

  private:
    // Null for an image button, which is how the methods above tell the two kinds apart.
    const ImageToggle* Toggle() const { return qobject_cast<const ImageToggle*>(object()); }
};

QAccessibleInterface* ImageControlFactory(const QString&, QObject* object) {
    if (qobject_cast<ImageButton*>(object) != nullptr ||
        qobject_cast<ImageToggle*>(object) != nullptr) {
        // The cast holds because both accepted types derive from ImageControl.
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallImageControlAccessibility() {
    QAccessible::installFactory(ImageControlFactory);
}

}  // namespace velmora::controls
