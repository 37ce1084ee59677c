/*
 * Shows a message without holding up the caller, and makes the screen below active again when a
 * dialog finishes.
 */
#include "app/forms/notice.h"

#include <QMessageBox>

namespace velmora::app {

void ShowNotice(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Velmora"), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    GiveKeysBackOnClose(box);
    box->open();
}

void GiveKeysBackOnClose(QDialog* dialog) {
    QWidget* parent = dialog->parentWidget();
    if (parent == nullptr) {
        return;
    }
    // parent is the connection's context, so the handler is dropped if parent is destroyed first.
    QObject::connect(dialog, &QDialog::finished, parent, [parent] {
        if (parent->window()->isVisible()) {
            parent->window()->activateWindow();
        }
    });
}

}  // namespace velmora::app
