#include "app/rounded_screen.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "app/rounded_region.h"

namespace velmora::app {
namespace {

ScreenPoint CursorPosition() {
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

DragButton ToDragButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return DragButton::Left;
        case Qt::RightButton:
            return DragButton::Right;
        case Qt::MiddleButton:
            return DragButton::Middle;
        default:
            return DragButton::Other;
    }
}

}  // namespace

RoundedScreen::RoundedScreen(QSize clientSize)
    // A tool window gets no taskbar button from the window system, so none ever
    // shows, not even before the first shaping.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setFixedSize(clientSize);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void RoundedScreen::Activated() {
    if (!needsShaping_) {
        return;
    }
    Shape();
    AfterShaping();
}

void RoundedScreen::Shape() {
    setMask(RoundedRegion(size()));
    update();
    needsShaping_ = false;
}

void RoundedScreen::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    move(std::max(0, area.x() + (area.width() - width()) / 2),
         std::max(0, area.y() + (area.height() - height()) / 2));
}

void RoundedScreen::FormMouseDown(Qt::MouseButton button) {
    if (drag_.MouseDown(ToDragButton(button), CursorPosition())) {
        grabMouse();
    }
}

void RoundedScreen::FormMouseMove() {
    if (const auto offset = drag_.MouseMove(CursorPosition())) {
        MoveBy(*offset);
    }
}

void RoundedScreen::FormMouseUp() {
    if (!drag_.Dragging()) {
        return;
    }
    releaseMouse();
    if (const auto offset = drag_.MouseUp(CursorPosition())) {
        MoveBy(*offset);
    }
}

void RoundedScreen::MoveBy(ScreenPoint offset) {
    // Left edge first, then the top edge, as two moves.
    move(x() + offset.x, y());
    move(x(), y() + offset.y);
}

void RoundedScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        CentreOnScreen();
        placed_ = true;
    }
    // Showing a screen activates it. A window system without a window manager
    // may never report the activation, so the show counts as one.
    Activated();
}

void RoundedScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Activated();
    }
}

void RoundedScreen::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(event->button());
}

void RoundedScreen::mouseMoveEvent(QMouseEvent*) {
    FormMouseMove();
}

void RoundedScreen::mouseReleaseEvent(QMouseEvent*) {
    FormMouseUp();
}

}  // namespace velmora::app
