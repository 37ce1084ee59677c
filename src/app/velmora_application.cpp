/*
 * Turns an exception that escapes an event handler into a modal error box, its message first
 * converted to UTF-8, so that the event loop can carry on with the next event.
 */
#include "app/velmora_application.h"

#include <QMessageBox>
#include <exception>
#include <string>

#include "platform/encoding.h"

namespace velmora::app {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VelmoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorMessageText(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("An unexpected error occurred."));
    }
    // Only a caught exception leads here; the event then counts as not handled.
    return false;
}

QString ErrorMessageText(std::string_view message) {
    return QString::fromStdString(platform::Utf8OrCp932ToUtf8(message));
}

void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Velmora"), text);
}

}  // namespace velmora::app
