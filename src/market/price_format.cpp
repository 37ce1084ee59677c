#include "market/price_format.h"

namespace velmora::market {

std::int64_t UnitsPerWhole(int decimals) {
    std::int64_t units = 1;
    for (int i = 0; i < decimals; ++i) {
        units *= 10;
    }
    return units;
}

std::string FormatPrice(std::int64_t units, int decimals, int width) {
    // Digits from the last, with the point after `decimals` of them; the
    // magnitude as unsigned so that the lowest value has one too.
    std::uint64_t rest =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string text;
    for (int place = 0; rest > 0 || place <= decimals; ++place) {
        if (place == decimals && decimals > 0) {
            text += '.';
        }
        text += static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (units < 0) {
        text += '-';
    }
    if (static_cast<int>(text.size()) < width) {
        text.append(static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return {text.rbegin(), text.rend()};
}

double PriceValue(double units, int decimals) {
    return units / static_cast<double>(UnitsPerWhole(decimals));
}

}  // namespace velmora::market
