/*
 * Rethrows the error being handled to learn its type, then shows its text or a general message.
 */
#include "app/forms/form_events.h"

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "app/startup/velmora_application.h"

namespace velmora::app {

void ShowCaughtError() noexcept {
    try {
        // With no error being handled, this would end the program.
        throw;
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorMessageText(e.what()));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("Errors", "An unexpected error occurred."));
    }
}

}  // namespace velmora::app
