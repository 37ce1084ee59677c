#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "market/weeks.h"
#include "platform/numbers.h"

namespace velmora::market {

// The weekly price file of a stock: "W" + field 1 + field 4 + ".dat" in the
// data folder. Throws UnsafeNameError when a field could lead outside it.
std::filesystem::path WeeklyFilePath(const std::filesystem::path& dataDir, std::string_view code,
                                     std::string_view market);

// Reads a weekly price file into weeks, the file's last line becoming week 150.
// The file is read whole before anything is cleared, so a file that cannot be
// opened leaves weeks untouched (FileOpenError). A bad line stops the load
// where it is: slots above it hold their new weeks, the failing slot the
// fields stored before the bad one, the slots below are empty
// (IndexError, ConversionError, RangeError, each naming file, line, field).
// A UTF-16 file is refused whole (DataError) and leaves weeks untouched.
void LoadWeeklyFile(const std::filesystem::path& file, Weeks& weeks);

// The digits of a line's prices (fields 3 to 6): the most before the point
// and the most fraction digits, trailing zeros left out, of any of them; a
// float printed in full counts as the text it was made from. Fields that are
// no numbers count for nothing. fields is scratch space.
platform::DecimalDigits PriceDigitsOf(std::string_view line, std::vector<std::string_view>& fields);

// The decimal places prices of those digits keep: all their fraction digits,
// fewer where the highest price would reach kMostPriceDigits digits.
int PriceDecimalsFor(platform::DecimalDigits most);

// The decimal places a weekly file's prices keep: PriceDecimalsFor the
// digits of all its lines. 0 for a file of whole prices.
int WeeklyFileDecimals(std::span<const std::string_view> lines);

// LoadWeeklyFile on text already read; file only names it in errors, which
// number text's first line firstLine (for a slice of a longer file). Prices
// are read in `decimals` places, by default those of text itself; a slice of
// a longer file is given the places its reader counts in.
void LoadWeeklyText(std::string_view text, const std::filesystem::path& file, Weeks& weeks,
                    int firstLine = 1, std::optional<int> decimals = std::nullopt);

}  // namespace velmora::market
