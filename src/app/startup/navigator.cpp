/*
 * Switches between screens by a fixed table of allowed moves and a map of how each screen is
 * reached. Open checks the table, fetches the target through its function, readies and shows it,
 * and hides the opener last. Going back needs no history, since the screen to return to follows
 * from the one being left.
 */
#include "app/startup/navigator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/shell/window_shell.h"

namespace velmora::app {
namespace {

struct Move {
    ScreenId from;
    ScreenId to;
};

constexpr std::array kMoves{
    Move{ScreenId::Menu, ScreenId::Game},        Move{ScreenId::Menu, ScreenId::Trainer},
    Move{ScreenId::Menu, ScreenId::Editor},      Move{ScreenId::Menu, ScreenId::Statistics},
    Move{ScreenId::Editor, ScreenId::ChartView},
};

}  // namespace

bool Navigator::HasMove(ScreenId from, ScreenId to) {
    return std::ranges::any_of(
        kMoves, [&](const Move& move) { return move.from == from && move.to == to; });
}

ScreenId Navigator::ReturnOf(ScreenId from) {
    return from == ScreenId::ChartView ? ScreenId::Editor : ScreenId::Menu;
}

void Navigator::Place(ScreenId id, Destination destination) {
    destinations_[id] = std::move(destination);
}

WindowShell* Navigator::Screen(ScreenId id) const {
    const auto found = destinations_.find(id);
    // Null both for a screen never placed and for one placed without a function.
    return found != destinations_.end() && found->second.screen ? found->second.screen() : nullptr;
}

bool Navigator::Open(ScreenId from, ScreenId to, int row) {
    if (!HasMove(from, to)) {
        return false;
    }
    WindowShell* target = Screen(to);
    if (target == nullptr) {
        return false;
    }
    // at() cannot throw here: Screen() has just found this entry.
    if (const auto& ready = destinations_.at(to).ready) {
        ready(row);
    }
    // Shown before the opener hides, so the program never has no window.
    target->SetNeedsShaping(true);
    target->show();
    if (WindowShell* opener = Screen(from)) {
        opener->hide();
    }
    return true;
}

void Navigator::ShowReturnOf(ScreenId from) {
    // Leaving the menu leads to the menu itself.
    if (WindowShell* back = Screen(ReturnOf(from))) {
        back->show();
    }
}

}  // namespace velmora::app
