/*
 * Keeps two named bitmaps and a checked flag; clicks and SetChecked change the flag, and ShowState
 * hands the base control hot_ when it is set, else cool_.
 */
#include "controls/img_chk.h"

#include <utility>

namespace velmora::controls {

TImgCHK::TImgCHK(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent), loader_(std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
}

void TImgCHK::SetImgCool(const QString& name) {
    if (cool_.Load(loader_, name) && isEnabled() && !cool_.empty()) {
        SetPicture(cool_.image());
    }
}

void TImgCHK::SetImgHot(const QString& name) {
    hot_.Load(loader_, name);
}

void TImgCHK::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    if (isEnabled()) {
        ShowState();
    }
}

void TImgCHK::Click() {
    checked_ = !checked_;
    ShowState();
    // Raised last, so a slot already reads the new Checked().
    emit OnClick();
}

void TImgCHK::ShowState() {
    const NamedBitmap& shown = checked_ ? hot_ : cool_;
    // A state with no bitmap leaves the previous picture in place.
    if (!shown.empty()) {
        SetPicture(shown.image());
    }
}

}  // namespace velmora::controls
