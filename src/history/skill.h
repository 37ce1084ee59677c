#pragma once

#include <optional>
#include <string>

#include "history/answer_record.h"

namespace velmora::history {

// Fewer answers than this get no verdict, whatever their interval: the
// normal approximation of the mean's interval needs them.
inline constexpr int kAnswersForAVerdict = 30;

// What the scores of a run of answers say of the player's skill.
struct SkillFigures {
    int answers = 0;
    double logEdgePerAnswer = 0;  // mean score
    // The mean's 95 % interval, from the scores' spread; none below 2 answers.
    std::optional<double> low, high;
    // +1: the interval lies above 0 (better than the model), -1: below it,
    // 0: no verdict (it holds 0, or too few answers).
    int judgement = 0;

    bool operator==(const SkillFigures&) const = default;
};

// Sums of scores, one answer at a time.
class SkillTally {
  public:
    void Add(double score);
    SkillFigures Figures() const;
    int answers() const { return answers_; }

  private:
    int answers_ = 0;
    double sum_ = 0, sumOfSquares_ = 0;
};

// Plain words for a figure of skill: "+0.21 an answer over 340 answers
// (95 %: +0.05 to +0.37)".
std::string SkillFigureLine(const SkillFigures& figures);
// The verdict in plain words; empty when there is none.
std::string SkillVerdict(const SkillFigures& figures);
// A score with its sign and two decimals: "+0.21", "-1.10", "0.00".
std::string SignedTwo(double value);

// The words after one answer: "+0.21: you put 40 % where the model put 25 %".
std::string AnswerScoreLine(double score, double yours, double model, bool floored);

}  // namespace velmora::history
