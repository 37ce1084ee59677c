#pragma once

#include <QImage>
#include <QWidget>

#include "controls/shift_state.h"

namespace velmora::controls {

// A picture on a screen and the base of the image controls. It shows a copy of
// its picture at its top-left corner and owns every mouse press over it, so the
// screen behind starts no drag. A left press and release over it is a click.
class ImageControl : public QWidget {
    Q_OBJECT

  public:
    explicit ImageControl(QWidget* parent = nullptr);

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

  signals:
    void OnClick();
    // Any button pressed over the control, at client coordinates.
    void OnMouseDown(Qt::MouseButton button, velmora::controls::TShiftState shift, int x, int y);

  protected:
    // A completed click; raises OnClick.
    virtual void Click();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Prepare();

    QImage picture_;
    QImage shown_;  // picture_ as drawn, with the transparent colour cut out
    bool autoSize_ = false;
    bool transparent_ = false;
    bool leftPressed_ = false;
};

}  // namespace velmora::controls
