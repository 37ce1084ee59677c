#pragma once

#include <functional>
#include <map>

namespace velmora::app {

class WindowShell;

// The program's screens as the navigator knows them. The chart view is the
// game screen opened on one stock of the list.
enum class ScreenId { Menu, Game, ChartView, Editor, Trainer, Statistics };

// Which screen shows after which, in one place. The menu opens the game, the
// trainer, the editor and the statistics; the editor opens the chart view of
// a row. Leaving the chart view shows the editor again, leaving any other
// screen the menu.
class Navigator {
  public:
    // How a screen is reached: the screen, made when first asked for (null
    // when the program has none), and what readies it for being opened; the
    // chart view gets the row it shows.
    struct Destination {
        std::function<WindowShell*()> screen;
        std::function<void(int row)> ready;
    };

    void Place(ScreenId id, Destination destination);

    // Opens to from from, where the program has that move and to is placed:
    // readied, shaped anew, shown, and from hidden after. False where not.
    bool Open(ScreenId from, ScreenId to, int row = 0);
    // Shows the screen that leaving from goes back to. from hides itself
    // when its rules let it go.
    void ShowReturnOf(ScreenId from);

    static bool HasMove(ScreenId from, ScreenId to);
    static ScreenId ReturnOf(ScreenId from);

  private:
    WindowShell* Screen(ScreenId id) const;

    std::map<ScreenId, Destination> destinations_;
};

}  // namespace velmora::app
