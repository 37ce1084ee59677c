#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "chart/draw_chart.h"

class QWidget;

namespace velmora::controls {
class ImageToggle;
}  // namespace velmora::controls

namespace velmora::app {

// The indicator toggles along the top of the game and trainer screens, one
// per row of the indicator table that the bar shows. Each is named
// "indicator.<key>" and owned by the parent screen; keys 1, 2, ... press them
// from the left.
class IndicatorBar {
  public:
    enum class Row {
        // The classic bar: the eight rows with a place on it, in their places,
        // Ichimoku, psycho and stochastics two pixels lower.
        Staggered,
        // Every row on one line: those with a classic place in their order,
        // then the others in the table's.
        Level
    };

    // Builds the toggles unchecked, without their images; changed runs after
    // a player's click.
    IndicatorBar(QWidget* parent, Row row, std::function<void()> changed);

    void LoadImages();
    void Retranslate();

    // The ticked rows; a row the bar does not show is off.
    market::IndicatorToggles Checked() const;
    void Check(const market::IndicatorToggles& shown);

    // Out of use, the toggles look it and neither clicks nor keys change them.
    void SetEnabled(bool enabled);

    // Presses the toggle at a place from the left, as a click would.
    void Press(std::size_t place);
    // Keys 1, 2, ... press the toggles while screen's window is active.
    void BindKeys(QWidget* screen);

    // The toggles left to right, for a screen that lays them out itself.
    std::span<controls::ImageToggle* const> Toggles() const { return toggles_; }

  private:
    std::vector<std::size_t> rows_;  // the table row of each toggle, left to right
    std::vector<controls::ImageToggle*> toggles_;
};

}  // namespace velmora::app
