/*
 * Hooks up accessibility for the image controls once the QApplication base is built, and supplies
 * the conversion and the modal box through which error messages reach the player.
 */
#include "app/startup/velmora_application.h"

#include <QMessageBox>
#include <string>

#include "controls/image_control_accessible.h"
#include "platform/encoding.h"

namespace velmora::app {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    controls::InstallImageControlAccessibility();
}

QString ErrorMessageText(std::string_view message) {
    return QString::fromStdString(platform::Utf8OrCp932ToUtf8(message));
}

void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Velmora"), text);
}

}  // namespace velmora::app
