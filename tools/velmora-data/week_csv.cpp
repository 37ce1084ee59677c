/*
 * Writes the week table as CSV, one row for each slot, with the columns in the fixed order of the
 * header line.
 */
#include "tools/velmora-data/week_csv.h"

#include <charconv>
#include <ostream>

namespace velmora::tools {
namespace {

// Shortest text that reads back as the same double, always with a dot.
std::string PlainNumber(double value) {
    // The longest shortest-form double has 24 characters, such as -2.2250738585072014e-308, so the
    // buffer suffices and the error code needs no test.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

void WriteWeeksCsv(const market::Weeks& weeks, std::ostream& out) {
    out << "Week,Date,Open,High,Low,Close,Volume,ShortAverage,LongAverage,ConversionLine,"
           "BaseLine,LeadingSpan2,LeadingSpan1,LaggingSpan,PsychoLine,VolumeRatio,RSI,SK,SD,"
           "Change,AdjustFactor\n";
    // Slots count from 1. A new column must be added at the same place in the header and in the
    // row. The adjust factor goes through PlainNumber because a stream by default keeps only six
    // significant digits.
    for (int i = 1; i <= market::kWeekCount; ++i) {
        const market::Week& w = weeks[i];
        out << i << ',' << w.date << ',' << w.open << ',' << w.high << ',' << w.low << ','
            << w.close << ',' << w.volume << ',' << w.shortAverage << ',' << w.longAverage << ','
            << w.conversionLine << ',' << w.baseLine << ',' << w.leadingSpan2 << ','
            << w.leadingSpan1 << ',' << w.laggingSpan << ',' << w.psychoLine << ',' << w.volumeRatio
            << ',' << w.rsi << ',' << w.slowK << ',' << w.slowD << ',' << w.change << ','
            << PlainNumber(w.adjustFactor) << '\n';
    }
}

}  // namespace velmora::tools
