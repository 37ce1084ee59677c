#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "controls/resource_bitmap.h"

namespace velmora::controls {

// A picture on a screen and the base of the image controls. It shows a copy of
// its picture at its top-left corner and owns every mouse press over it, so the
// screen behind starts no drag. A left press and release over it is a click.
// The image controls load their named bitmaps through it. A control that takes
// the keyboard focus shows it with a yellow frame.
class ImageControl : public QWidget {
    Q_OBJECT

  public:
    explicit ImageControl(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    // The picture shown; a null image shows nothing.
    const QImage& Picture() const { return picture_; }
    // Shows a copy of picture; with AutoSize the control takes its size.
    void SetPicture(const QImage& picture);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // With Transparent the pixels of the colour at the picture's bottom-left
    // corner are not drawn, so the background shows through them.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Picture pixels are shown scale logical pixels wide: nearest-neighbour
    // where that makes whole device pixels, smoothed otherwise. Presses are
    // reported in picture pixels. With AutoSize the control takes the scaled
    // picture's size.
    double Scale() const { return scale_; }
    void SetScale(double scale);

    // The keyboard's click: what a left click does. Space runs it on a control
    // that has the keyboard focus.
    void Activate() { Click(); }

  signals:
    void clicked();
    // Any button pressed over the control, at picture coordinates (client
    // coordinates at scale 1).
    void pressed(Qt::MouseButton button, QPoint at);

  protected:
    // A completed click; raises clicked.
    virtual void Click();

    // Loads name into bitmap; false when it was loaded already (see NamedBitmap).
    bool Load(NamedBitmap& bitmap, const QString& name) { return bitmap.Load(loader_, name); }
    // Shows bitmap unless it is empty.
    void ShowBitmap(const NamedBitmap& bitmap);
    const BitmapLoader& Loader() const { return loader_; }
    // Loads the named bitmaps again and shows the current one: the captions
    // follow the language, which has just changed. Nothing by default.
    virtual void ReloadBitmaps() {}

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Prepare();
    void FitPicture();

    BitmapLoader loader_;
    QImage picture_;
    QImage shown_;  // picture_ as drawn, with the transparent colour cut out
    bool autoSize_ = false;
    bool transparent_ = false;
    bool leftPressed_ = false;
    double scale_ = 1.0;
};

}  // namespace velmora::controls
