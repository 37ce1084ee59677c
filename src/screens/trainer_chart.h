#pragma once

#include <string>

#include "chart/trainer_scene.h"
#include "trainer/fair_board.h"
#include "trainer/trainer_question.h"

namespace velmora::screens {

using market::BoardCell;
using trainer::Stakes;
using trainer::TrainerQuestion;

// Before the answer the chart is blind; afterwards it shows everything.
enum class TrainerView { Question, Answer };

// What the title names. stock is shown only with the answer (UTF-8: code,
// market and name).
struct TrainerCaption {
    int questionNumber = 1;
    int questionCount = 10;
    std::string stock;
};

// The chart's words in the player's language; japanese groups numbers and
// shortens volumes as Japanese writes them.
chart::TrainerChartWords TrainerChartWordsNow(bool japanese);

// What the trainer's chart shows of a question: in the Question view
// everything comes from question.shown and the board, so the hidden weeks,
// the dates and the size of the volumes cannot change it; the Answer view
// adds the hidden weeks, prices, dates, the name and the winning cells.
chart::TrainerScene TrainerSceneOf(const TrainerQuestion& question, TrainerView view,
                                   const market::IndicatorToggles& toggles, const Stakes& stakes,
                                   const TrainerCaption& caption, bool japanese);

}  // namespace velmora::screens
