/*
 * Moves a keyboard cursor over the betting board and turns its stake keys into mouse presses on
 * the chart, so that GameScreen applies the same rules to both. The cell and a remembered height
 * together decide where a sideways move lands.
 */
#include "game/board_cursor.h"

#include <algorithm>

namespace velmora::game {
namespace {

int RowHeight(int column) {
    return BoardCursor::kRowHeight[static_cast<std::size_t>(column)];
}

int RowCount(int column) {
    return chart::kBoardRowsInColumn[static_cast<std::size_t>(column)];
}

// The row of column that holds the height, counted from the board's top.
int RowAtHeight(int column, int height) {
    return std::clamp(height / RowHeight(column), 0, RowCount(column) - 1);
}

}  // namespace

bool BoardCursor::Move(CursorMove move, Phase phase) {
    if (phase != Phase::Question) {
        return false;
    }
    if (!shown_) {
        shown_ = true;
        return true;
    }
    const BoardCell before = cell_;
    switch (move) {
        case CursorMove::Left:
            cell_.column = std::max(cell_.column - 1, 0);
            // Sideways moves leave height_ alone. From x8 row 3 it is 3 * 30 + 15 = 105: x4 gets
            // row 105 / 60 = 1, x2 gets 105 / 90 = 1, and on the way back x8 gets 105 / 30 = 3
            // again.
            cell_.row = RowAtHeight(cell_.column, height_);
            break;
        case CursorMove::Right:
            cell_.column = std::min(cell_.column + 1, chart::kBoardColumns - 1);
            cell_.row = RowAtHeight(cell_.column, height_);
            break;
        case CursorMove::Up:
            cell_.row = std::max(cell_.row - 1, 0);
            height_ = cell_.row * RowHeight(cell_.column) + RowHeight(cell_.column) / 2;
            break;
        case CursorMove::Down:
            cell_.row = std::min(cell_.row + 1, RowCount(cell_.column) - 1);
            height_ = cell_.row * RowHeight(cell_.column) + RowHeight(cell_.column) / 2;
            break;
    }
    return cell_ != before;
}

void BoardCursor::Stake(GameScreen& game) {
    Press(game, chart::MouseButton::Left);
}

void BoardCursor::Unstake(GameScreen& game) {
    Press(game, chart::MouseButton::Right);
}

void BoardCursor::Press(GameScreen& game, chart::MouseButton button) {
    if (game.phase() != Phase::Question) {
        return;
    }
    shown_ = true;
    // A point inside the cell, clear of its grid lines: where a click on it
    // would land.
    const CellArea area = Area(game.chartBitmap().width());
    game.PressChart(button, area.left + kColumnWidth / 2, area.top + RowHeight(cell_.column) / 2);
}

CellArea BoardCursor::Area(int bitmapWidth) const {
    // In a bitmap 480 wide, x8 row 0 has its left at 480 - 60 = 420 and its top at 20, so Press
    // clicks at 430, 35.
    const int left = bitmapWidth - kBoardWidth + kColumnWidth * cell_.column;
    const int top = kTop + RowHeight(cell_.column) * cell_.row;
    return {left, top, left + kColumnWidth, top + RowHeight(cell_.column)};
}

}  // namespace velmora::game
