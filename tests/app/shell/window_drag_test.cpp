// The drag rule: a left press starts it, moves and the release move the window
// by the cursor's travel since the last step, any release ends it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shell/window_drag.h"

namespace velmora::app {
namespace {

// Replays scripted mouse events through a WindowDrag and checks, after each, the offset it
// returned, whether a drag is still on and, where it applies, the stored origin. The object keeps
// its state from step to step, so the order within a case matters. An expected offset is the
// cursor minus the origin left by earlier steps. A separate test covers an object that was never
// pressed.
enum class Event { Down, Move, Up };

struct Step {
    Event event;
    DragButton button;  // for Down and Up
    ScreenPoint cursor;
    // Empty means no drag was there to move anything; {0, 0} is a real step of a drag whose cursor
    // stayed in place.
    std::optional<ScreenPoint> offset;  // what the step moves the window by
    bool draggingAfter;
};

constexpr auto L = DragButton::Left;
constexpr auto R = DragButton::Right;
constexpr auto M = DragButton::Middle;
constexpr std::optional<ScreenPoint> kNoMove;

struct DragCase {
    std::string name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DragCase. Failures then print the name, not raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(WindowDragTest, FollowsTheCursorStepByStep) {
    WindowDrag drag;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        std::optional<ScreenPoint> offset;
        switch (step.event) {
            case Event::Down:
                // Only a left press starts (or restarts) a drag.
                EXPECT_EQ(drag.MouseDown(step.button, step.cursor), step.button == L);
                // A press returns no offset, so each Down step in the tables has to expect
                // kNoMove.
                offset = kNoMove;
                break;
            case Event::Move:
                offset = drag.MouseMove(step.cursor);
                break;
            case Event::Up:
                // MouseUp is not told the button, which is why a right release can end a left
                // drag.
                offset = drag.MouseUp(step.cursor);
                break;
        }
        EXPECT_EQ(offset, step.offset);
        EXPECT_EQ(drag.Dragging(), step.draggingAfter);
        // Other presses leave the origin alone: after a left press at {0, 0}, a right one at {4,
        // 4} changes nothing, and the release at {6, 8} still gives {6, 8}. Steps with neither a
        // drag nor an offset are left out as well.
        if (step.event != Event::Down || step.button == L) {
            if (drag.Dragging() || step.offset) {
                EXPECT_EQ(drag.DragOrigin(), step.cursor);
            }
        }
    }
}

// In the first case the offsets are {130-100, 90-100} = {30, -10}, then {1, 0}, then {140-131,
// 95-90} = {9, 5}. They add up to {40, -5}, the whole way from press to release. The case names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Drags, WindowDragTest,
    ::testing::Values(DragCase{"LeftDragAcrossThenUpAndRelease",
                               {{Event::Down, L, {100, 100}, kNoMove, true},
                                {Event::Move, L, {130, 90}, ScreenPoint{30, -10}, true},
                                {Event::Move, L, {131, 90}, ScreenPoint{1, 0}, true},
                                {Event::Up, L, {140, 95}, ScreenPoint{9, 5}, false}}},
                      DragCase{"ReleaseWhereTheLastMoveWasMovesNothingMore",
                               {{Event::Down, L, {5, 5}, kNoMove, true},
                                {Event::Move, L, {-20, 400}, ScreenPoint{-25, 395}, true},
                                {Event::Up, L, {-20, 400}, ScreenPoint{0, 0}, false}}},
                      DragCase{"RightOrMiddlePressStartsNoDrag",
                               {{Event::Down, R, {10, 10}, kNoMove, false},
                                {Event::Move, R, {50, 50}, kNoMove, false},
                                {Event::Up, R, {60, 60}, kNoMove, false},
                                {Event::Down, M, {10, 10}, kNoMove, false},
                                {Event::Move, M, {50, 50}, kNoMove, false},
                                {Event::Down, DragButton::Other, {10, 10}, kNoMove, false}}},
                      DragCase{"RightReleaseEndsALeftDrag",
                               {{Event::Down, L, {0, 0}, kNoMove, true},
                                {Event::Down, R, {4, 4}, kNoMove, true},
                                {Event::Up, R, {6, 8}, ScreenPoint{6, 8}, false},
                                {Event::Move, L, {20, 20}, kNoMove, false},
                                {Event::Up, L, {30, 30}, kNoMove, false}}},
                      DragCase{"ASecondLeftPressStartsAfreshFromItsCursor",
                               {{Event::Down, L, {0, 0}, kNoMove, true},
                                {Event::Up, L, {10, 0}, ScreenPoint{10, 0}, false},
                                {Event::Down, L, {500, 500}, kNoMove, true},
                                {Event::Move, L, {501, 502}, ScreenPoint{1, 2}, true}}}),
    [](const ::testing::TestParamInfo<DragCase>& param) { return param.param.name; });

// The origin starts at {0, 0}, and neither {7, 7} nor {8, 8} may replace it while no drag is on.
TEST(WindowDrag, MovesAndReleasesWithoutADragLeaveTheOriginAlone) {
    WindowDrag drag;
    EXPECT_EQ(drag.MouseMove({7, 7}), kNoMove);
    EXPECT_EQ(drag.MouseUp({8, 8}), kNoMove);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(drag.DragOrigin(), (ScreenPoint{0, 0}));
}

}  // namespace
}  // namespace velmora::app
