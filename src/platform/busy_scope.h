#pragma once

namespace velmora::platform {

// Tells a window the screen is busy for the object's lifetime and idle after,
// also when the work in between fails. Window is anything with
// ShowBusy(bool).
template <typename Window>
class BusyScope {
  public:
    explicit BusyScope(Window& window) : window_(window) { window_.ShowBusy(true); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { window_.ShowBusy(false); }

  private:
    Window& window_;
};

}  // namespace velmora::platform
