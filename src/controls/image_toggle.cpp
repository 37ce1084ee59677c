#include "controls/image_toggle.h"

#include <utility>

namespace velmora::controls {

ImageToggle::ImageToggle(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent, std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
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
}

void ImageToggle::Click() {
    checked_ = !checked_;
    ShowState();
    emit clicked();
}

}  // namespace velmora::controls
