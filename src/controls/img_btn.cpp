#include "controls/img_btn.h"

#include <QCursor>
#include <utility>

namespace velmora::controls {

TImgBtn::TImgBtn(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent), loader_(std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
}

void TImgBtn::SetImgCool(const QString& name) {
    if (name == coolName_) {
        return;
    }
    coolName_ = name;
    cool_ = LoadNamedBitmap(loader_, name);
    if (isEnabled() && !coolName_.isEmpty()) {
        SetPicture(cool_);
    }
}

void TImgBtn::SetImgHot(const QString& name) {
    if (name == hotName_) {
        return;
    }
    hotName_ = name;
    hot_ = LoadNamedBitmap(loader_, name);
}

void TImgBtn::SetImgClick(const QString& name) {
    if (name == clickName_) {
        return;
    }
    clickName_ = name;
    click_ = LoadNamedBitmap(loader_, name);
}

void TImgBtn::Click() {
    if (!clickName_.isEmpty()) {
        SetPicture(click_);
    }
    emit OnClick();
}

void TImgBtn::MouseEnter(TShiftState shift, int x, int y) {
    if (!isEnabled()) {
        return;
    }
    if (!hotName_.isEmpty()) {
        SetPicture(hot_);
    }
    emit OnMouseEnter(shift, x, y);
}

void TImgBtn::MouseLeave(TShiftState shift, int x, int y) {
    if (!isEnabled()) {
        return;
    }
    if (!coolName_.isEmpty()) {
        SetPicture(cool_);
    }
    emit OnMouseLeave(shift, x, y);
}

void TImgBtn::enterEvent(QEnterEvent* event) {
    ImageControl::enterEvent(event);
    const QPoint at = mapFromGlobal(QCursor::pos());
    MouseEnter(ShiftStateFromKeyboard(), at.x(), at.y());
}

void TImgBtn::leaveEvent(QEvent* event) {
    ImageControl::leaveEvent(event);
    const QPoint at = mapFromGlobal(QCursor::pos());
    MouseLeave(ShiftStateFromKeyboard(), at.x(), at.y());
}

}  // namespace velmora::controls
