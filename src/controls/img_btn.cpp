/*
 * Shows one of three bitmaps for rest, pointer over and click, and raises a signal with each
 * pointer change. Qt's enter and leave events are translated into the virtual MouseEnter and
 * MouseLeave, while the base class calls Click. Bitmaps load through this class's own loader_, not
 * the base's.
 */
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
    // Load runs first, so a disabled button still gets its bitmap, only without showing it.
    if (cool_.Load(loader_, name) && isEnabled() && !cool_.empty()) {
        SetPicture(cool_.image());
    }
}

void TImgBtn::SetImgHot(const QString& name) {
    hot_.Load(loader_, name);
}

void TImgBtn::SetImgClick(const QString& name) {
    click_.Load(loader_, name);
}

void TImgBtn::Click() {
    if (!click_.empty()) {
        SetPicture(click_.image());
    }
    emit OnClick();
}

void TImgBtn::MouseEnter(TShiftState shift, int x, int y) {
    if (!isEnabled()) {
        return;
    }
    if (!hot_.empty()) {
        SetPicture(hot_.image());
    }
    // Raised even when there is no highlighted bitmap to show.
    emit OnMouseEnter(shift, x, y);
}

void TImgBtn::MouseLeave(TShiftState shift, int x, int y) {
    if (!isEnabled()) {
        return;
    }
    if (!cool_.empty()) {
        SetPicture(cool_.image());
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
    // After a leave this position may lie outside the button, with negative coordinates.
    const QPoint at = mapFromGlobal(QCursor::pos());
    MouseLeave(ShiftStateFromKeyboard(), at.x(), at.y());
}

}  // namespace velmora::controls
