#pragma once

#include "screens/game_screen.h"

namespace velmora::screens {

// Whether the Answer/Next button does anything in phase, so that its key may:
// before the first question it does nothing, and a chart view hides it.
constexpr bool AnswerButtonWorks(Phase phase) {
    switch (phase) {
        case Phase::Question:
        case Phase::Answer:
        case Phase::Idle:
            return true;
        case Phase::Opened:
        case Phase::ChartView:
            return false;
    }
    return false;
}

}  // namespace velmora::screens
