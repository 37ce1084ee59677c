#include "import/volume.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace velmora::importer {
namespace {

// From here on a double has no fraction bits left that a volume's text could
// have meant.
constexpr double kNoFraction = 4503599627370496.0;  // 2^52
// Far beyond any sum of 64-bit days, and within the whole part's range.
constexpr double kMostWhole = 1.7e38;

// whole + part rounded half to even, part a fraction of one or two.
VolumeWhole RoundedSum(VolumeWhole whole, double part) {
    const double below = std::floor(part);
    const double rest = part - below;
    VolumeWhole result = whole + static_cast<VolumeWhole>(below);
    if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

}  // namespace

Volume Volume::Of(std::int64_t rounded, double value) {
    const double left = value - static_cast<double>(rounded);
    return {rounded, std::fabs(value) < kNoFraction && std::fabs(left) <= 0.5 ? left : 0.0};
}

Volume Volume::Near(double value) {
    return {static_cast<VolumeWhole>(std::fmin(platform::RoundHalfEven(value), kMostWhole)), 0.0};
}

Volume& Volume::operator+=(const Volume& other) {
    whole += other.whole;
    fraction += other.fraction;
    // Kept within one half, so that no number of days piles it up.
    const double carried = platform::RoundHalfEven(fraction);
    whole += static_cast<VolumeWhole>(carried);
    fraction -= carried;
    return *this;
}

std::optional<std::int64_t> Volume::In(double unit) const {
    VolumeWhole units = 0;
    // A whole unit (a thousand) divides the whole part exactly; any other goes
    // through a double, as its own value does.
    if (unit == std::floor(unit) && unit >= 1.0 && unit < 9.2e18) {
        const auto divisor = static_cast<VolumeWhole>(unit);
        units =
            RoundedSum(whole / divisor, (static_cast<double>(whole % divisor) + fraction) / unit);
    } else {
        units = static_cast<VolumeWhole>(
            std::fmin(platform::RoundHalfEven(value() / unit), kMostWhole));
    }
    if (units > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(units);
}

}  // namespace velmora::importer
