/*
 * Turns a freshly settled question into the record the history keeps: text becomes UTF-8, series
 * units become prices, and the closing coins are worked out from the stakes. The question comes by
 * value so its strings and cells can be moved out, but its weeks, code, market and name only refer
 * to the caller's data, which must outlive the call.
 */
#include "history/answer_record_builder.h"

#include <utility>

#include "market/price_format.h"
#include "market/question_window.h"
#include "platform/encoding.h"

namespace velmora::history {

AnswerRecord BuildAnswerRecord(SettledQuestion question) {
    const market::Weeks& weeks = question.weeks;
    AnswerRecord record;
    record.mode = question.mode;
    record.code = platform::Cp932ToUtf8(question.code);
    record.market = platform::Cp932ToUtf8(question.market);
    record.name = platform::Cp932ToUtf8(question.name);
    record.windowEndLine = question.windowEndLine;
    // A short file leaves the first chart slots empty.
    for (int week = market::kFirstChartWeek; week <= market::kLastShownWeek; ++week) {
        if (!weeks[week].date.empty()) {
            record.firstShownDate = weeks[week].date;
            break;
        }
    }
    record.lastShownDate = weeks[market::kLastShownWeek].date;
    record.answerDate = weeks[market::kAnswerWeek].date;
    record.indicators = std::move(question.indicators);
    // The record keeps prices, whatever units the series counts in.
    const int decimals = weeks.priceDecimals();
    // From here on question.cells is moved from; the stakes must be read from the record.
    record.cells = std::move(question.cells);
    for (CellRecord& cell : record.cells) {
        cell.low = market::PriceValue(cell.low, decimals);
        cell.high = market::PriceValue(cell.high, decimals);
    }
    record.shownClose = market::PriceValue(weeks[market::kLastShownWeek].close, decimals);
    record.answerClose = market::PriceValue(weeks[market::kAnswerWeek].close, decimals);
    record.trend13 = market::Trend13(weeks);
    record.payout = question.payout;
    record.coinsBefore = question.coinsBefore;
    // StakeSum needs the cells already in the record. With 100 coins before, stakes of 5 and 3 and
    // a payout of 24, this is 100 - 8 + 24 = 116.
    record.coinsAfter = question.coinsBefore - StakeSum(record) + question.payout;
    record.secondsToAnswer = question.secondsToAnswer;
    record.answeredAt = std::move(question.answeredAt);
    return record;
}

}  // namespace velmora::history
