#include "app/shell/window_shell.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/shell/rounded_region.h"
#include "app/startup/program_settings.h"
#include "controls/image_control.h"

namespace velmora::app {
namespace {

ScreenPoint CursorPosition() {
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

// Where frame's top-left corner goes for all of it to lie inside area: moved
// in as little as it takes, its top-left corner last when it is the larger.
QPoint WhollyInside(const QRect& frame, const QRect& area) {
    return {std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()))};
}

DragButton ToDragButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return DragButton::Left;
        case Qt::RightButton:
            return DragButton::Right;
        case Qt::MiddleButton:
            return DragButton::Middle;
        default:
            return DragButton::Other;
    }
}

}  // namespace

WindowShell::WindowShell(QSize clientSize, Frame frame)
    // A tool window gets no taskbar button from the window system, so none ever
    // shows, not even before the first shaping.
    : QWidget(nullptr, frame == Frame::Rounded ? Qt::Window | Qt::FramelessWindowHint | Qt::Tool
                                               : Qt::Window),
      frame_(frame),
      layoutSize_(clientSize) {
    if (frame_ == Frame::Rounded) {
        setFixedSize(clientSize);
    } else {
        setMinimumSize(clientSize);
        resize(clientSize);
    }
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void WindowShell::Activated() {
    if (!needsShaping_) {
        return;
    }
    Shape();
    AfterShaping();
}

void WindowShell::Shape() {
    if (frame_ == Frame::Rounded) {
        setMask(RoundedRegion(size()));
    }
    update();
    needsShaping_ = false;
}

QString WindowShell::PlaceName() const {
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void WindowShell::SetZoom(int percent) {
    zoom_ = percent;
    ApplyScale();
}

double WindowShell::Scale() const {
    return zoom_ / 100.0 / devicePixelRatioF();
}

void WindowShell::ApplyScale() {
    const double scale = Scale();
    if (scale == appliedScale_) {
        return;
    }
    if (layout_.empty()) {
        // Everything still stands where the layout put it.
        layoutFont_ = font();
        std::vector<QWidget*> holders{this};
        for (const QPointer<QWidget>& content : scaledContent_) {
            if (!content.isNull()) {
                holders.push_back(content.data());
            }
        }
        for (QWidget* holder : holders) {
            for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow()) {
                    layout_.push_back({child, child->geometry(), child->font(),
                                       child->testAttribute(Qt::WA_SetFont)});
                }
            }
        }
    }
    appliedScale_ = scale;
    if (frame_ == Frame::Normal) {
        FitMinimumSize();
        ApplyFontScale(scale);
        ScaleChanged(scale);
        if (placed_ && !isMaximized()) {
            KeepOnScreen();
        }
        return;
    }
    // Rounded as ZoomedLength rounds, which decides the zooms offered.
    const auto scaled = [scale](int length) {
        return static_cast<int>(std::lround(length * scale));
    };
    const auto scaledFont = [&](QFont font) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, scaled(font.pixelSize())));
        } else {
            font.setPointSizeF(font.pointSizeF() * scale);
        }
        return font;
    };
    QSize zoomed(scaled(layoutSize_.width()), scaled(layoutSize_.height()));
    if (const QScreen* screen = this->screen(); fitsScreen_ && screen != nullptr) {
        zoomed = zoomed.boundedTo(screen->availableGeometry().size());
    }
    setFixedSize(zoomed);
    setFont(scaledFont(layoutFont_));
    for (const LayoutPlace& place : layout_) {
        if (place.control.isNull()) {
            continue;
        }
        place.control->setGeometry(scaled(place.place.x()), scaled(place.place.y()),
                                   scaled(place.place.width()), scaled(place.place.height()));
        if (place.ownFont) {
            place.control->setFont(scaledFont(place.font));
        }
        if (auto* image = qobject_cast<controls::ImageControl*>(place.control.data())) {
            image->SetScale(scale);
        }
    }
    if (!needsShaping_) {
        setMask(RoundedRegion(size()));
    }
    if (placed_) {
        KeepOnScreen();
    }
    ScaleChanged(scale);
}

void WindowShell::FitMinimumSize() {
    // The smallest size grows with the text it must hold; a screen that fits
    // the screen's area keeps it, frame and all, within that area.
    QSize smallest(static_cast<int>(std::lround(layoutSize_.width() * Scale())),
                   static_cast<int>(std::lround(layoutSize_.height() * Scale())));
    if (const QScreen* screen = this->screen(); fitsScreen_ && screen != nullptr) {
        const QSize frame = frameGeometry().size() - size();
        smallest = smallest.boundedTo(screen->availableGeometry().size() - frame);
    }
    setMinimumSize(smallest);
}

void WindowShell::ApplyFontScale(double scale) {
    // Fonts and pictures grow; the layouts place the controls.
    if (layoutFontSet_) {
        setFont(ScaledFont(layoutFont_, scale));
    } else {
        layoutFont_ = font();
        layoutFontSet_ = true;
        setFont(ScaledFont(layoutFont_, scale));
    }
    for (auto* image : findChildren<controls::ImageControl*>()) {
        image->SetScale(scale);
    }
}

QFont WindowShell::ScaledFont(QFont font, double scale) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

void WindowShell::Place() {
    if (frame_ == Frame::Normal) {
        // Where and how large the player left it, maximized or not; else a
        // first size that suits the screen.
        if (const auto geometry = ProgramSettings().WindowGeometry(PlaceName());
            !geometry || !restoreGeometry(*geometry)) {
            FirstSize();
            CentreOnScreen();
        } else if (!isMaximized()) {
            // Saved on another screen, or at another zoom: wholly on this one.
            KeepOnScreen();
        }
        return;
    }
    // Back where the player left it, moved wholly onto the screen the saved
    // corner is on: a settings file may name a place a pixel from the edge.
    if (const auto at = ProgramSettings().WindowPosition(PlaceName())) {
        if (const QScreen* screen = QGuiApplication::screenAt(*at)) {
            move(WhollyInside(QRect(*at, frameGeometry().size()), screen->availableGeometry()));
            return;
        }
    }
    CentreOnScreen();
}

void WindowShell::FirstSize() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    // Most of the screen, without covering all of it, and no smaller than
    // the screen's own layout size.
    const QSize area = screen->availableGeometry().size();
    resize(std::clamp(area.width() * 85 / 100, std::min(minimumWidth(), area.width()), 1800),
           std::clamp(area.height() * 88 / 100, std::min(minimumHeight(), area.height()), 1250));
}

void WindowShell::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (frame_ == Frame::Normal && placed_) {
        ProgramSettings().SetWindowGeometry(PlaceName(), saveGeometry());
    }
}

void WindowShell::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(area.center());
    move(WhollyInside(frame, area));
}

void WindowShell::KeepOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    if (frame_ == Frame::Normal && fitsScreen_) {
        // Its frame is known once shown; larger than the area, it shrinks.
        FitMinimumSize();
        const QSize frame = frameGeometry().size() - size();
        resize(size().boundedTo(area.size() - frame));
    }
    move(WhollyInside(frameGeometry(), area));
}

void WindowShell::FormMouseDown(Qt::MouseButton button) {
    // The window system moves a normal window by its frame.
    if (frame_ == Frame::Rounded && drag_.MouseDown(ToDragButton(button), CursorPosition())) {
        grabMouse();
    }
}

void WindowShell::FormMouseMove() {
    if (const auto offset = drag_.MouseMove(CursorPosition())) {
        MoveBy(*offset);
    }
}

void WindowShell::FormMouseUp() {
    if (!drag_.Dragging()) {
        return;
    }
    releaseMouse();
    if (const auto offset = drag_.MouseUp(CursorPosition())) {
        MoveBy(*offset);
        ProgramSettings().SetWindowPosition(PlaceName(), pos());
    }
}

void WindowShell::MoveBy(ScreenPoint offset) {
    // Left edge first, then the top edge, as two moves.
    move(x() + offset.x, y());
    move(x(), y() + offset.y);
}

void WindowShell::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        ApplyScale();
        Place();
        placed_ = true;
        // Moved to a screen of another pixel ratio: the same zoom is another
        // scale there.
        if (QWindow* window = windowHandle()) {
            connect(window, &QWindow::screenChanged, this, [this] { ApplyScale(); });
        }
    }
    // Until the player tabs to a control, the keys belong to the screen
    // itself, and no control shows a focus frame it was never given.
    if (focusWidget() == nullptr) {
        setFocus(Qt::ActiveWindowFocusReason);
    }
    // The keys of the screen work at once, also without a window manager.
    activateWindow();
    // Showing a screen activates it. A window system without a window manager
    // may never report the activation, so the show counts as one.
    Activated();
}

void WindowShell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Activated();
    } else if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void WindowShell::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(event->button());
}

void WindowShell::mouseMoveEvent(QMouseEvent*) {
    FormMouseMove();
}

void WindowShell::mouseReleaseEvent(QMouseEvent*) {
    FormMouseUp();
}

}  // namespace velmora::app
