#include "app/velmora_application.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <string>

#include "controls/image_control_accessible.h"
#include "platform/encoding.h"

namespace velmora::app {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    controls::InstallImageControlAccessibility();
}

QString ErrorMessageText(std::string_view message) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(QByteArrayView(message.data(), qsizetype(message.size())));
    if (!utf8.hasError()) {
        return text;
    }
    return QString::fromStdString(platform::Cp932ToUtf8(message));
}

void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Velmora"), text);
}

}  // namespace velmora::app
