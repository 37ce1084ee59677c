#include "history/scored_answer.h"

#include "history/answer_themes.h"

namespace velmora::history {

unsigned IndicatorBits(std::string_view list) {
    unsigned bits = 0;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (std::size_t i = 0; i < kIndicatorNames.size(); ++i) {
            if (kIndicatorNames[i] == name) {
                bits |= 1u << i;
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return bits;
}

ScoredAnswer Scored(const AnswerRecord& answer) {
    return {.mode = answer.mode,
            .indicatorBits = IndicatorBits(answer.indicators),
            .shownClose = answer.shownClose,
            .answerClose = answer.answerClose,
            .trend13 = answer.trend13,
            .payout = answer.payout,
            .coinsBefore = answer.coinsBefore,
            .cells = answer.cells,
            .practice = answer.roundKind == kPracticeRound};
}

std::vector<ScoredAnswer> Scored(std::span<const AnswerRecord> answers) {
    std::vector<ScoredAnswer> scored;
    scored.reserve(answers.size());
    for (const AnswerRecord& a : answers) {
        scored.push_back(Scored(a));
    }
    return scored;
}

}  // namespace velmora::history
