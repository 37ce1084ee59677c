#pragma once

namespace velmora::app {

class RoundedScreen;

// The trainer screen as the menu opens it: at its start page.
class TrainerScreenPort {
  public:
    virtual ~TrainerScreenPort() = default;
    virtual RoundedScreen& Screen() = 0;
    virtual void OpenTrainer() = 0;
};

}  // namespace velmora::app
