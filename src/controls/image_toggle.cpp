/*
 * Keeps a checked flag and shows the bitmap that belongs to it. Click and SetChecked both change
 * the flag before picture and announcement, which read it, but only Click emits clicked, so
 * setting the state from code raises no signal.
 */
#include "controls/image_toggle.h"

#include <QAccessible>
#include <utility>

namespace velmora::controls {

ImageToggle::ImageToggle(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent, std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
    // Tab reaches it, a click does not take the focus from where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ImageToggle::SetUncheckedImage(const QString& name) {
    if (Load(unchecked_, name) && isEnabled()) {
        ShowBitmap(unchecked_);
    }
}

void ImageToggle::SetCheckedImage(const QString& name) {
    Load(checkedImage_, name);
}

void ImageToggle::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    if (isEnabled()) {
        ShowState();
    }
    // Announced for a disabled control too: its flag has changed though its picture has not.
    AnnounceState();
}

void ImageToggle::Click() {
    checked_ = !checked_;
    ShowState();
    AnnounceState();
    emit clicked();
}

void ImageToggle::ReloadBitmaps() {
    unchecked_.Reload(Loader());
    checkedImage_.Reload(Loader());
    if (isEnabled()) {
        ShowState();
    }
}

void ImageToggle::AnnounceState() {
    QAccessible::State changed;
    // Names checked as the part that changed; it is not the new value.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace velmora::controls
