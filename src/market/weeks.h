#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora::market {

// Number of week slots of a series; slot 150 holds the newest week.
inline constexpr int kWeekCount = 150;

// The most decimal places a price keeps, and the most digits a price has in
// all: its units stay below 10^9, within the 32-bit fields and the classic
// price table.
inline constexpr int kMostPriceDecimals = 9;
inline constexpr int kMostPriceDigits = 9;

// The record of one week: prices from the weekly file, then the derived
// values. 0 in a derived field means "no value". Prices, and the derived
// values in price units, count units of the series' price decimals (see
// Weeks::priceDecimals): 8.50 is 850 with 2 decimals, 850 with none.
struct Week {
    std::string date;  // as written in the file, never parsed
    std::int32_t open = 0;
    std::int32_t close = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int64_t volume = 0;
    std::int32_t shortAverage = 0;
    std::int32_t longAverage = 0;
    std::int32_t conversionLine = 0;
    std::int32_t baseLine = 0;
    std::int32_t leadingSpan2 = 0;
    std::int32_t leadingSpan1 = 0;
    std::int32_t laggingSpan = 0;
    std::int32_t psychoLine = 0;
    std::int32_t volumeRatio = 0;
    std::int32_t rsi = 0;
    std::int32_t slowK = 0;
    std::int32_t slowD = 0;
    std::int32_t change = 0;
    double adjustFactor = 1.0;

    // A week is priced when it has a close; empty slots are not.
    bool priced() const { return close > 0; }

    bool operator==(const Week&) const = default;
};

// The 150 weeks of one stock, indexed 1 to 150, oldest first.
class Weeks {
  public:
    // Slot access; an index outside 1..150 is a programming error and throws
    // IndexError.
    Week& operator[](int week) { return slots_[Slot(week)]; }
    const Week& operator[](int week) const { return slots_[Slot(week)]; }

    // Empties every slot: empty date, zeros, factor 1.0, whole prices.
    void ClearWeeks();

    // Decimal places of every price of the series, 0 to kMostPriceDecimals.
    int priceDecimals() const { return priceDecimals_; }
    void SetPriceDecimals(int decimals);

    // A series whose file gives no volume at all (an index, a metal): its
    // weeks count as traded by their prices, since a volume of 0 in every
    // week only says that the source keeps none.
    bool withoutVolumes() const { return withoutVolumes_; }
    void SetWithoutVolumes(bool without) { withoutVolumes_ = without; }

    // Whether a week was traded: a volume above 0, or, for a series without
    // volumes, a price.
    bool Traded(int week) const {
        const Week& w = (*this)[week];
        return withoutVolumes_ ? w.priced() : w.volume > 0;
    }

    bool operator==(const Weeks&) const = default;

  private:
    static std::size_t Slot(int week) {
        if (week < 1 || week > kWeekCount) [[unlikely]] {
            ThrowBadIndex(week);
        }
        return static_cast<std::size_t>(week - 1);
    }
    [[noreturn]] static void ThrowBadIndex(int week);

    std::array<Week, kWeekCount> slots_{};
    int priceDecimals_ = 0;
    bool withoutVolumes_ = false;
};

}  // namespace velmora::market
