#include "app/answer_failure.h"

#include <QMetaObject>
#include <QWidget>

#include "app/notice.h"
#include "app/velmora_application.h"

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

}  // namespace velmora::app
