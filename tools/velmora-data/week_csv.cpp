/*
 * Turns a series of weeks into CSV text on a caller's stream: a fixed header, then one row per
 * slot, with price fields formatted to the series' decimals and the other fields streamed as they
 * are, except the adjust factor.
 */
#include "tools/velmora-data/week_csv.h"

#include <charconv>
#include <ostream>

#include "market/price_format.h"

namespace velmora::tools {
namespace {

// Shortest text that reads back as the same double, always with a dot.
std::string PlainNumber(double value) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // 32 always suffice and the error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace

void WriteWeeksCsv(const market::Weeks& weeks, std::ostream& out) {
    out << "Week,Date,Open,High,Low,Close,Volume,ShortAverage,LongAverage,ConversionLine,"
           "BaseLine,LeadingSpan2,LeadingSpan1,LaggingSpan,PsychoLine,VolumeRatio,RSI,SK,SD,"
           "Change,AdjustFactor\n";
    // Prices and the values in price units keep the series' decimals.
    const auto price = [decimals = weeks.priceDecimals()](std::int32_t units) {
        return market::FormatPrice(units, decimals);
    };
    // Slots count from 1, so the last index is included.
    for (int i = 1; i <= market::kWeekCount; ++i) {
        const market::Week& w = weeks[i];
        // The order must match the header, where LeadingSpan2 comes before LeadingSpan1.
        out << i << ',' << w.date << ',' << price(w.open) << ',' << price(w.high) << ','
            << price(w.low) << ',' << price(w.close) << ',' << w.volume << ','
            << price(w.shortAverage) << ',' << price(w.longAverage) << ','
            << price(w.conversionLine) << ',' << price(w.baseLine) << ',' << price(w.leadingSpan2)
            << ',' << price(w.leadingSpan1) << ',' << price(w.laggingSpan) << ',' << w.psychoLine
            << ',' << w.volumeRatio << ',' << w.rsi << ',' << w.slowK << ',' << w.slowD << ','
            << price(w.change) << ',' << PlainNumber(w.adjustFactor) << '\n';
    }
}

}  // namespace velmora::tools
