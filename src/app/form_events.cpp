/*
 * Turns the exception being handled into an error box; call it only inside a catch block, since
 * the bare rethrow otherwise ends the program.
 */
#include "app/form_events.h"

#include <QString>
#include <exception>

#include "app/velmora_application.h"

namespace velmora::app {

void ShowCaughtError() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorMessageText(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("An unexpected error occurred."));
    }
}

}  // namespace velmora::app
