/*
 * Connects a board's mouse, keyboard and focus input to the rules object, so both kinds of chart
 * drive the same BoardScreen calls. A press is reduced to a button the rules know and a chart hit;
 * the two BindBoard forms differ in who works out the hit. Both then share one set of key
 * bindings.
 */
#include "app/forms/board_events.h"

#include <QKeySequence>
#include <QPoint>
#include <optional>
#include <utility>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/key_bindings.h"
#include "app/forms/trainer_chart_view.h"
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
        // An empty result makes both press handlers drop the event, so extra buttons such as back
        // or forward do not reach the rules.
        default:
            return std::nullopt;
    }
}

// The arrows, Space, Backspace and the chart's focus, alike on both boards.
void BindBoardKeys(QWidget* form, QWidget* chart, screens::BoardScreen& board) {
    // The callback shows the cursor when the chart takes the focus, so that the keys below have a
    // visible target.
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

}  // namespace

void BindBoard(QWidget* form, controls::ImageControl* chart, screens::BoardScreen& board,
               std::function<chart::BoardShape()> boardShape) {
    // boardShape is kept in the handler and asked again at each press, so the hit test uses the
    // layout of that moment rather than the one at binding time.
    Bind(chart, &controls::ImageControl::pressed, form,
         [&board, boardShape = std::move(boardShape)](Qt::MouseButton button, QPoint at) {
             if (const std::optional<screens::PressButton> pressed = PressButtonOf(button)) {
                 board.PressChart(*pressed, chart::HitChart(at.x(), at.y(), boardShape()));
             }
         });
    BindBoardKeys(form, chart, board);
}

void BindBoard(QWidget* form, TrainerChartView* chart, screens::BoardScreen& board) {
    Bind(chart, &TrainerChartView::pressed, form,
         [&board](Qt::MouseButton button, const chart::ChartHit& hit) {
             if (const std::optional<screens::PressButton> pressed = PressButtonOf(button)) {
                 board.PressChart(*pressed, hit);
             }
         });
    BindBoardKeys(form, chart, board);
}

}  // namespace velmora::app
