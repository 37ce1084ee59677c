#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <functional>

#include "chart/draw_chart.h"

class QWidget;

namespace velmora::controls {
class ImageToggle;
}  // namespace velmora::controls

namespace velmora::app {

// The eight indicator toggles along the top of the game and trainer screens,
// left to right: candles, short and long average, Ichimoku, volume ratio, RSI,
// psychological line, stochastics. Each is named "indicator.<role>" and owned
// by the parent screen; keys 1 to 8 press them in that order.
class IndicatorBar {
  public:
    enum class Row {
        Level,     // all eight on one line
        Staggered  // Ichimoku, psycho and stochastics two pixels lower, as on the game screen
    };

    // Builds the toggles unchecked, without their images; changed runs after
    // a player's click.
    IndicatorBar(QWidget* parent, Row row, std::function<void()> changed);

    void LoadImages();
    void Retranslate();

    market::IndicatorToggles Checked() const;
    void Check(const market::IndicatorToggles& shown);

    // Out of use, the toggles look it and neither clicks nor keys change them.
    void SetEnabled(bool enabled);

    // Presses the toggle at a place from the left, as a click would.
    void Press(std::size_t index);
    // Keys 1 to 8 press the toggles while screen's window is active.
    void BindKeys(QWidget* screen);

    static constexpr std::size_t kCount = 8;

    // The toggles left to right, for a screen that lays them out itself.
    const std::array<controls::ImageToggle*, kCount>& Toggles() const { return toggles_; }

  private:
    std::array<controls::ImageToggle*, kCount> toggles_{};
};

}  // namespace velmora::app
