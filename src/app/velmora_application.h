#pragma once

#include <QApplication>
#include <QString>
#include <string_view>

namespace velmora::app {

// The program's application object. Handlers catch nothing: its one guard
// around event dispatch shows an error that escapes a handler in a message box,
// and that handler ends there, leaving the state as far as it got.
class VelmoraApplication : public QApplication {
    Q_OBJECT

  public:
    VelmoraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// An error message for the screen. Messages are UTF-8, but they may quote
// bytes of a data file, which are Shift-JIS; a message that is not valid UTF-8
// is read as Shift-JIS.
QString ErrorMessageText(std::string_view message);

// The modal error box of the guard.
void ShowErrorBox(const QString& text);

}  // namespace velmora::app
