#pragma once

#include <span>
#include <string>
#include <string_view>

#include "import/problem.h"
#include "import/week_grouping.h"

namespace velmora::importer {

// The text of a weekly price file and the problems that kept it from being
// complete.
struct WeeklyFileText {
    std::string text;
    Problems problems;
};

// One line per week, oldest first, each ending in CR LF:
//   code,market,date,open,high,low,close,volume
// Fields 0 and 1 (which the game does not read) name the stock so that a file
// explains itself; the date is written 2004/08/19; prices are the input's
// texts (a float printed in full as the price it stands for), which the game
// reads in the file's decimals; the volume is the week's sum divided by
// volumeUnit, rounded to a whole number. A volume beyond the game's 64-bit
// range, and a price that those decimals would make 0 (a file whose largest
// price leaves too few of its nine digits for its smallest), are problems
// placed at the week's first input line.
// code and market are the bytes that go into the file (CP932).
WeeklyFileText ComposeWeeklyFile(std::span<const WeekBar> weeks, std::string_view code,
                                 std::string_view market, double volumeUnit,
                                 const std::string& inputName);

}  // namespace velmora::importer
