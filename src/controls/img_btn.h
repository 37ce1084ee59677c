#pragma once

#include <QImage>
#include <QString>

#include "controls/image_control.h"
#include "controls/resource_bitmap.h"

namespace velmora::controls {

// An image button: the normal bitmap (ImgCool), the highlighted one while the
// pointer is over it (ImgHot) and the pressed one after a click (ImgClick),
// which stays until the pointer leaves or enters again.
class TImgBtn : public ImageControl {
    Q_OBJECT

  public:
    explicit TImgBtn(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    const QString& ImgCool() const { return cool_.name(); }
    // Loads the normal bitmap and shows it at once when the button is enabled.
    // Writing the stored name again does nothing. A load failure throws and
    // keeps the new name.
    void SetImgCool(const QString& name);

    const QString& ImgHot() const { return hot_.name(); }
    // Loads the highlighted bitmap; shows nothing.
    void SetImgHot(const QString& name);

    const QString& ImgClick() const { return click_.name(); }
    // Loads the pressed bitmap; shows nothing.
    void SetImgClick(const QString& name);

  signals:
    // The pointer entered or left the enabled button, at client coordinates.
    void OnMouseEnter(velmora::controls::TShiftState shift, int x, int y);
    void OnMouseLeave(velmora::controls::TShiftState shift, int x, int y);

  protected:
    // Shows the pressed bitmap, then raises OnClick.
    void Click() override;
    // Highlight and event, unless the button is disabled.
    virtual void MouseEnter(TShiftState shift, int x, int y);
    // Normal bitmap and event, unless the button is disabled.
    virtual void MouseLeave(TShiftState shift, int x, int y);

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    BitmapLoader loader_;
    NamedBitmap cool_;
    NamedBitmap hot_;
    NamedBitmap click_;
};

}  // namespace velmora::controls
