#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora::market {

// Number of week slots of a series; slot 150 holds the newest week.
inline constexpr int kWeekCount = 150;

// The record of one week: prices from the weekly file, then the derived
// values. 0 in a derived field means "no value".
struct Week {
    std::string Date;  // as written in the file, never parsed
    std::int32_t Open = 0;
    std::int32_t Close = 0;
    std::int32_t High = 0;
    std::int32_t Low = 0;
    std::int32_t Volume = 0;
    std::int32_t ShortAverage = 0;
    std::int32_t LongAverage = 0;
    std::int32_t ConversionLine = 0;
    std::int32_t BaseLine = 0;
    std::int32_t LeadingSpan2 = 0;
    std::int32_t LeadingSpan1 = 0;
    std::int32_t LaggingSpan = 0;
    std::int32_t PsychoLine = 0;
    std::int32_t VolumeRatio = 0;
    std::int32_t RSI = 0;
    std::int32_t SK = 0;
    std::int32_t SD = 0;
    std::int32_t Change = 0;
    double AdjustFactor = 1.0;

    // A week is priced when it has a close; empty slots are not.
    bool priced() const { return Close > 0; }

    bool operator==(const Week&) const = default;
};

// The 150 weeks of one stock, indexed 1 to 150, oldest first.
class Weeks {
  public:
    // Slot access; an index outside 1..150 is a programming error and throws
    // ListIndexError.
    Week& operator[](int week) { return slots_[Slot(week)]; }
    const Week& operator[](int week) const { return slots_[Slot(week)]; }

    // Empties every slot: empty date, zeros, factor 1.0.
    void ClearWeeks();

  private:
    static std::size_t Slot(int week) {
        if (week < 1 || week > kWeekCount) [[unlikely]] {
            ThrowBadIndex(week);
        }
        return static_cast<std::size_t>(week - 1);
    }
    [[noreturn]] static void ThrowBadIndex(int week);

    std::array<Week, kWeekCount> slots_{};
};

}  // namespace velmora::market
