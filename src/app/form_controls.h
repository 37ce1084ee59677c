#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "chart/draw_chart.h"

class QWidget;

namespace velmora::controls {
class ClickLabel;
class ImageButton;
class ImageToggle;
}  // namespace velmora::controls

namespace velmora::app {

// Builders for the controls the screens' layouts have in common. Each control
// is owned by its parent screen and carries its layout name as object name, so
// tests find it by that name.

// A text label in the screen font of height 17 that stands in for an image
// button's command; it is never shown.
controls::ClickLabel* HiddenLabel(QWidget* parent, const char* name, const QString& text,
                                  QRect place);

// A transparent image button; place is its size until its bitmap loads.
controls::ImageButton* MakeImageButton(QWidget* parent, const char* name, QRect place);

// A transparent image toggle at its place, unchecked; it takes the size of its
// bitmaps once they load.
controls::ImageToggle* MakeImageToggle(QWidget* parent, const char* name, QRect place);

// A screen button's images: "C" + stem shown, "H" + stem on hover and press.
void SetScreenButtonImages(controls::ImageButton* button, const QString& stem);

// The indicators the toggles show, given in the order of IndicatorToggles'
// fields: candles, short and long average, Ichimoku, psychological line,
// volume ratio, RSI, stochastics.
chart::IndicatorToggles ToggledIndicators(
    const std::array<const controls::ImageToggle*, 8>& toggles);

// Ticks the toggles, in the same order, as shown says.
void CheckIndicators(const std::array<controls::ImageToggle*, 8>& toggles,
                     const chart::IndicatorToggles& shown);

// Names and describes the eight indicator toggles, given in the order the
// screens show them: candles, short and long average, Ichimoku, volume ratio,
// RSI, psychological line, stochastics; the keys 1 to 8 press them.
void DescribeIndicatorToggles(const std::array<controls::ImageToggle*, 8>& toggles);

// The red "？" that opens the help.
controls::ClickLabel* HelpMark(QWidget* parent, QPoint at);

}  // namespace velmora::app
