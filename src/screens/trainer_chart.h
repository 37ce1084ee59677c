#pragma once

#include <string>

#include "chart/draw_chart.h"
#include "platform/bitmap.h"
#include "trainer/fair_board.h"
#include "trainer/trainer_question.h"

namespace velmora::screens {

using market::BoardCell;
using trainer::Stakes;
using trainer::TrainerQuestion;

// Before the answer the chart is blind; afterwards it shows everything.
enum class TrainerView { Question, Answer };

// What the title names. stock is shown only with the answer (CP932 bytes,
// as in the master list: code, market and name).
struct TrainerCaption {
    int questionNumber = 1;
    int questionCount = 10;
    std::string stock;
    // The chart's words in the player's language.
    chart::ChartLabels labels = chart::ChartLabels::Japanese();
};

// Draws a trainer question as the chart layer's odds chart: in the Question
// view everything drawn comes from question.shown and the board, so the
// hidden weeks cannot change a pixel; the Answer view adds the hidden weeks,
// prices, dates and the winning cells. Returns the board's shape as drawn.
chart::BoardShape DrawTrainerChart(platform::Bitmap& chartBitmap, const TrainerQuestion& question,
                                   TrainerView view, const market::IndicatorToggles& toggles,
                                   const Stakes& stakes, const TrainerCaption& caption);

// The figures of week over the deviation panel's band, blind in the Question
// view. False, drawing nothing, when the week is not drawn.
bool TrainerWeekReadout(platform::Bitmap& chartBitmap, int week, const TrainerQuestion& question,
                        TrainerView view,
                        const chart::ChartLabels& labels = chart::ChartLabels::Japanese());

// What cell stands for (range, odds, stake) over the deviation panel's band.
void TrainerCellReadout(platform::Bitmap& chartBitmap, BoardCell cell,
                        const TrainerQuestion& question, const Stakes& stakes,
                        const chart::ChartLabels& labels);

}  // namespace velmora::screens
