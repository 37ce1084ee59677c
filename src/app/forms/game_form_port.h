#pragma once

namespace velmora::app {

class RoundedScreen;

// The game screen as the menu opens it: the menu opens it for a game, marks it
// for shaping, shows it and hides itself.
class GameScreenPort {
  public:
    virtual ~GameScreenPort() = default;
    virtual RoundedScreen& Screen() = 0;
    virtual void OpenForGame() = 0;
};

}  // namespace velmora::app
