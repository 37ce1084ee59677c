// The number conversion must either give a value that agrees with its own
// parse, or throw one of our errors; nothing else may happen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/errors.h"
#include "platform/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = velmora::platform::ParseDecimal(text);
    try {
        const std::int32_t value = velmora::platform::ParseRoundedInt(text);
        if (!parsed || std::fabs(*parsed - value) > 0.5 + 1e-9 * std::fabs(*parsed)) {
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
    return 0;
}
