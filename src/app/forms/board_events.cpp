#include "app/forms/board_events.h"

#include <QKeySequence>
#include <QPoint>
#include <optional>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/key_bindings.h"
#include "controls/image_control.h"
#include "screens/board_screen.h"

namespace velmora::app {
namespace {

// The buttons the chart answers; others do nothing there.
std::optional<screens::PressButton> PressButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return screens::PressButton::Left;
        case Qt::RightButton:
            return screens::PressButton::Right;
        case Qt::MiddleButton:
            return screens::PressButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

void BindBoard(QWidget* form, controls::ImageControl* chart, screens::BoardScreen& board) {
    Bind(chart, &controls::ImageControl::pressed, form,
         [&board](Qt::MouseButton button, QPoint at) {
             if (const std::optional<screens::PressButton> pressed = PressButtonOf(button)) {
                 board.PressChart(*pressed, at.x(), at.y());
             }
         });
    MakeBoardTabStop(chart, [&board] { board.ShowCursor(); });
    using screens::CursorMove;
    BindKeys(form,
             {
                 {QKeySequence(Qt::Key_Left), [&board] { board.MoveCursor(CursorMove::Left); }},
                 {QKeySequence(Qt::Key_Right), [&board] { board.MoveCursor(CursorMove::Right); }},
                 {QKeySequence(Qt::Key_Up), [&board] { board.MoveCursor(CursorMove::Up); }},
                 {QKeySequence(Qt::Key_Down), [&board] { board.MoveCursor(CursorMove::Down); }},
                 {QKeySequence(Qt::Key_Space), [&board] { board.StakeAtCursor(); }},
                 {QKeySequence(Qt::Key_Backspace), [&board] { board.UnstakeAtCursor(); }},
             });
}

}  // namespace velmora::app
