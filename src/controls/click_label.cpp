/*
 * Turns a left press and release over a text label into one clicked signal; leftPressed_ remembers
 * the press until the left button comes up.
 */
#include "controls/click_label.h"

#include <QMouseEvent>

namespace velmora::controls {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The release must still lie inside the label, so dragging off it cancels the click.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        emit clicked();
    }
}

}  // namespace velmora::controls
