/*
 * Cuts an answer record down to what the statistics read, and a cut answer down to its themes and
 * score; the list form keeps the records' order.
 */
#include "history/scored_answer.h"

#include "history/answer_score.h"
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
            .practice = answer.roundKind == kPracticeRound,
            .themes = answer.mode == Mode::Trainer ? std::optional(answer.themes) : std::nullopt,
            .answeredAt = answer.answeredAt};
}

ThemeAnswer ThemeAnswerOf(const ScoredAnswer& answer) {
    // Missing themes become 0. The round kind is rebuilt from the practice flag, so any kind other
    // than kPracticeRound comes back as kRatedRound.
    return {answer.answeredAt, answer.themes.value_or(0),
            std::string(answer.practice ? kPracticeRound : kRatedRound),
            LogScore(answer.cells, answer.coinsBefore)};
}

std::vector<ScoredAnswer> Scored(std::span<const AnswerRecord> answers) {
    std::vector<ScoredAnswer> scored;
    // Sized once up front, as a long history would otherwise move its answers repeatedly while
    // growing.
    scored.reserve(answers.size());
    for (const AnswerRecord& a : answers) {
        scored.push_back(Scored(a));
    }
    return scored;
}

}  // namespace velmora::history
