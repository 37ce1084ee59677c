#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "history/answer_record.h"

namespace velmora::history {

// An indicator as the history stores it (the name velmora-data chart takes)
// and as the player knows it (its toggle's caption).
struct IndicatorName {
    std::string_view stored;
    std::string_view caption;
};

// The indicators in the chart's order.
inline constexpr std::array<IndicatorName, 8> kIndicatorNames{{{"candles", "Candle"},
                                                               {"short", "Ido-S"},
                                                               {"long", "Ido-L"},
                                                               {"ichimoku", "FSpan"},
                                                               {"psycho", "Psycho"},
                                                               {"vr", "VR"},
                                                               {"rsi", "RSI"},
                                                               {"sk", "S&K%"}}};

// Bit i set for each kIndicatorNames[i] in a comma list; unknown names are
// ignored.
unsigned IndicatorBits(std::string_view list);

// What the statistics need of an answer and no more: a long history is read
// into these without its names, dates and round fields.
struct ScoredAnswer {
    Mode mode = Mode::Classic;
    unsigned indicatorBits = 0;  // IndicatorBits of the answer's indicators
    double shownClose = 0;
    double trend13 = 0;
    double payout = 0;
    std::vector<CellRecord> cells;

    bool operator==(const ScoredAnswer&) const = default;
};

ScoredAnswer Scored(const AnswerRecord& answer);
std::vector<ScoredAnswer> Scored(std::span<const AnswerRecord> answers);

}  // namespace velmora::history
