#pragma once

namespace velmora::app {

class WindowShell;

// The game screen as the menu opens it: the menu opens it for a game, marks it
// for shaping, shows it and hides itself.
class GameFormPort {
  public:
    virtual ~GameFormPort() = default;
    virtual WindowShell& Shell() = 0;
    virtual void OpenForGame() = 0;
};

}  // namespace velmora::app
