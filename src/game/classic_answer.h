#pragma once

#include <cstdint>

#include "game/betting_board.h"
#include "history/answer_record.h"
#include "market/indicator_table.h"
#include "market/weeks.h"
#include "master/stock_line.h"

namespace velmora::game {

// What a classic answer is made of, as the game screen holds it right after
// the settlement.
struct ClassicAnswer {
    const master::StockLine& stock;  // CP932 as in the master list
    const market::Weeks& weeks;
    const BettingBoard& board;  // stakes placed, winners settled
    const market::IndicatorToggles& toggles;
    int weeklyFileLines = 0;       // the window ends at the file's last line
    std::int32_t coinsBefore = 0;  // before any stake of this question
    std::int32_t payout = 0;
    double secondsToAnswer = 0;
};

// The history record of a classic answer: every cell of the board with its
// band edges from the classic price scale and odds 8, 4 and 2; week 140 the
// last shown, week 150 the settlement. Each cell carries the chance no skill
// wins it with, from the shown weeks' volatility (none when too few weeks
// moved). answeredAt is left empty.
history::AnswerRecord ClassicAnswerRecord(const ClassicAnswer& answer);

}  // namespace velmora::game
