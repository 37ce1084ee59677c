/*
 * Simulates a stock's trading days and writes them as CSV. SimulatePrices carries an unrounded
 * close, a drift and a calm factor from day to day and rounds only what it stores, so tick
 * rounding never builds up in the walk. Its random numbers come from a single Draw in a fixed
 * order, so a draw added or moved changes the prices after it for the same seed. PricesCsv expects
 * the days oldest first and walks them backwards for the Japanese style.
 */
#include "tools/sample-prices/price_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "platform/encoding.h"

namespace velmora::tools {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Numbers drawn only from the mt19937_64 sequence, which the standard fixes
// bit for bit, with plain arithmetic, so every machine gives the same walk.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // Roughly standard normal: twelve uniforms less six, bounded by ±6.
    double Normal() {
        // A uniform has mean 1/2 and variance 1/12, so twelve of them have mean 6 and variance 1.
        // Starting at -6 centres the sum on 0.
        double sum = -6.0;
        for (int i = 0; i < 12; ++i) {
            sum += Uniform();
        }
        return sum;
    }

  private:
    std::mt19937_64 engine_;
};

// Only weekends and the turn of the year are closed; other public holidays count as trading days.
bool IsTradingDay(sys_days date) {
    const std::chrono::weekday weekday(date);
    if (weekday == std::chrono::Saturday || weekday == std::chrono::Sunday) {
        return false;
    }
    const std::chrono::year_month_day ymd(date);
    const unsigned m = static_cast<unsigned>(ymd.month());
    const unsigned d = static_cast<unsigned>(ymd.day());
    return !((m == 1 && d <= 3) || (m == 12 && d == 31));
}

// Rounds to the nearest tick, halves upward: 3003 has tick 5, 600.6 + 0.5 floors to 601, giving
// 3005. The result is at least one tick, so a stored price is never zero.
std::int32_t OnTick(double price) {
    const std::int32_t tick = TickSize(price);
    const auto ticks = static_cast<std::int32_t>(std::floor(price / tick + 0.5));
    return std::max(ticks, 1) * tick;
}

// Built front to back: inserting into the string in place trips GCC 12's
// -Wrestrict at -O3.
std::string WithThousands(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of 3: 1234567 gets one
        // at i = 1 and i = 4. The test on i keeps 123456 from starting with one. A minus sign
        // would be counted as a digit, so value must not be negative.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

// Upper limits are inclusive: 3000 still moves by 1, anything above it up to 5000 by 5.
std::int32_t TickSize(double price) {
    if (price <= 3000) {
        return 1;
    }
    if (price <= 5000) {
        return 5;
    }
    if (price <= 30000) {
        return 10;
    }
    if (price <= 50000) {
        return 50;
    }
    return 100;
}

std::vector<SimulatedDay> SimulatePrices(const WalkSettings& s) {
    Draw draw(s.seed);
    const std::chrono::weekday lastWeekday(s.lastDay);
    // Weekday subtraction wraps to 0 to 6 days, so a Sunday goes back six days to the Monday of
    // its own week. For Friday 2025-06-27 this is 2025-06-23.
    const sys_days lastMonday = s.lastDay - (lastWeekday - std::chrono::Monday);
    const sys_days first = lastMonday - days(7 * (s.weeks - 1));
    const sys_days last = lastMonday + days(6);

    std::vector<SimulatedDay> result;
    double close = s.startPrice;
    double drift = 0.0;
    double calm = 1.0;  // multiplies the volatility during a spell
    // Closed days are skipped before any draw, so they use up no random numbers and leave the
    // price as it was.
    for (sys_days date = first; date <= last; date += days(1)) {
        if (!IsTradingDay(date)) {
            continue;
        }
        // A trend lasts about two months, a spell of calm or unrest about three.
        if (draw.Uniform() < 1.0 / 40.0) {
            drift = s.trend * draw.Normal();
        }
        if (draw.Uniform() < 1.0 / 60.0) {
            calm = 0.5 + draw.Uniform();
        }
        const double vol = s.volatility * calm;
        const double open = close * (1.0 + 0.3 * vol * draw.Normal());
        // Half the variance offsets the drag of compounding, so prices have no
        // built-in drift down.
        const double next = open * (1.0 + drift + 0.5 * vol * vol + vol * draw.Normal());
        const double top = std::max(open, next) * (1.0 + 0.5 * vol * std::fabs(draw.Normal()));
        const double bottom = std::min(open, next) * (1.0 - 0.5 * vol * std::fabs(draw.Normal()));
        // Measured from the previous close, so a gap at the open counts towards the volume too.
        const double move = std::fabs(next / close - 1.0);

        SimulatedDay day{.date = date, .open = OnTick(open), .close = OnTick(next)};
        // Taking open and close in again after rounding guarantees that low <= open, close <= high
        // in the stored day.
        day.high = std::max({OnTick(top), day.open, day.close});
        day.low = std::min({OnTick(bottom), day.open, day.close});
        // Big moves draw more trading.
        const double busy = (1.0 + 1.2 * move / s.volatility) * (0.6 + 0.8 * draw.Uniform());
        day.volume = static_cast<std::int64_t>(std::floor(s.baseVolume * busy / 100.0)) * 100;
        result.push_back(day);
        close = next;
    }
    return result;
}

std::string PricesCsv(std::span<const SimulatedDay> days, CsvStyle style) {
    std::string text;
    if (style == CsvStyle::English) {
        text = "Date,Open,High,Low,Close,Volume\n";
        for (const SimulatedDay& d : days) {
            const std::chrono::year_month_day ymd(d.date);
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
            text += std::string(date) + ',' + std::to_string(d.open) + ',' +
                    std::to_string(d.high) + ',' + std::to_string(d.low) + ',' +
                    std::to_string(d.close) + ',' + std::to_string(d.volume) + '\n';
        }
        return text;
    }
    // Only the header needs converting: the rows are digits and ASCII punctuation, whose bytes are
    // the same in both encodings.
    text = platform::Utf8ToCp932("日付,始値,高値,安値,終値,出来高") + "\r\n";
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        const std::chrono::year_month_day ymd(it->date);
        char date[16];
        std::snprintf(date, sizeof date, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        // The volume is quoted because its thousands commas would otherwise split it into several
        // fields.
        text += std::string(date) + ',' + std::to_string(it->open) + ',' +
                std::to_string(it->high) + ',' + std::to_string(it->low) + ',' +
                std::to_string(it->close) + ",\"" + WithThousands(it->volume) + "\"\r\n";
    }
    return text;
}

}  // namespace velmora::tools
