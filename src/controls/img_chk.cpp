#include "controls/img_chk.h"

#include <utility>

namespace velmora::controls {

TImgCHK::TImgCHK(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent), loader_(std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
}

void TImgCHK::SetImgCool(const QString& name) {
    if (name == coolName_) {
        return;
    }
    coolName_ = name;
    cool_ = LoadNamedBitmap(loader_, name);
    if (isEnabled() && !coolName_.isEmpty()) {
        SetPicture(cool_);
    }
}

void TImgCHK::SetImgHot(const QString& name) {
    if (name == hotName_) {
        return;
    }
    hotName_ = name;
    hot_ = LoadNamedBitmap(loader_, name);
}

void TImgCHK::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    if (!isEnabled()) {
        return;
    }
    if (checked_ && !hotName_.isEmpty()) {
        SetPicture(hot_);
    } else if (!checked_ && !coolName_.isEmpty()) {
        SetPicture(cool_);
    }
}

void TImgCHK::Click() {
    checked_ = !checked_;
    if (checked_ && !hotName_.isEmpty()) {
        SetPicture(hot_);
    } else if (!checked_ && !coolName_.isEmpty()) {
        SetPicture(cool_);
    }
    emit OnClick();
}

}  // namespace velmora::controls
