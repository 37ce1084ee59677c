/*
 * Condenses a run of scores into a mean, its 95 % interval and a verdict, and words them for the
 * player. SkillTally holds a count and two sums, so a copy taken midway still yields the figures
 * of that moment. SkillFigureLine and SkillVerdict word those figures; AnswerScoreLine words a
 * single answer.
 */
#include "history/skill.h"

#include <cmath>
#include <cstdio>

#include "history/chance_band.h"
#include "history/statistics.h"
#include "platform/words.h"

namespace velmora::history {

using platform::Fill;
using platform::Words;

void SkillTally::Add(double score) {
    ++answers_;
    sum_ += score;
    sumOfSquares_ += score * score;
}

SkillFigures SkillTally::Figures() const {
    SkillFigures f;
    f.answers = answers_;
    if (answers_ == 0) {
        return f;
    }
    const double n = answers_;
    f.logEdgePerAnswer = sum_ / n;
    // One answer has a mean but no spread: n - 1 would divide by 0.
    if (answers_ < 2) {
        return f;
    }
    // Sample variance from the sums; never below 0 for rounding's sake.
    const double variance = std::max(0.0, (sumOfSquares_ - sum_ * sum_ / n) / (n - 1));
    const double half = kChanceZ * std::sqrt(variance / n);
    f.low = f.logEdgePerAnswer - half;
    f.high = f.logEdgePerAnswer + half;
    // An interval of +0.05 to +0.37 gives 1, one of -0.02 to +0.30 gives 0; an end at exactly 0
    // gives no verdict either.
    if (answers_ >= kAnswersForAVerdict) {
        f.judgement = *f.low > 0 ? 1 : *f.high < 0 ? -1 : 0;
    }
    return f;
}

std::string SignedTwo(double value) {
    const std::string text = FixedTwo(value);
    // The sign follows the rounded text: 0.004 shows as 0.00 without a plus, 0.206 as +0.21. A
    // negative value brings its minus from FixedTwo.
    return text == "0.00" || text == "-0.00" ? "0.00" : (value > 0 ? "+" : "") + text;
}

std::string SkillFigureLine(const SkillFigures& f) {
    const std::string answers = std::to_string(f.answers);
    const std::string over = Fill(f.answers == 1 ? Words("Skill", "%1 an answer over %2 answer")
                                                 : Words("Skill", "%1 an answer over %2 answers"),
                                  {SignedTwo(f.logEdgePerAnswer), answers});
    if (!f.low || !f.high) {
        return over;
    }
    return Fill(Words("Skill", "%1 (95 %: %2 to %3)"),
                {over, SignedTwo(*f.low), SignedTwo(*f.high)});
}

std::string SkillVerdict(const SkillFigures& f) {
    if (f.judgement > 0) {
        return Words("Skill",
                     "Your stakes beat the model's odds: you read these charts better "
                     "than chance.");
    }
    if (f.judgement < 0) {
        return Words("Skill",
                     "Your stakes do worse than the model's odds: keeping the coins "
                     "would have scored better.");
    }
    return {};
}

namespace {

// A share as whole percent, below 1 % with one decimal: "40 %", "0.4 %".
std::string Percent(double share) {
    char text[32];
    const double percent = share * 100;
    // The limit is 0.95 because one decimal would round values just above it to 1.0: 0.96 prints
    // as 1, 0.94 as 0.9.
    if (percent > 0 && percent < 0.95) {
        std::snprintf(text, sizeof text, "%.1f", percent);
    } else {
        std::snprintf(text, sizeof text, "%.0f", percent);
    }
    return text;
}

}  // namespace

std::string AnswerScoreLine(double score, double yours, double model, bool floored) {
    if (floored) {
        return Fill(Words("Skill",
                          "%1: every coin was staked and lost, where the model put %2 % (the "
                          "lowest score an answer gets)"),
                    {SignedTwo(score), Percent(model)});
    }
    // Both must match exactly; a score of 0 with differing shares gets the general line below.
    if (score == 0 && yours == model) {
        return Words("Skill", "0.00: nothing staked, nothing risked");
    }
    return Fill(Words("Skill", "%1: you put %2 % where the model put %3 %"),
                {SignedTwo(score), Percent(yours), Percent(model)});
}

}  // namespace velmora::history
