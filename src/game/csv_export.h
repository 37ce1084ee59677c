#pragma once

#include <filesystem>
#include <string>

#include "market/weeks.h"

namespace velmora::game {

// The CSV of weeks 1 to shownWeeks: a Shift-JIS header, then date, open,
// high, low, close, volume and adjustment factor per week; CR LF after every
// line. The date bytes are written as read.
std::string WeeksCsvText(const market::Weeks& weeks, int shownWeeks);

// Writes WeeksCsvText to file through a temporary file, so a failed export
// never destroys the file it was replacing. Throws FileWriteError.
void ExportWeeksCsv(const std::filesystem::path& file, const market::Weeks& weeks, int shownWeeks);

}  // namespace velmora::game
