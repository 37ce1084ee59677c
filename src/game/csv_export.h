#pragma once

#include <filesystem>
#include <string>

#include "market/weeks.h"

namespace velmora::game {

// How the weeks are written: as other programs read them (Japanese headers,
// Shift-JIS, the date bytes as read), or in UTF-8 with English headers.
enum class CsvFlavour { JapaneseShiftJis, EnglishUtf8 };

// Where and how the player chose to export.
struct CsvTarget {
    std::filesystem::path file;
    CsvFlavour flavour = CsvFlavour::JapaneseShiftJis;
};

// The CSV of weeks 1 to shownWeeks: a header, then date, open, high, low,
// close, volume and adjustment factor per week; CR LF after every line.
std::string WeeksCsvText(const market::Weeks& weeks, int shownWeeks,
                         CsvFlavour flavour = CsvFlavour::JapaneseShiftJis);

// Writes WeeksCsvText to file through a temporary file, so a failed export
// never destroys the file it was replacing. Throws FileWriteError.
void ExportWeeksCsv(const std::filesystem::path& file, const market::Weeks& weeks, int shownWeeks,
                    CsvFlavour flavour = CsvFlavour::JapaneseShiftJis);

}  // namespace velmora::game
