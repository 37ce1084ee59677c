#pragma once

#include <QImage>
#include <QString>

#include "controls/image_control.h"
#include "controls/resource_bitmap.h"

namespace velmora::controls {

// An image check box: ImgCool is shown while unchecked, ImgHot while checked.
// Every click toggles it; there is no hover effect.
class TImgCHK : public ImageControl {
    Q_OBJECT

  public:
    explicit TImgCHK(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    const QString& ImgCool() const { return cool_.name(); }
    // Loads the unchecked bitmap and shows it when the control is enabled,
    // whatever Checked is. Writing the stored name again does nothing.
    void SetImgCool(const QString& name);

    const QString& ImgHot() const { return hot_.name(); }
    // Loads the checked bitmap; shows nothing.
    void SetImgHot(const QString& name);

    bool Checked() const { return checked_; }
    // Shows the state's bitmap; a disabled control keeps its image.
    void SetChecked(bool checked);

  protected:
    // Toggles state and image, then raises OnClick once.
    void Click() override;

  private:
    // Shows the bitmap of the current state, where it has one.
    void ShowState();

    BitmapLoader loader_;
    bool checked_ = false;
    NamedBitmap cool_;
    NamedBitmap hot_;
};

}  // namespace velmora::controls
