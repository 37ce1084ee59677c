/*
 * Turns numbers into the chart's text and picks round steps for its grids. LocaleOf supplies the
 * grouping and decimal marks for all the text made here, and Percent builds on Signed. For an
 * axis, NiceStep comes first and StepDecimals then tells how many decimals its labels need.
 */
#include "chart/painted_numbers.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_geometry.h"
#include "market/price_format.h"

namespace velmora::chart {

QLocale LocaleOf(bool japanese) {
    return japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                    : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString Signed(double value, int decimals, bool japanese) {
    // Clearing values that would round to zero prevents a signed zero: -0.04 with one decimal is
    // below 0.05 and becomes "0.0".
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    // The magnitude is formatted alone, so the locale adds no minus of its own beside the one
    // prepended below.
    QString text = LocaleOf(japanese).toString(std::abs(shown), 'f', decimals);
    if (shown > 0) {
        text.prepend(QLatin1Char('+'));
    } else if (shown < 0) {
        text.prepend(QChar(0x2212));
    }
    return text;
}

QString Percent(double value, int decimals, bool japanese) {
    return Signed(value, decimals, japanese) + QStringLiteral("%");
}

double NiceStep(double range, double pixels, double minGap, bool quarters) {
    // The smallest step that keeps the gap. A range of 100 over 400 pixels with a 30-pixel gap
    // gives 7.5, which becomes 10; a raw 2.2 becomes 2.5 with quarters and 5 without.
    const double raw = range * minGap / std::max(1.0, pixels);
    // The lower bound keeps log10 finite when the range is zero.
    const double magnitude = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-12))));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * magnitude >= raw && (quarters || m != 2.5)) {
            return m * magnitude;
        }
    }
    return 10 * magnitude;
}

int StepDecimals(double step) {
    int decimals = 0;
    // The tolerance absorbs binary rounding, as in 0.1 times 10. Six decimals is the limit for
    // steps that never come out whole.
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) -
                                    std::round(step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    return decimals;
}

std::string ShortVolume(std::int64_t volume, bool japanese) {
    const QLocale locale = LocaleOf(japanese);
    const auto scaled = [&](double unit, const char* suffix) {
        const double v = static_cast<double>(volume) / unit;
        // 89,900,000 is 89.9 in millions and keeps a decimal, but 8,990 in units of 10,000 and is
        // written whole.
        return (locale.toString(v, 'f', v < 100 ? 1 : 0) + QString::fromUtf8(suffix)).toStdString();
    };
    if (japanese) {
        if (volume >= 100'000'000) {
            return scaled(1e8, "億");
        }
        if (volume >= 10'000) {
            return scaled(1e4, "万");
        }
        return locale.toString(static_cast<qlonglong>(volume)).toStdString();
    }
    if (volume >= 1'000'000'000) {
        return scaled(1e9, " B");
    }
    if (volume >= 1'000'000) {
        return scaled(1e6, " M");
    }
    if (volume >= 10'000) {
        return scaled(1e3, " K");
    }
    return locale.toString(static_cast<qlonglong>(volume)).toStdString();
}

std::string GroupedPrice(double units, int unitDecimals, int decimals, bool japanese) {
    return LocaleOf(japanese)
        .toString(units / std::pow(10.0, unitDecimals), 'f', decimals)
        .toStdString();
}

int TickDecimals(const market::Weeks& weeks, int lastWeek) {
    const int most = weeks.priceDecimals();
    for (int decimals = 0; decimals < most; ++decimals) {
        // A price needs no more than this many decimals if the unit divides it. Zero divides
        // evenly, so weeks without prices do not raise the result.
        const std::int64_t unit = market::UnitsPerWhole(most - decimals);
        bool exact = true;
        for (int week = kFirstChartWeek; week <= lastWeek && exact; ++week) {
            const market::Week& w = weeks[week];
            for (const std::int32_t v : {w.open, w.high, w.low, w.close}) {
                exact = exact && v % unit == 0;
            }
        }
        if (exact) {
            return decimals;
        }
    }
    return most;
}

}  // namespace velmora::chart
