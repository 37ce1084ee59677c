#pragma once

#include <QString>

#include "controls/image_control.h"
#include "controls/resource_bitmap.h"

namespace velmora::controls {

// An image check box: the unchecked bitmap is shown while unchecked, the
// checked one while checked. Every click toggles it; there is no hover effect.
class ImageToggle : public ImageControl {
    Q_OBJECT

  public:
    explicit ImageToggle(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    const QString& UncheckedImage() const { return unchecked_.name(); }
    // Loads the unchecked bitmap and shows it when the control is enabled,
    // whatever Checked is. Writing the stored name again does nothing.
    void SetUncheckedImage(const QString& name);

    const QString& CheckedImage() const { return checkedImage_.name(); }
    // Loads the checked bitmap; shows nothing.
    void SetCheckedImage(const QString& name);

    bool Checked() const { return checked_; }
    // Shows the state's bitmap; a disabled control keeps its image.
    void SetChecked(bool checked);

  protected:
    // Toggles state and image, then raises clicked once.
    void Click() override;
    void ReloadBitmaps() override;

  private:
    // Shows the bitmap of the current state, where it has one.
    void ShowState() { ShowBitmap(checked_ ? checkedImage_ : unchecked_); }
    // Tells screen readers that the state changed.
    void AnnounceState();

    bool checked_ = false;
    NamedBitmap unchecked_;
    NamedBitmap checkedImage_;
};

}  // namespace velmora::controls
