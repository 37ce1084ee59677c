#include "history/scored_answer.h"

#include "history/answer_themes.h"

namespace velmora::history {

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
