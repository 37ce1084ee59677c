#pragma once

#include <QPoint>
#include <QString>

#include "controls/image_control.h"
#include "controls/resource_bitmap.h"

namespace velmora::controls {

// An image button: the normal bitmap, the hover bitmap while the pointer is
// over it and the pressed bitmap after a click, which stays until the pointer
// leaves or enters again.
class ImageButton : public ImageControl {
    Q_OBJECT

  public:
    explicit ImageButton(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    const QString& NormalImage() const { return normal_.name(); }
    // Loads the normal bitmap and shows it at once when the button is enabled.
    // Writing the stored name again does nothing. A load failure throws and
    // keeps the new name.
    void SetNormalImage(const QString& name);

    const QString& HoverImage() const { return hover_.name(); }
    // Loads the hover bitmap; shows nothing.
    void SetHoverImage(const QString& name);

    const QString& PressedImage() const { return pressed_.name(); }
    // Loads the pressed bitmap; shows nothing.
    void SetPressedImage(const QString& name);

  signals:
    // The pointer entered or left the enabled button, at client coordinates.
    void pointerEntered(QPoint at);
    void pointerLeft(QPoint at);

  protected:
    // Shows the pressed bitmap, then raises clicked.
    void Click() override;

    void ReloadBitmaps() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    NamedBitmap normal_;
    NamedBitmap hover_;
    NamedBitmap pressed_;
};

}  // namespace velmora::controls
