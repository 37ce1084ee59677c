/*
 * Routes mouse presses and board keys to the handlers a concrete screen supplies. Mouse hits carry
 * their own cell, keys use the cursor's, and both end in the same Stake and Unstake. The cursor
 * changes only through the handlers here and ResetCursor.
 */
#include "screens/board_screen.h"

#include <variant>

#include "chart/board_cursor_frame.h"
#include "chart/chart_hit.h"

namespace velmora::screens {

void BoardScreen::PressChart(PressButton button, const chart::ChartHit& hit) {
    // A middle press on a cell, or a hit of another kind than these three, changes nothing.
    if (const auto* cell = std::get_if<chart::BoardCell>(&hit)) {
        if (button == PressButton::Left) {
            Stake(*cell);
        } else if (button == PressButton::Right) {
            Unstake(*cell);
        }
    } else if (const auto* week = std::get_if<chart::ChartWeek>(&hit)) {
        ShowWeek(week->week);
    } else if (std::holds_alternative<chart::BesideWeeks>(hit)) {
        ClearReadout();
    }
}

void BoardScreen::MoveCursor(CursorMove move) {
    if (cursor_.Move(move, QuestionOpen())) {
        ShowChart();
    }
}

void BoardScreen::StakeAtCursor() {
    if (QuestionOpen()) {
        cursor_.Show(true);
        Stake(cursor_.Cell());
    }
}

void BoardScreen::UnstakeAtCursor() {
    if (QuestionOpen()) {
        cursor_.Show(true);
        Unstake(cursor_.Cell());
    }
}

void BoardScreen::ShowCursor() {
    if (cursor_.Show(QuestionOpen())) {
        ShowChart();
    }
}

std::optional<draw::Bitmap> BoardScreen::FramedChart(const draw::Bitmap& chart,
                                                     const chart::BoardShape& shape) const {
    if (!CursorFrameShown()) {
        return std::nullopt;
    }
    // Framing a copy means a moved cursor leaves no old frame to erase from the chart.
    draw::Bitmap framed = chart;
    const chart::CellArea cell = chart::CellAreaOf(cursor_.Cell(), shape);
    chart::DrawBoardCursorFrame(framed, cell.left, cell.top, cell.right, cell.bottom);
    return framed;
}

}  // namespace velmora::screens
