/*
 * Builds a question by loading one window of a price history twice over: whole for the answer, and
 * with the weeks after the last shown one blanked for the chart before it. Volatility, indicators
 * and the board are then worked out in that order of need, each from the blanked copy where the
 * player may see it. A window without a usable spread or a positive close at either end yields no
 * question.
 */
#include "trainer/trainer_question.h"

#include <cstdlib>

#include "market/indicators.h"
#include "market/price_format.h"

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

namespace {

// A value in units of `from` decimal places in units of `to`; dividing by the
// power, not multiplying by its inverse, keeps a value of exact form exact.
double InUnitsOf(double units, int from, int to) {
    const int places = to - from;
    const auto power = static_cast<double>(market::UnitsPerWhole(std::abs(places)));
    return places >= 0 ? units * power : units / power;
}

}  // namespace

double TrainerQuestion::InFullUnits(double shownUnits) const {
    return InUnitsOf(shownUnits, shown.priceDecimals(), full.priceDecimals());
}

std::optional<TrainerQuestion> MakeTrainerQuestion(const WeeklyHistory& history, int endLine) {
    std::optional<TrainerQuestion> question(std::in_place);
    TrainerQuestion& q = *question;
    q.endLine = endLine;
    history.LoadWindow(endLine, q.full);
    // Mostly the hidden weeks carry no other decimals than the shown ones.
    const int shownPlaces = history.ShownDecimals(endLine);
    if (shownPlaces == q.full.priceDecimals()) {
        q.shown = q.full;
    } else {
        history.LoadWindow(endLine, q.shown, shownPlaces);
    }
    // Both branches above leave the hidden weeks filled in, so they must be emptied before the
    // indicators of shown are computed.
    for (int week = kLastShownWeek + 1; week <= market::kWeekCount; ++week) {
        q.shown[week] = market::Week{};
    }

    std::array<std::int32_t, kLastShownWeek - kFirstShownWeek + 1> closes{};
    for (int week = kFirstShownWeek; week <= kLastShownWeek; ++week) {
        closes[static_cast<std::size_t>(week - kFirstShownWeek)] = q.shown[week].close;
    }
    q.volatility = market::MeasureVolatility(closes);
    q.shownClose = q.shown[kLastShownWeek].close;
    // This can be fractional: 1234 in one decimal place becomes 123.4 when the shown weeks have
    // none.
    q.answerClose = InUnitsOf(q.full[market::kWeekCount].close, q.full.priceDecimals(),
                              q.shown.priceDecimals());
    if (!q.volatility.Usable() || q.shownClose <= 0 || q.answerClose <= 0) {
        return std::nullopt;
    }

    market::ComputeIndicators(q.shown);
    market::ComputeIndicators(q.full);
    q.board = FairBoard(q.shownClose, q.volatility.sigma);
    return question;
}

}  // namespace velmora::trainer
