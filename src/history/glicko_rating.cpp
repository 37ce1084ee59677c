/*
 * Rates a run of answers in periods of fixed size. RatingTally turns each score into an outcome
 * between 0 and 1 and collects them; a full period goes through AfterPeriod, which works from the
 * old rating and the outcomes alone, and its result is where the next period starts.
 */
#include "history/glicko_rating.h"

#include <cmath>

namespace velmora::history {
namespace {

constexpr double kScale = 173.7178;  // Glicko-2's units per rating point
constexpr double kTau = 0.5;
constexpr double kEpsilon = 1e-6;

}  // namespace

Rating AfterPeriod(const Rating& rating, const std::vector<double>& outcomes) {
    const double mu = (rating.value - 1500) / kScale;
    const double phi = rating.rd / kScale;
    const double sigma = rating.volatility;
    if (outcomes.empty()) {
        const double grown = std::sqrt(phi * phi + sigma * sigma);
        return {rating.value, std::min(350.0, grown * kScale), sigma};
    }
    // The opponent, the model, is at mu 0 with phi 0, so g = 1.
    const double expected = 1 / (1 + std::exp(-mu));
    double vInverse = 0, delta = 0;
    for (const double s : outcomes) {
        // Ten outcomes of 0.6 at 1500: expected is 0.5 and vInverse 10 * 0.25 = 2.5, so v is 0.4
        // and delta 1 * 0.4 = 0.4.
        vInverse += expected * (1 - expected);
        delta += s - expected;
    }
    const double v = 1 / vInverse;
    delta *= v;
    // The new volatility (step 5, Illinois algorithm).
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (kTau * kTau);
    };
    // The two ends bracket the root of f, the log of the new variance. Despite the names, upper
    // lies below lower when the search steps down from a.
    double lower = a, upper = 0;
    if (delta * delta > phi * phi + v) {
        upper = std::log(delta * delta - phi * phi - v);
    } else {
        double k = 1;
        while (f(a - k * kTau) < 0) {
            ++k;
        }
        upper = a - k * kTau;
    }
    double fLower = f(lower), fUpper = f(upper);
    for (int i = 0; i < 100 && std::abs(upper - lower) > kEpsilon; ++i) {
        const double c = lower + (lower - upper) * fLower / (fUpper - fLower);
        const double fc = f(c);
        if (fc * fUpper <= 0) {
            lower = upper;
            fLower = fUpper;
        } else {
            // The same end stayed, so its value is halved to pull the next c towards it; otherwise
            // the interval could keep shrinking from one side only.
            fLower /= 2;
        }
        upper = c;
        fUpper = fc;
    }
    const double newSigma = std::exp(lower / 2);
    const double phiStar = std::sqrt(phi * phi + newSigma * newSigma);
    const double newPhi = 1 / std::sqrt(1 / (phiStar * phiStar) + 1 / v);
    const double newMu = mu + newPhi * newPhi * (delta / v);
    return {1500 + newMu * kScale, newPhi * kScale, newSigma};
}

void RatingTally::Add(double score) {
    ++answers_;
    period_.push_back(1 / (1 + std::exp(-score)));
    if (static_cast<int>(period_.size()) == kAnswersPerPeriod) {
        rating_ = AfterPeriod(rating_, period_);
        period_.clear();
        history_.Add({answers_, rating_});
    }
}

// An unfinished period is rated without storing the result: rating_ stays as it was, so these
// answers are not counted twice once the period fills.
Rating RatingTally::Current() const {
    return period_.empty() ? rating_ : AfterPeriod(rating_, period_);
}

}  // namespace velmora::history
