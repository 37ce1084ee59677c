#pragma once

#include <optional>
#include <string>

#include "chart/draw_chart.h"
#include "platform/bitmap.h"
#include "trainer/fair_board.h"
#include "trainer/trainer_question.h"

namespace velmora::trainer {

// Before the answer the chart is blind; afterwards it shows everything.
enum class TrainerView { Question, Answer };

// What the title names. stock is shown only with the answer (CP932 bytes,
// as in the master list: code, market and name).
struct TrainerCaption {
    int questionNumber = 1;
    int questionCount = 10;
    std::string stock;
};

// Draws a trainer question into chartBitmap (made 510 x 360), in the layout of
// the classic chart. Prices are drawn on a log scale, labelled as the change
// from the last shown close before the answer and as prices after it; the
// board beside the chart shows each band's odds and stakes, and the winning
// bands once answered. In the Question view everything drawn comes from
// question.shown and the board, so the hidden weeks cannot change a pixel.
void DrawTrainerChart(platform::Bitmap& chartBitmap, const TrainerQuestion& question,
                      TrainerView view, const chart::IndicatorToggles& toggles,
                      const Stakes& stakes, const TrainerCaption& caption);

// Writes the figures of week over the deviation panel's band, as the classic
// readout does: before the answer the week counts from the last shown one
// ("week -3") and prices are changes from its close; with the answer, the
// date and the prices. False, drawing nothing, when the week is not drawn.
bool TrainerWeekReadout(platform::Bitmap& chartBitmap, int week, const TrainerQuestion& question,
                        TrainerView view);

// "+12.5%", "0.0%", "-3.0%": the change from base to price.
std::string PercentChange(double price, double base);

// The odds as the board shows them: rounded down to a tenth, never more than
// what is paid ("10.8").
std::string OddsText(double odds);

}  // namespace velmora::trainer
