#pragma once

#include <optional>

#include "chart/board_picture.h"
#include "chart/chart_hit.h"
#include "draw/bitmap.h"
#include "screens/board_cursor.h"

namespace velmora::screens {

// The buttons a press on the chart may come with.
enum class PressButton { Left, Right, Middle };

// What the classic and the trainer screen share: a chart with a betting board
// at its right, which the mouse reaches through the chart's hit test and the
// keyboard through the board cursor the screen owns. A form forwards its
// chart's presses, resolved by the hit test of the chart it shows, and the
// board's keys here, the same way for both screens.
class BoardScreen {
  public:
    // A coin onto or off cell while a question is open.
    virtual void Stake(BoardCell cell) = 0;
    virtual void Unstake(BoardCell cell) = 0;
    // The figures of week under the chart, where it is drawn.
    virtual void ShowWeek(int week) = 0;
    // The chart without figures under it.
    virtual void ClearReadout() = 0;

    // A press on what the chart's hit test found: on a board cell the left
    // button stakes a coin and the right one takes it back; on a week any
    // button shows its figures, beside the weeks they are cleared.
    void PressChart(PressButton button, const chart::ChartHit& hit);
    // The arrow keys: the cursor moves, and its frame with it.
    void MoveCursor(CursorMove move);
    // Space and Backspace: a coin onto or off the cursor's cell while a
    // question is open; the cursor shows.
    void StakeAtCursor();
    void UnstakeAtCursor();
    // The board took the keyboard focus: a hidden cursor shows where it stands.
    void ShowCursor();
    const BoardCursor& cursor() const { return cursor_; }

  protected:
    BoardScreen() = default;
    BoardScreen(const BoardScreen&) = delete;
    BoardScreen& operator=(const BoardScreen&) = delete;
    ~BoardScreen() = default;

    // Whether a question is open, where the board takes stakes.
    virtual bool QuestionOpen() const = 0;
    // Shows the chart as drawn, with the cursor's frame where it belongs.
    virtual void ShowChart() = 0;
    // A new game or round: the cursor hidden on the top x8 cell.
    void ResetCursor() { cursor_ = {}; }
    bool CursorFrameShown() const { return cursor_.FrameShown(QuestionOpen()); }
    // A copy of a bitmap chart whose board has shape, with the cursor's frame
    // on it where the frame belongs: the chart itself stays as the mouse sees
    // it. Nothing where it does not.
    std::optional<draw::Bitmap> FramedChart(const draw::Bitmap& chart,
                                            const chart::BoardShape& shape) const;

  private:
    BoardCursor cursor_;
};

}  // namespace velmora::screens
