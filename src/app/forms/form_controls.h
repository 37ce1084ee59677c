#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "chart/draw_chart.h"

class QLabel;
class QWidget;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class ImageButton;
class ImageToggle;
}  // namespace velmora::controls

namespace velmora::app {

// Builders for the controls the screens' layouts have in common. Each control
// is owned by its parent screen and carries its layout name as object name, so
// tests find it by that name.

// A transparent image button; place is its size until its bitmap loads.
controls::ImageButton* MakeImageButton(QWidget* parent, const char* name, QRect place);

// A transparent image toggle at its place, unchecked; it takes the size of its
// bitmaps once they load.
controls::ImageToggle* MakeImageToggle(QWidget* parent, const char* name, QRect place);

// A screen button's images: "C" + stem shown, "H" + stem on hover and press.
void SetScreenButtonImages(controls::ImageButton* button, const QString& stem);

// Makes chart a Tab stop for its board: taking the focus calls onFocus (which
// shows the board cursor), and Space there goes to the screen's own key,
// which stakes, instead of pressing the chart.
void MakeBoardTabStop(QWidget* chart, std::function<void()> onFocus);

// A button the player reached by Tab is pressed by Space and by Return, before
// the screen's own keys of those names (stake, go on) take them. For image
// buttons and push buttons alike.
void PressedByKeysWhenFocused(QWidget* button);

// A line of light text at 12 pixels on the screen's dark background, at its
// place, top-left aligned: the screens' status and result lines.
QLabel* StatusLine(QWidget* parent, const char* name, QRect place);

// The red "？" that opens the help, its letter kHelpMarkSize pixels at 100%.
inline constexpr int kHelpMarkSize = 24;
controls::ClickLabel* HelpMark(QWidget* parent, QPoint at);

}  // namespace velmora::app
