#pragma once

#include <iosfwd>

#include "market/weeks.h"

namespace velmora::tools {

// Every field of slots 1 to 150 as CSV with a header line, LF line ends.
void WriteWeeksCsv(const market::Weeks& weeks, std::ostream& out);

}  // namespace velmora::tools
