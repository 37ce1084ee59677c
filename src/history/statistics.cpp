/*
 * Turns a stream of answers into the figures and sentences of the statistics. StatisticsTally::Add
 * sets aside answers that cannot be judged and feeds the others to separate tallies of returns,
 * skill, ratings, calibration, strategies and breakdowns. Finish reads those tallies into a
 * Statistics and leaves them as they were. Both ComputeStatistics overloads run the same Add and
 * Finish, and the running lines follow the order in which answers are added.
 */
#include "history/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

#include "history/answer_score.h"
#include "history/thinned_series.h"
#include "platform/words.h"

namespace velmora::history {
namespace {

using platform::Fill;
using platform::Words;

// A classic answer recorded before the cells kept their chance cannot be
// judged without flattering it.
bool Judgeable(const ScoredAnswer& answer) {
    if (answer.mode != Mode::Classic) {
        return true;
    }
    // A single cell without a chance rules out the whole answer; a classic answer with no cells
    // passes.
    return std::all_of(answer.cells.begin(), answer.cells.end(),
                       [](const CellRecord& cell) { return cell.chance.has_value(); });
}

// value in whole hundredths, half away from zero; the tiny nudge keeps a
// decimal half such as 1.125, stored as 1.12499..., rounding up.
long long Hundredths(double value) {
    return std::llround(value * 100 + std::copysign(1e-9, value));
}

}  // namespace

std::string FixedTwo(double value) {
    const long long hundredths = Hundredths(value);
    // The sign is printed apart from the digits: -0.05 is -5 hundredths, whose whole part is 0 and
    // would lose the minus. A value that rounds to 0 gets no minus.
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

std::string VerdictLine(const ReturnFigures& figures, Mode mode) {
    const std::string count = std::to_string(figures.answers);
    std::string questions;
    if (mode == Mode::Trainer) {
        questions = Fill(figures.answers == 1 ? Words("Statistics", "%1 trainer question")
                                              : Words("Statistics", "%1 trainer questions"),
                         {count});
    } else {
        questions = Fill(figures.answers == 1 ? Words("Statistics", "%1 classic question")
                                              : Words("Statistics", "%1 classic questions"),
                         {count});
    }
    // Past this check both optionals hold a value, which the lines below rely on.
    if (!figures.returnPerCoin || !figures.band) {
        return Fill(Words("Statistics", "No coin staked over %1."), {questions});
    }
    const double r = *figures.returnPerCoin;
    const ChanceBand band = *figures.band;
    // Compared as shown, so the words never contradict the numbers.
    std::string judgement = Words("Statistics", "not yet distinguishable from luck.");
    // A return of 1.204 against an upper end of 1.201 shows as 1.20 twice, so it stays with luck;
    // 1.206 shows as 1.21 and is better than chance.
    if (Hundredths(r) > Hundredths(band.high)) {
        judgement = Words("Statistics", "better than chance.");
    } else if (Hundredths(r) < Hundredths(band.low)) {
        judgement = Words("Statistics", "worse than chance.");
    }
    // Classic's chance earns more than the coin: say how much.
    const std::string expected = FixedTwo(band.expected);
    // Starts with its own semicolon because it is set directly behind the question count. It is
    // decided on the shown text, so an expected 1.004 adds nothing while 1.27 adds "; no skill
    // earns 1.27".
    const std::string noSkill =
        expected == "1.00" ? "" : Fill(Words("Statistics", "; no skill earns %1"), {expected});
    return Fill(
        Words("Statistics",
              "Return %1 per coin over %2%3; chance would stay between %4 and %5: %6"),
        {FixedTwo(r), questions, noSkill, FixedTwo(band.low), FixedTwo(band.high), judgement});
}

namespace {

// The verdict lines of the modes that have answers, trainer first.
std::string Verdict(const std::array<ReturnFigures, 2>& byMode, int leftOut) {
    std::string verdict;
    for (const Mode mode : {Mode::Trainer, Mode::Classic}) {
        const ReturnFigures& figures = byMode[static_cast<std::size_t>(mode)];
        if (figures.answers > 0) {
            verdict += (verdict.empty() ? "" : "\n") + VerdictLine(figures, mode);
        }
    }
    if (verdict.empty()) {
        // No verdict has two causes: answers came but were all left out, or none came.
        return leftOut > 0 ? Words("Statistics", "No answer that can be judged.")
                           : Words("Statistics",
                                   "No answers yet: play a game or a trainer round, and your "
                                   "answers are judged here.");
    }
    return verdict;
}

}  // namespace

// The sums after an answer, for a point of the running line.
struct RunningSums {
    // Counts left-out answers as well, so the numbers can jump: with the third answer left out, 2
    // is followed by 4.
    int question = 0;
    ReturnSums sums;
};

struct StatisticsTally::Sums {
    // While answers are added, just leftOut is kept up to date here; Finish fills the other fields
    // in its own copy.
    Statistics s;
    // The running lines keep sums: only the points kept are worked out, once.
    ReturnSums overall;
    ThinnedSeries<RunningSums> running;
    ThinnedSeries<SkillTally> skillRunning;
    CalibrationTally calibration;
    PlayerCalibrationTally playerCalibration;
    StrategyTally strategies;
    BreakdownTally breakdowns;
    // Indexed by the Mode value, as are skillByMode and ratings, so a mode must be 0 or 1.
    std::array<ReturnSums, 2> byMode{};
    SkillTally skill;
    std::array<SkillTally, 2> skillByMode{};
    std::array<RatingTally, 2> ratings{};
    int offered = 0;
};

StatisticsTally::StatisticsTally() : sums_(std::make_unique<Sums>()) {}
// Defined here because destroying Sums needs its full type. A tally that was moved from has no
// Sums left and must be assigned again before Add or Finish.
StatisticsTally::~StatisticsTally() = default;
StatisticsTally::StatisticsTally(StatisticsTally&&) noexcept = default;
StatisticsTally& StatisticsTally::operator=(StatisticsTally&&) noexcept = default;

void StatisticsTally::Add(const ScoredAnswer& answer) {
    Sums& t = *sums_;
    ++t.offered;
    // Checked before anything is summed, so a left-out answer changes no figure beyond the offered
    // and leftOut counts.
    if (!Judgeable(answer)) {
        ++t.s.leftOut;
        return;
    }
    const AnswerSummary a = Summarize(answer);
    // The same four amounts go into the overall sums and the mode's own, so the two modes together
    // always match the overall figures.
    t.overall.Add(a.stake, a.payout, a.expected, a.variance);
    const auto mode = static_cast<std::size_t>(a.mode);
    t.byMode[mode].Add(a.stake, a.payout, a.expected, a.variance);
    // Finish dereferences the return and band of each point, and these need a staked coin. The
    // test is on the running total, so answers without stakes before the first stake add no point,
    // while later ones do.
    if (t.overall.staked > 0) {
        t.running.Add({t.offered, t.overall});
    }
    const double score = LogScore(answer.cells, answer.coinsBefore);
    t.skill.Add(score);
    t.skillByMode[mode].Add(score);
    // Practice is drawn toward the player's weak themes, so it would rate
    // them below what they read in a rated round.
    if (!answer.practice) {
        t.ratings[mode].Add(score);
    }
    // Must follow skill.Add above, so that the point includes this answer.
    t.skillRunning.Add(t.skill);
    t.calibration.Add(answer);
    t.playerCalibration.Add(answer);
    t.strategies.Add(answer);
    t.breakdowns.Add(a);
}

Statistics StatisticsTally::Finish() const {
    const Sums& t = *sums_;
    // A copy, because the text and lists below are appended to: filling the tally's own would
    // repeat them on a second call.
    Statistics s = t.s;
    const std::array<ReturnFigures, 2> byMode{ReturnFigures(t.byMode[0]),
                                              ReturnFigures(t.byMode[1])};
    s.overall = ReturnFigures(t.overall);
    for (const RunningSums& point : t.running.Points()) {
        const ReturnFigures figures(point.sums);
        s.running.push_back({point.question, *figures.returnPerCoin, *figures.band});
    }
    s.calibration = t.calibration.Bins();
    s.strategies = t.strategies.Results();
    s.breakdowns = t.breakdowns.Breakdowns();
    s.verdict = Verdict(byMode, s.leftOut);
    s.modesMixed = byMode[0].answers > 0 && byMode[1].answers > 0;
    // Classic's chance return differs from the trainer's, so one running return line over both
    // modes would have no common yardstick. The overall figures and the running skill line still
    // cover both.
    if (s.modesMixed) {
        s.running.clear();
    }
    s.skill = t.skill.Figures();
    for (std::size_t m = 0; m < 2; ++m) {
        s.skillByMode[m] = t.skillByMode[m].Figures();
    }
    for (const SkillTally& point : t.skillRunning.Points()) {
        s.skillRunning.push_back({point.answers(), point.Figures()});
    }
    if (s.skill.answers > 0) {
        s.skillLine = SkillFigureLine(s.skill);
        s.skillVerdict = SkillVerdict(s.skill);
    }
    for (const Mode mode : {Mode::Trainer, Mode::Classic}) {
        const SkillFigures& f = s.skillByMode[static_cast<std::size_t>(mode)];
        if (f.answers == 0) {
            continue;
        }
        const std::string verdict = SkillVerdict(f);
        // SkillVerdict is empty for two reasons, told apart here: 12 answers are too few, while 30
        // or more whose interval holds 0 cannot be told from luck.
        const std::string says =
            !verdict.empty() ? verdict
            : f.answers < kAnswersForAVerdict
                ? Words("Statistics", "too few answers to tell skill from luck yet.")
                : Words("Statistics", "not yet distinguishable from luck.");
        s.headline += (s.headline.empty() ? "" : "\n") +
                      Fill(mode == Mode::Trainer ? Words("Statistics", "Trainer score %1: %2")
                                                 : Words("Statistics", "Classic score %1: %2"),
                           {SkillFigureLine(f), says});
    }
    for (const Mode mode : {Mode::Trainer, Mode::Classic}) {
        const RatingTally& r = t.ratings[static_cast<std::size_t>(mode)];
        // Practice answers never reach the ratings, so a mode can have a headline and yet no
        // rating.
        if (r.answers() > 0) {
            s.ratings.push_back({mode, r.answers(), r.Current(), r.History()});
        }
    }
    s.stakeCalibration = t.playerCalibration.Bins();
    s.pit = t.playerCalibration.Pit();
    s.pitAnswers = t.playerCalibration.pitAnswers();
    const ReturnFigures& classic = byMode[static_cast<std::size_t>(Mode::Classic)];
    // Judged classic answers may all be without stakes; the band is then empty and the sentence
    // ends in "nothing yet."
    if (classic.answers > 0) {
        s.note = Fill(Words("Statistics",
                            "Classic chance line: classic odds (8, 4, 2) are not fair, so each "
                            "classic cell's chance is its band's probability under a driftless "
                            "normal model of the ten weeks' move, with the shown weeks' weekly "
                            "volatility, as the trainer prices its odds. On your classic stakes no "
                            "skill earns %1"),
                      {classic.band ? Fill(Words("Statistics", "%1 per coin."),
                                           {FixedTwo(classic.band->expected)})
                                    : Words("Statistics", "nothing yet.")});
    }
    if (s.leftOut > 0) {
        s.leftOutLine =
            Fill(s.leftOut == 1
                     ? Words("Statistics",
                             "%1 classic answer has no chances for its cells (kept before "
                             "they were, or on too few weeks) and is left out.")
                     : Words("Statistics",
                             "%1 classic answers have no chances for their cells (kept before "
                             "they were, or on too few weeks) and are left out."),
                 {std::to_string(s.leftOut)});
        // Appended after the classic note is set, since that assignment would overwrite it. With
        // no judged classic answer the note is empty, and this line stands alone without a leading
        // space.
        s.note += std::string(s.note.empty() ? "" : " ") + s.leftOutLine;
    }
    return s;
}

Statistics ComputeStatistics(std::span<const ScoredAnswer> answers) {
    StatisticsTally tally;
    for (const ScoredAnswer& answer : answers) {
        tally.Add(answer);
    }
    return tally.Finish();
}

Statistics ComputeStatistics(std::span<const AnswerRecord> answers) {
    StatisticsTally tally;
    for (const AnswerRecord& answer : answers) {
        // Each record is cut down just before it is added, so a second list of the whole history
        // is never held.
        tally.Add(Scored(answer));
    }
    return tally.Finish();
}

}  // namespace velmora::history
