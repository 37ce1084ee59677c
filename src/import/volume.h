#pragma once

#include <cstdint>
#include <optional>

namespace velmora::importer {

// Room for any week's sum of 64-bit daily volumes, so that --volume-unit can
// still bring one beyond 2^63 into range.
__extension__ typedef __int128 VolumeWhole;

// A traded volume, its whole part exact: a double counts whole numbers only
// up to 2^53, which a day's volume of a currency or a coin can pass, and a
// week sums its days. The fraction (of coins traded in parts) goes beside it.
struct Volume {
    VolumeWhole whole = 0;  // the volume rounded half to even
    double fraction = 0.0;  // what the rounding left, -0.5 to 0.5

    // A volume read as rounded (its digits rounded half to even, exactly)
    // and value (the same number as a double).
    static Volume Of(std::int64_t rounded, double value);
    // A volume known only as a double: one beyond the 64-bit range.
    static Volume Near(double value);

    double value() const { return static_cast<double>(whole) + fraction; }
    Volume& operator+=(const Volume& other);
    // In units of unit (1 or more), rounded half to even; nothing beyond the
    // 64-bit range.
    std::optional<std::int64_t> In(double unit) const;

    bool operator==(const Volume&) const = default;
};

}  // namespace velmora::importer
