/*
 * Formats a price series as CSV in memory and then passes the complete text to an atomic write, so
 * every row is built before the file is touched. The flavour decides the header and the encoding
 * of the dates; the numbers are the same in both.
 */
#include "game/csv_export.h"

#include <algorithm>
#include <charconv>

#include "market/price_format.h"
#include "platform/atomic_file.h"
#include "platform/encoding.h"

namespace velmora::game {
namespace {

// "日付,始,高,安,終,出来,調整係数" in Shift-JIS.
constexpr std::string_view kHeader =
    "\x93\xfa\x95\x74,\x8e\x6e,\x8d\x82,\x88\xc0,\x8f\x49,\x8f\x6f\x97\x88,"
    "\x92\xb2\x90\xae\x8c\x57\x90\x94";
constexpr std::string_view kEnglishHeader = "Date,Open,High,Low,Close,Volume,Adjustment factor";

// Up to 15 significant digits, no trailing zeros, and always a dot whatever
// the locale: 1.0 gives "1".
std::string FactorText(double factor) {
    char buffer[40];
    // Stopping at 15 digits hides binary rounding: 0.1 + 0.2 gives "0.3", not
    // "0.30000000000000004". No terminator is written, so result.ptr marks the end.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string WeeksCsvText(const market::Weeks& weeks, int shownWeeks, CsvFlavour flavour) {
    const bool utf8 = flavour == CsvFlavour::EnglishUtf8;
    std::string text(utf8 ? kEnglishHeader : kHeader);
    text += "\r\n";
    // Weeks count from 1, so a shownWeeks of 0 or less leaves only the header, and one above
    // kWeekCount is cut to it.
    const int last = std::min(shownWeeks, market::kWeekCount);
    for (int i = 1; i <= last; ++i) {
        const market::Week& w = weeks[i];
        text += utf8 ? platform::Cp932ToUtf8(w.date) : w.date;
        for (const std::int32_t price : {w.open, w.high, w.low, w.close}) {
            text += ',';
            text += market::FormatPrice(price, weeks.priceDecimals());
        }
        text += ',';
        text += std::to_string(w.volume);
        text += ',';
        text += FactorText(w.adjustFactor);
        text += "\r\n";
    }
    return text;
}

void ExportWeeksCsv(const std::filesystem::path& file, const market::Weeks& weeks, int shownWeeks,
                    CsvFlavour flavour) {
    platform::WriteFileAtomically(file, WeeksCsvText(weeks, shownWeeks, flavour));
}

}  // namespace velmora::game
