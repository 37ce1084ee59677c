/*
 * Makes the callbacks that turn trouble with saving answers into a notice over a screen. The
 * message is built on the calling thread and only its display is queued, so the caller does not
 * wait for the user.
 */
#include "app/forms/answer_failure.h"

#include <QMetaObject>
#include <QWidget>

#include "app/forms/notice.h"
#include "app/startup/velmora_application.h"

namespace velmora::app {

std::function<void(const std::string&)> TellLostAnswer(QWidget* screen) {
    return [screen](const std::string& problem) {
        const QString text =
            AnswerFailureTexts::tr("An answer could not be saved in the history:\n%1")
                .arg(ErrorMessageText(problem));
        // Queued to the screen's thread; dropped if the screen is gone by then.
        QMetaObject::invokeMethod(
            screen, [screen, text] { ShowNotice(screen, text); }, Qt::QueuedConnection);
    };
}

std::function<void(const std::string&)> TellWaitingAnswer(QWidget* screen) {
    return [screen](const std::string& file) {
        const QString text =
            AnswerFailureTexts::tr(
                "The answer history is being written by another program:\n%1\n\n"
                "Your answers wait and are saved as soon as it is free; none is lost. If this "
                "lasts, close the other program (another Velmora, or a database tool).")
                .arg(ErrorMessageText(file));
        // The lambda holds its own copy of text because file, a reference, may be gone when the
        // queued call runs. Queuing also keeps widget work on the screen's thread.
        QMetaObject::invokeMethod(
            screen, [screen, text] { ShowNotice(screen, text); }, Qt::QueuedConnection);
    };
}

}  // namespace velmora::app
