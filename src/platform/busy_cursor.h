#pragma once

namespace velmora::platform {

// Shows a window's busy cursor for its lifetime and the default cursor after,
// also when the work in between fails. Window is anything with
// SetBusyCursor(bool).
template <typename Window>
class BusyCursor {
  public:
    explicit BusyCursor(Window& window) : window_(window) { window_.SetBusyCursor(true); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() { window_.SetBusyCursor(false); }

  private:
    Window& window_;
};

}  // namespace velmora::platform
