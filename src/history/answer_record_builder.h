#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/answer_record.h"
#include "market/weeks.h"

namespace velmora::history {

// What both modes know of a question right after settling it.
struct SettledQuestion {
    Mode mode = Mode::Classic;
    // CP932 as in the master list; the record keeps them as UTF-8.
    std::string_view code, market, name;
    // The whole window, the answer week included.
    const market::Weeks& weeks;
    int windowEndLine = 0;          // 1-based line of the weekly file
    std::string indicators;         // as market::IndicatorListText writes them
    std::vector<CellRecord> cells;  // every cell of the board, top band first per column, its
                                    // edges in the units of weeks' prices
    double payout = 0;
    double coinsBefore = 0;  // before any stake of this question
    double secondsToAnswer = 0;
    // When it was answered, by the mode's own clock; empty: the log stamps
    // it as it takes the answer (history::AnsweredAt).
    std::string answeredAt;
};

// The history record of a settled question: dates, closes and trend from the
// window's weeks 90 to 150, coins after from the stakes and payout. The round
// fields are left for the trainer to fill in.
AnswerRecord BuildAnswerRecord(SettledQuestion question);

}  // namespace velmora::history
