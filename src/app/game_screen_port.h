#pragma once

namespace velmora::app {

class RoundedScreen;

// The game screen as the menu opens it: the menu sets Phase (-1 for a game)
// and NeedsShaping on it, shows it and hides itself.
class GameScreenPort {
  public:
    virtual ~GameScreenPort() = default;
    virtual RoundedScreen& Screen() = 0;
    virtual void SetPhase(int phase) = 0;
};

}  // namespace velmora::app
