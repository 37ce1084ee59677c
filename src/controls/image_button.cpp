/*
 * Swaps a button's picture between three named bitmaps as the pointer enters, leaves or clicks.
 * The base class handles presses and keys and calls Click; enter and leave are handled here.
 * Pictures are shown through ShowBitmap, so an empty bitmap leaves the previous one on view.
 */
#include "controls/image_button.h"

#include <QCursor>
#include <utility>

namespace velmora::controls {

ImageButton::ImageButton(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent, std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
    // Tab reaches it, a click does not take the focus from where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::SetNormalImage(const QString& name) {
    if (Load(normal_, name) && isEnabled()) {
        ShowBitmap(normal_);
    }
}

void ImageButton::SetHoverImage(const QString& name) {
    Load(hover_, name);
}

void ImageButton::SetPressedImage(const QString& name) {
    // Screens mostly press with the hover bitmap: share it rather than decode
    // it twice.
    if (!name.isEmpty() && name == hover_.name()) {
        // Sharing needs the hover name to be set first; otherwise the pressed bitmap is loaded on
        // its own.
        pressed_ = hover_;
        return;
    }
    Load(pressed_, name);
}

void ImageButton::ReloadBitmaps() {
    const bool pressedIsHover = pressed_.name() == hover_.name();
    normal_.Reload(Loader());
    hover_.Reload(Loader());
    if (pressedIsHover) {
        // Copied only after hover_ is reloaded, or the old language's caption would stay.
        pressed_ = hover_;
    } else {
        pressed_.Reload(Loader());
    }
    if (isEnabled()) {
        // A button still showing its pressed bitmap goes back to hover or normal here.
        ShowBitmap(underMouse() ? hover_ : normal_);
    }
}

void ImageButton::Click() {
    ShowBitmap(pressed_);
    emit clicked();
}

void ImageButton::enterEvent(QEnterEvent* event) {
    ImageControl::enterEvent(event);
    if (!isEnabled()) {
        return;
    }
    ShowBitmap(hover_);
    emit pointerEntered(mapFromGlobal(QCursor::pos()));
}

void ImageButton::leaveEvent(QEvent* event) {
    ImageControl::leaveEvent(event);
    if (!isEnabled()) {
        return;
    }
    ShowBitmap(normal_);
    emit pointerLeft(mapFromGlobal(QCursor::pos()));
}

}  // namespace velmora::controls
