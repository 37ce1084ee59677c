/*
 * Keeps the picture it was given beside a prepared copy, paints the copy, and turns mouse and
 * Space input into signals. A new picture or transparency setting rebuilds the copy through
 * Prepare, while scale and auto-size go to FitPicture, which resizes the widget. A left release
 * over the control and a Space press both end in the virtual Click, so an override of it covers
 * both.
 */
#include "controls/image_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace velmora::controls {

ImageControl::ImageControl(QWidget* parent, BitmapLoader loader)
    : QWidget(parent), loader_(std::move(loader)) {}

void ImageControl::ShowBitmap(const NamedBitmap& bitmap) {
    if (!bitmap.empty()) {
        SetPicture(bitmap.image());
    }
}

void ImageControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    Prepare();
    FitPicture();
    update();
}

void ImageControl::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitPicture();
}

void ImageControl::SetScale(double scale) {
    scale_ = scale;
    FitPicture();
    update();
}

void ImageControl::FitPicture() {
    if (autoSize_ && !picture_.isNull()) {
        resize(static_cast<int>(std::lround(picture_.width() * scale_)),
               static_cast<int>(std::lround(picture_.height() * scale_)));
    }
}

void ImageControl::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Prepare();
    update();
}

void ImageControl::Prepare() {
    if (!transparent_ || picture_.isNull()) {
        shown_ = picture_;
        return;
    }
    // ARGB32 gives each pixel the alpha channel and the QRgb layout the loop writes. The non-const
    // scanLine detaches shared data, so picture_ keeps its colours and transparency can be
    // switched off again.
    shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = shown_.pixel(0, shown_.height() - 1);
    for (int y = 0; y < shown_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < shown_.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
}

void ImageControl::Click() {
    emit clicked();
}

namespace {

bool IsPlainSpace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space && event.modifiers() == Qt::NoModifier;
}

}  // namespace

bool ImageControl::event(QEvent* event) {
    // A focused control takes Space for itself before any screen's shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        IsPlainSpace(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt send the key on as an ordinary press, which
        // keyPressEvent handles.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ImageControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ReloadBitmaps();
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    // Repeats are left out so that holding Space down clicks once.
    if (IsPlainSpace(*event) && !event->isAutoRepeat()) {
        event->accept();
        Activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Out of use, it is seen to be.
    if (!isEnabled()) {
        painter.setOpacity(0.35);
    }
    if (!shown_.isNull() && scale_ == 1.0) {
        painter.drawImage(0, 0, shown_);
    } else if (!shown_.isNull()) {
        // Whole device pixels per picture pixel keep the chart crisp.
        const double devicePixels = scale_ * devicePixelRatioF();
        // Scale 1.5 at device ratio 2 gives 3 device pixels, so no smoothing; at ratio 1 it gives
        // 1.5 and smooths. The tolerance absorbs floating-point error.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              std::abs(devicePixels - std::round(devicePixels)) > 1e-6);
        painter.drawImage(QRectF(0, 0, shown_.width() * scale_, shown_.height() * scale_), shown_);
    }
    if (hasFocus()) {
        painter.setPen(QPen(Qt::yellow, 1, Qt::SolidLine));
        // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is
        // shrunk to stay visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
    // At scale 3 the positions 3 to 5 all floor to picture pixel 1.
    const QPointF at = event->position() / scale_;
    emit pressed(event->button(), QPoint(static_cast<int>(std::floor(at.x())),
                                         static_cast<int>(std::floor(at.y()))));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the
    // bounds test.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        Click();
    }
}

}  // namespace velmora::controls
