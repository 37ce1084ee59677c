#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <variant>

#include "chart/chart_hit.h"

namespace velmora::app {

// Turns a press on a chart image into the screen's intent through the chart's
// hit test: on a board cell the left button stakes a coin and the right one
// takes it back; on a week any of the three buttons shows its figures, beside
// the weeks it clears them. Screen is the game's or the trainer's rules.
template <typename Screen>
void PressOnChart(Screen& screen, Qt::MouseButton button, const chart::ChartHit& hit) {
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) {
        return;
    }
    if (const auto* cell = std::get_if<chart::BoardCell>(&hit)) {
        if (button == Qt::LeftButton) {
            screen.Stake(*cell);
        } else if (button == Qt::RightButton) {
            screen.Unstake(*cell);
        }
    } else if (const auto* week = std::get_if<chart::ChartWeek>(&hit)) {
        screen.ShowWeek(week->week);
    } else if (std::holds_alternative<chart::BesideWeeks>(hit)) {
        screen.ClearReadout();
    }
}

template <typename Screen>
void PressOnChart(Screen& screen, Qt::MouseButton button, QPoint at,
                  const chart::BoardShape& board) {
    PressOnChart(screen, button, chart::HitChart(at.x(), at.y(), board));
}

}  // namespace velmora::app
