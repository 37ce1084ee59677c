#pragma once

#include <QApplication>
#include <QString>
#include <string_view>

namespace velmora::app {

// The program's application object. Handlers catch nothing: the forms bind
// their events through RunHandler (form_events.h), which shows an error that
// escapes a handler in a message box before it can reach Qt.
class VelmoraApplication : public QApplication {
    Q_OBJECT

  public:
    VelmoraApplication(int& argc, char** argv);
};

// An error message for the screen. Messages are UTF-8, but they may quote
// bytes of a data file, which are Shift-JIS; a message that is not valid UTF-8
// is read as Shift-JIS.
QString ErrorMessageText(std::string_view message);

// The modal error box of the handlers' guard.
void ShowErrorBox(const QString& text);

}  // namespace velmora::app
