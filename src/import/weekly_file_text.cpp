/*
 * Writes a line of text for each week whose volume fits and gathers a problem for each week whose
 * volume does not. If that pass finds no problem, the finished text is split again and its lows
 * are checked, which has to wait because the number of decimals is worked out from the lines of
 * the whole file. Both steps fill the same WeeklyFileText, whose problems tell whether its text
 * lacks weeks.
 */
#include "import/weekly_file_text.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "import/date_text.h"
#include "market/weekly_file.h"
#include "platform/comma_fields.h"
#include "platform/numbers.h"
#include "platform/text_lines.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// The game reads every price in the decimals the file's prices call for, within
// nine digits in all; a week whose low those would round to 0 would lose its
// prices silently.
void CheckPricesKeepAUnit(std::span<const WeekBar> weeks, WeeklyFileText& file,
                          const std::string& inputName) {
    // These views point into file.text, so the text must not change while the loop runs; only
    // file.problems grows.
    const std::vector<std::string_view> lines = platform::SplitTextLineViews(file.text);
    const int decimals = market::WeeklyFileDecimals(lines);
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < weeks.size() && i < lines.size(); ++i) {
        platform::SplitCommaFieldViews(lines[i], fields);
        // Counted from 0: code, market, date, open, high, low.
        constexpr std::size_t kLowField = 5;
        // With 2 decimals a low of 0.004 comes to 0 units and is reported. A line with too few
        // fields is reported too, with its low left empty.
        if (fields.size() > kLowField &&
            platform::ParseRoundedUnits(fields[kLowField], decimals) > 0) {
            continue;
        }
        const WeekBar& week = weeks[i];
        file.problems.push_back(
            {inputName, week.firstLine,
             platform::Fill(
                 platform::Words("Import",
                                 "the week of %1 (lines %2 to %3) has a low of %4, which the %5 "
                                 "decimal places the file's highest price leaves make 0; a "
                                 "price keeps nine digits in all"),
                 {FormatDate(std::chrono::year_month_day(week.firstDay)),
                  std::to_string(week.firstLine), std::to_string(week.lastLine),
                  std::string(fields.size() > kLowField ? fields[kLowField] : ""),
                  std::to_string(decimals)})});
    }
}

}  // namespace

WeeklyFileText ComposeWeeklyFile(std::span<const WeekBar> weeks, std::string_view code,
                                 std::string_view market, double volumeUnit,
                                 const std::string& inputName) {
    WeeklyFileText result;
    // A line is about sixty bytes; one allocation instead of a doubling per line.
    result.text.reserve(weeks.size() * 64);
    for (const WeekBar& week : weeks) {
        // Halves go to the even number: with a unit of 1000, a sum of 2500 gives 2 and one of 3500
        // gives 4.
        const std::optional<std::int64_t> volume = week.volume.In(volumeUnit);
        if (!volume) {
            result.problems.push_back(
                {inputName,
                 week.firstLine,
                 platform::Fill(
                     platform::Words(
                         "Import",
                         "the week of %1 (lines %2 to %3) trades more than the game's volumes can "
                         "hold (9223372036854775807)"),
                     {FormatDate(std::chrono::year_month_day(week.firstDay)),
                      std::to_string(week.firstLine), std::to_string(week.lastLine)}),
                 ProblemKind::VolumeTooLarge,
                 {FormatDate(std::chrono::year_month_day(week.firstDay))}});
            continue;
        }
        result.text.append(code).append(",").append(market).append(",");
        result.text += FormatDate(std::chrono::year_month_day(week.firstDay));
        // The order fixes the field numbers, and the check of the lows counts on the third price
        // being the low.
        for (const PriceText* price : {&week.open, &week.high, &week.low, &week.close}) {
            result.text += ',';
            result.text += platform::WithoutBinaryNoise(price->text);
        }
        result.text += ',';
        result.text += std::to_string(*volume);
        result.text += "\r\n";
    }
    // A week left out above would shift the later lines against weeks, and the check pairs the two
    // by index.
    if (result.problems.empty()) {
        CheckPricesKeepAUnit(weeks, result, inputName);
    }
    return result;
}

}  // namespace velmora::importer
