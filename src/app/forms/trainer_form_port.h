#pragma once

namespace velmora::app {

class WindowShell;

// The trainer screen as the menu opens it: at its start page.
class TrainerFormPort {
  public:
    virtual ~TrainerFormPort() = default;
    virtual WindowShell& Shell() = 0;
    virtual void OpenTrainer() = 0;
};

}  // namespace velmora::app
