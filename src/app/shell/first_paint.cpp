#include "app/shell/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace velmora::app {

AfterFirstPaint::AfterFirstPaint(QWidget& widget, std::function<void()> task)
    : widget_(widget), task_(std::move(task)) {
    widget_.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
        widget_.removeEventFilter(this);
        // Queued, so the painted frame reaches the screen before the task runs.
        QTimer::singleShot(0, this, [this] { task_(); });
    }
    return false;
}

}  // namespace velmora::app
