#pragma once

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

#include "app/shell/window_drag.h"

namespace velmora::app {

// The shell every screen of the program shares: a black window without border
// or title bar, cut to a rectangle with rounded corners, without a taskbar
// button, that the player drags by its background.
//
// A screen that opens another sets NeedsShaping on it, shows it, then hides
// itself. The first activation after that shapes the window and runs the
// screen's own start-up (AfterShaping); an activation without NeedsShaping
// does nothing. Presses on the screen's controls belong to the controls and
// start no drag.
class WindowShell : public QWidget {
    Q_OBJECT

  public:
    // The rounded shell, or a normal window with the window system's frame
    // that the player resizes, maximizes and that keeps its size; its
    // controls stand in layouts, so a zoom changes only their fonts and
    // pictures.
    enum class Frame { Rounded, Normal };

    // A hidden screen of the given client size (the smallest size of a
    // Normal one at 100%), with NeedsShaping set.
    explicit WindowShell(QSize clientSize, Frame frame = Frame::Rounded);

    bool NeedsShaping() const { return needsShaping_; }
    void SetNeedsShaping(bool needsShaping) { needsShaping_ = needsShaping; }

    bool Dragging() const { return drag_.Dragging(); }
    ScreenPoint DragOrigin() const { return drag_.DragOrigin(); }

    // The zoom in percent of device pixels (see zoom_steps.h). The screen and
    // its controls grow with it; image controls scale their pictures and map
    // presses back to picture pixels, so clicks land where they did at 100%.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // Logical pixels per layout pixel at the current zoom on this screen.
    double Scale() const;
    // The window's size at 100%.
    QSize LayoutSize() const { return layoutSize_; }

    // A screen that lays itself out for the size it is given (or scrolls)
    // takes at most the screen's available area at any zoom, so it never
    // limits the zooms the fixed screens are offered.
    bool FitsScreen() const { return fitsScreen_; }

    // The name under which the window's position is remembered.
    QString PlaceName() const;

  protected:
    // Shapes the window when NeedsShaping is set, then runs AfterShaping.
    void Activated();
    // The screen's own start-up after a shaping; nothing by default.
    virtual void AfterShaping() {}
    // Sets every text the screen shows in the language in use; called by the
    // screen's constructor and again whenever the player changes language.
    virtual void Retranslate() {}
    // What the screen scales beyond the places and fonts of its controls.
    virtual void ScaleChanged(double /*scale*/) {}

    // Makes the screen one that fits the screen's area (see FitsScreen).
    void SetFitsScreen(bool fits) { fitsScreen_ = fits; }
    // The controls on content (a scrolled page of the screen, say) grow with
    // the zoom as the screen's own do. Called before the first zoom.
    void ScaleWithScreen(QWidget* content) { scaledContent_.push_back(content); }

    // The drag by the background; the cursor is read from the window system.
    void FormMouseDown(Qt::MouseButton button);
    void FormMouseMove();
    void FormMouseUp();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // A control's place and font at 100%.
    struct LayoutPlace {
        QPointer<QWidget> control;
        QRect place;
        QFont font;
        bool ownFont;
    };

    void Shape();
    void Place();
    void CentreOnScreen();
    void KeepOnScreen();
    void MoveBy(ScreenPoint offset);
    void ApplyScale();
    void ApplyFontScale(double scale);
    void FitMinimumSize();
    static QFont ScaledFont(QFont font, double scale);
    void FirstSize();

    Frame frame_ = Frame::Rounded;
    bool needsShaping_ = true;
    bool placed_ = false;
    bool fitsScreen_ = false;
    WindowDrag drag_;
    int zoom_ = 100;
    double appliedScale_ = 1.0;
    QSize layoutSize_;
    QFont layoutFont_;
    bool layoutFontSet_ = false;
    std::vector<LayoutPlace> layout_;
    std::vector<QPointer<QWidget>> scaledContent_;
};

}  // namespace velmora::app
