#include "controls/image_control.h"

#include <QMouseEvent>
#include <QPainter>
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
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.size());
    }
    update();
}

void ImageControl::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.size());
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

void ImageControl::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
    emit pressed(event->button(), event->position().toPoint());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        Click();
    }
}

}  // namespace velmora::controls
