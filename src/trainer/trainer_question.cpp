#include "trainer/trainer_question.h"

#include "market/indicators.h"

namespace velmora::trainer {

std::array<std::int32_t, kLastShownWeek - kFirstShownWeek + 1> ShownCloses(
    std::span<const std::int32_t> closes, int endLine) {
    std::array<std::int32_t, kLastShownWeek - kFirstShownWeek + 1> shown{};
    for (int week = kFirstShownWeek; week <= kLastShownWeek; ++week) {
        const int line = endLine - market::kWeekCount + week;
        if (line >= 1 && line <= static_cast<int>(closes.size())) {
            shown[static_cast<std::size_t>(week - kFirstShownWeek)] =
                closes[static_cast<std::size_t>(line - 1)];
        }
    }
    return shown;
}

std::optional<TrainerQuestion> MakeTrainerQuestion(const WeeklyHistory& history, int endLine) {
    std::optional<TrainerQuestion> question(std::in_place);
    TrainerQuestion& q = *question;
    q.endLine = endLine;
    history.LoadWindow(endLine, q.full);

    std::array<std::int32_t, kLastShownWeek - kFirstShownWeek + 1> closes{};
    for (int week = kFirstShownWeek; week <= kLastShownWeek; ++week) {
        closes[static_cast<std::size_t>(week - kFirstShownWeek)] = q.full[week].close;
    }
    q.volatility = market::MeasureVolatility(closes);
    q.shownClose = q.full[kLastShownWeek].close;
    q.answerClose = q.full[market::kWeekCount].close;
    if (!q.volatility.Usable() || q.shownClose <= 0 || q.answerClose <= 0) {
        return std::nullopt;
    }

    q.shown = q.full;
    for (int week = kLastShownWeek + 1; week <= market::kWeekCount; ++week) {
        q.shown[week] = market::Week{};
    }
    market::ComputeIndicators(q.shown);
    market::ComputeIndicators(q.full);
    q.board = FairBoard(q.shownClose, q.volatility.sigma);
    return question;
}

}  // namespace velmora::trainer
