#pragma once

#include "market/board_cell.h"

namespace velmora::screens {

using market::BoardCell;

enum class CursorMove { Left, Right, Up, Down };

// The keyboard's place on a betting board. It starts hidden on the top cell
// of x8; the first key shows it where it stands. A move to another column
// lands on the cell beside the height the cursor was last moved to, so that
// going across and back returns to the same cell.
class BoardCursor {
  public:
    bool Shown() const { return shown_; }
    BoardCell Cell() const { return cell_; }

    // Moves the cursor while a question is open, where the board takes
    // stakes; at the board's edge it stays. A hidden cursor only shows.
    // Returns whether anything changed.
    bool Move(CursorMove move, bool questionOpen);
    // Shows a hidden cursor where it stands while a question is open, as
    // when the board takes the keyboard focus or a key stakes on its cell.
    // Returns whether it appeared.
    bool Show(bool questionOpen) {
        const bool appears = questionOpen && !shown_;
        shown_ = shown_ || appears;
        return appears;
    }

    // Whether the frame belongs on the chart: shown, and a question open.
    bool FrameShown(bool questionOpen) const { return shown_ && questionOpen; }

  private:
    BoardCell cell_;
    // The middle of the row last chosen, in half x8 rows from the board's top.
    int halfRows_ = 1;
    bool shown_ = false;
};

}  // namespace velmora::screens
