#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>

#include "market/weeks.h"

namespace velmora::chart {

// Numbers as the painted chart writes them, in the language japanese says:
// grouped, with real minus signs, volumes shortened.

QLocale LocaleOf(bool japanese);
// "+3.5", "0", "−2.0": a change with decimals places; what rounds to zero has no sign.
QString Signed(double value, int decimals, bool japanese);
// The same with a percent sign: "+3.5%".
QString Percent(double value, int decimals, bool japanese);

// "1.1 B", "89.9 M", "12.3 K", "9,999"; "11.4億", "8,990万" in Japanese.
std::string ShortVolume(std::int64_t volume, bool japanese);
// units of 10^-unitDecimals with decimals places, grouped: "28,000", "1,234.50".
std::string GroupedPrice(double units, int unitDecimals, int decimals, bool japanese);
// The fewest decimals that write every price of weeks 90 to lastWeek
// exactly: a file kept with four decimals whose prices are whole gives 0.
int TickDecimals(const market::Weeks& weeks, int lastWeek);

// Grid steps of 1, 2, 2.5 or 5 times a power of ten (2.5 only with
// quarters), the smallest that puts lines at least minGap pixels apart over
// range spread on pixels.
double NiceStep(double range, double pixels, double minGap, bool quarters = true);
// The decimals a step needs: 0.25 needs 2.
int StepDecimals(double step);

}  // namespace velmora::chart
