#pragma once

#include <array>

#include "game/betting_board.h"
#include "game/game_screen.h"

namespace velmora::game {

// A cell of the betting board: column 0 is x8, 1 x4, 2 x2; row 0 the highest.
struct BoardCell {
    int column = 0;
    int row = 0;
    bool operator==(const BoardCell&) const = default;
};

// A cell's place in the chart bitmap: left and top on its grid lines, right
// and bottom on the next ones (outside the cell).
struct CellArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CellArea&) const = default;
};

enum class CursorMove { Left, Right, Up, Down };

// The keyboard's place on the betting board. It reads the board's shape as
// the player sees it: three columns of 20 pixels at the chart's right edge,
// from y 20, with six rows of 30 pixels for x8, three of 60 for x4 and two of
// 90 for x2. It starts hidden on the top cell of x8; the first key shows it
// where it stands. A move to another column lands on the cell at the height
// the cursor was last moved to, so that going across and back returns to the
// same cell.
class BoardCursor {
  public:
    static constexpr int kTop = 20;
    static constexpr int kColumnWidth = 20;
    static constexpr int kBoardWidth = 60;
    static constexpr std::array<int, 3> kRowHeight{30, 60, 90};

    bool Shown() const { return shown_; }
    BoardCell Cell() const { return cell_; }

    // Moves the cursor while a question is open, where the board takes
    // stakes; at the board's edge it stays. A hidden cursor only shows.
    // Returns whether anything changed.
    bool Move(CursorMove move, Phase phase);

    // Space and Backspace: the mouse's left and right button on the cell, with
    // the same rules. The cursor shows while a question is open.
    void Stake(GameScreen& game);
    void Unstake(GameScreen& game);

    // Whether the frame belongs on the chart: shown, and a question open.
    bool FrameShown(Phase phase) const { return shown_ && phase == Phase::Question; }

    // The cell's place in a chart bitmap bitmapWidth wide.
    CellArea Area(int bitmapWidth) const;

  private:
    void Press(GameScreen& game, chart::MouseButton button);

    BoardCell cell_;
    // The middle of the row last chosen, in pixels from the board's top.
    int height_ = kRowHeight[0] / 2;
    bool shown_ = false;
};

}  // namespace velmora::game
