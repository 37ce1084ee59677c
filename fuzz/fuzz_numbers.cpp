// The number conversion must either give a value that agrees with its own
// parse, or throw one of our errors; nothing else may happen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/errors.h"
#include "platform/numbers.h"

namespace {

// convert() must give parsed × 10^decimals to within rounding, or throw
// ConversionError exactly when there is no parse and RangeError only when there is.
template <typename Convert>
void CheckAgainstParse(const std::optional<double>& parsed, int decimals, Convert convert) {
    try {
        const auto value = static_cast<double>(convert());
        if (!parsed) {
            std::abort();
        }
        const double scaled = *parsed * std::pow(10.0, decimals);
        if (std::fabs(scaled - value) > 0.5 + 1e-9 * std::fabs(scaled)) {
            std::abort();
        }
    } catch (const velmora::platform::ConversionError&) {
        if (parsed) {
            std::abort();
        }
    } catch (const velmora::platform::RangeError&) {
        if (!parsed) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = velmora::platform::ParseDecimal(text);
    CheckAgainstParse(parsed, 0, [&] { return velmora::platform::ParseRoundedInt(text); });
    // In units of a decimal place the value moves with the point.
    for (const int decimals : {2, 5, 9}) {
        CheckAgainstParse(parsed, decimals,
                          [&] { return velmora::platform::ParseRoundedUnits(text, decimals); });
    }
    velmora::platform::DigitsOf(text);
    return 0;
}
