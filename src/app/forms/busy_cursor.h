#pragma once

namespace velmora::app {

// The hourglass for the life of the object: long operations hold one, and the
// default cursor comes back when it ends, also when the operation fails.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace velmora::app
