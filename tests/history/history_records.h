#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/answer_record.h"

namespace velmora::testing {

// A classic-looking answer: a board of 11 cells with bands 100 wide from 1000
// to 1600, stakes on x8 row 2 and x2 row 0, settled at 1250 (x8 row 3 wins).
// Each cell carries its chance, as the game records it.
inline history::AnswerRecord SampleAnswer(std::string answeredAt = "2026-12-16T10:00:00Z") {
    using history::Column;
    history::AnswerRecord a;
    a.answeredAt = std::move(answeredAt);
    a.mode = history::Mode::Classic;
    a.code = "GOOG";
    a.market = "NASDAQ";
    a.name = "グーグル";
    a.windowEndLine = 218;
    a.firstShownDate = "2004/08/19";
    a.lastShownDate = "2008/08/04";
    a.answerDate = "2008/10/13";
    a.indicators = "candles,short,long,ichimoku";
    constexpr double kX8Chances[6] = {0.03, 0.12, 0.35, 0.3, 0.1, 0.02};
    for (int row = 0; row < 6; ++row) {
        a.cells.push_back({Column::X8, row, 1500.0 - 100 * row, 1600.0 - 100 * row, 8,
                           row == 2 ? 3 : 0, row == 3, kX8Chances[row]});
    }
    for (int row = 0; row < 3; ++row) {
        a.cells.push_back({Column::X4, row, 1400.0 - 200 * row, 1600.0 - 200 * row, 4, 0, row == 1,
                           kX8Chances[2 * row] + kX8Chances[2 * row + 1]});
    }
    for (int row = 0; row < 2; ++row) {
        a.cells.push_back(
            {Column::X2, row, 1300.0 - 300 * row, 1600.0 - 300 * row, 2, row == 0 ? 2 : 0, row == 1,
             kX8Chances[3 * row] + kX8Chances[3 * row + 1] + kX8Chances[3 * row + 2]});
    }
    a.shownClose = 1320;
    a.answerClose = 1250;
    a.trend13 = -0.05;
    a.payout = 0;
    a.coinsBefore = 10;
    a.coinsAfter = 5;
    a.secondsToAnswer = 12.5;
    return a;
}

// SampleAnswer's board settled with x8 row winningRow winning (-1: off the
// board), stakes as given by cell index (0-5 x8, 6-8 x4, 9-10 x2), the payout
// recomputed. Classic nesting: x8 row r lies in x4 row r / 2 and x2 row r / 3.
// Classic cells get the chance their odds name, which keeps the sums simple
// (the tests of real classic chances set their own); trainer cells none.
inline history::AnswerRecord Settled(std::vector<std::pair<int, int>> stakes, int winningRow,
                                     history::Mode mode = history::Mode::Classic) {
    using history::Column;
    using history::Mode;
    history::AnswerRecord a = SampleAnswer();
    a.mode = mode;
    for (history::CellRecord& cell : a.cells) {
        cell.stake = 0;
        cell.chance = mode == Mode::Classic ? std::optional<double>(1 / cell.odds) : std::nullopt;
        const int span = cell.column == Column::X8 ? 1 : cell.column == Column::X4 ? 2 : 3;
        cell.won = winningRow >= 0 && cell.row == winningRow / span;
    }
    for (const auto& [index, stake] : stakes) {
        a.cells[static_cast<std::size_t>(index)].stake = stake;
    }
    a.answerClose = winningRow >= 0 ? 1550 - 100 * winningRow : 2000;
    a.payout = 0;
    for (const history::CellRecord& cell : a.cells) {
        a.payout += cell.won ? cell.stake * cell.odds : 0;
    }
    return a;
}

}  // namespace velmora::testing
