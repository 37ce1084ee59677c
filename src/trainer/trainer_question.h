#pragma once

#include <optional>

#include "market/volatility.h"
#include "market/weeks.h"
#include "trainer/fair_board.h"
#include "trainer/weekly_history.h"

namespace velmora::trainer {

// One trainer question: the window of a stock's history that ends at endLine.
struct TrainerQuestion {
    int endLine = 0;
    // Weeks 141 to 150 left empty and every indicator computed without them,
    // in units of the shown weeks' own decimals: all that is drawn before the
    // answer comes from here, and no hidden or later line can change it.
    market::Weeks shown;
    // The whole window with its indicators, for the answer, in units of the
    // whole window's decimals (a hidden week may carry more).
    market::Weeks full;
    // These count in the shown weeks' units.
    double shownClose = 0;   // close of week 140
    double answerClose = 0;  // close of week 150
    market::WeeklyVolatility volatility;
    FairBoard board;

    // A value in the shown weeks' units in those of the full window, which
    // the answer's chart and record count in.
    double InFullUnits(double shownUnits) const;
};

// The closes of the shown weeks 90 to 140 of the window ending at endLine,
// taken from a file's closes (line 1 first); lines before the file count as
// unpriced.
std::array<std::int32_t, kLastShownWeek - kFirstShownWeek + 1> ShownCloses(
    std::span<const std::int32_t> closes, int endLine);

// The question of the window ending at endLine, or nothing when that window is
// no question: fewer than 20 priced weekly returns or no movement among the
// shown weeks, or no last shown or answer close. Throws what the loader
// throws for a line of the window it cannot read.
std::optional<TrainerQuestion> MakeTrainerQuestion(const WeeklyHistory& history, int endLine);

}  // namespace velmora::trainer
