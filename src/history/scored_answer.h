#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/answer_record.h"
#include "history/answer_themes.h"
#include "market/indicator_list.h"

namespace velmora::history {

using market::IndicatorBits;
using market::kIndicators;

// What the statistics need of an answer and no more: a long history is read
// into these without its names, dates and round fields.
struct ScoredAnswer {
    Mode mode = Mode::Classic;
    unsigned indicatorBits = 0;  // IndicatorBits of the answer's indicators
    double shownClose = 0;
    double answerClose = 0;  // where, off the board, the answer fell
    double trend13 = 0;
    double payout = 0;
    double coinsBefore = 0;  // the question's coins, which the score grows
    std::vector<CellRecord> cells;
    bool practice = false;  // from a practice round, which the rating leaves out
    // Trainer answers of a history that keeps themes: the chart themes of
    // the shown weeks, and when it was answered, for the themes' statistics.
    std::optional<std::uint32_t> themes;
    std::string answeredAt;

    bool operator==(const ScoredAnswer&) const = default;
};

ScoredAnswer Scored(const AnswerRecord& answer);
// What the themes' statistics take of a trainer answer that has themes.
ThemeAnswer ThemeAnswerOf(const ScoredAnswer& answer);
std::vector<ScoredAnswer> Scored(std::span<const AnswerRecord> answers);

}  // namespace velmora::history
