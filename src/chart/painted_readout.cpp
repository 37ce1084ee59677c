/*
 * Turns a chart week or a board cell into the single line of text shown as the chart's readout.
 * WeekReadout joins label and value pairs after a leading date, or after a week offset while the
 * scene is blind, so a blind line gives away neither date nor raw volume. CellReadout looks the
 * cell up in the scene's board and joins its column head, move and odds. Both just build strings
 * from the scene; placing and shortening them is left to the caller.
 */
#include "chart/painted_readout.h"

#include <cmath>

#include "chart/painted_board.h"
#include "chart/painted_drawing.h"
#include "chart/painted_numbers.h"

namespace velmora::chart::painted {

QString WeekReadout(const TrainerScene& scene, int week, int decimals) {
    // The week must be one the scene draws, from kFirstChartWeek to lastWeek; this is not checked
    // here.
    const market::Week& w = scene.weeks[week];
    const TrainerChartWords& words = scene.words;
    QString text = scene.blind ? Q(words.week) + QLatin1Char(' ') +
                                     Signed(week - market::kLastShownWeek, 0, false)
                               : QString::fromLatin1(w.date.c_str());
    const auto add = [&](const std::string& label, const QString& value) {
        text += QStringLiteral("   ") + Q(label) + QLatin1Char(' ') + value;
    };
    add(words.open, PriceText(scene, w.open, decimals));
    add(words.high, PriceText(scene, w.high, decimals));
    add(words.low, PriceText(scene, w.low, decimals));
    add(words.close, PriceText(scene, w.close, decimals));
    if (w.volume > 0) {
        if (scene.blind) {
            long double sum = 0;
            int counted = 0;
            // Weeks without volume are left out of the average. With volumes 100, 0 and 300 the
            // average is 400 / 2 = 200, so the last week reads 150%. The count cannot be zero,
            // because the week asked for has volume itself and lies within the loop's range.
            for (int i = kFirstChartWeek; i <= scene.lastWeek; ++i) {
                if (scene.weeks[i].volume > 0) {
                    sum += static_cast<long double>(scene.weeks[i].volume);
                    ++counted;
                }
            }
            const double share = static_cast<double>(w.volume) / static_cast<double>(sum / counted);
            add(words.volume, LocaleOf(words.japanese).toString(std::lround(share * 100)) +
                                  QStringLiteral("% ") + Q(words.ofAverage));
        } else {
            add(words.volume, Q(ShortVolume(w.volume, words.japanese)));
        }
    }
    return text;
}

QString CellReadout(const TrainerScene& scene, market::BoardCell cell, int bandDecimals,
                    int priceDecimals) {
    for (const OddsCell& c : scene.board) {
        if (c.cell == cell) {
            const CellTexts t = TextsOf(c, scene, bandDecimals, priceDecimals);
            QString text = Q(scene.words.columnHeads[market::ColumnIndex(cell.column)]) +
                           QStringLiteral(":  ") + t.move + QStringLiteral("   ") + t.odds;
            if (!t.stake.isEmpty()) {
                text += QStringLiteral("   ") + Q(scene.words.staked) + QLatin1Char(' ') + t.stake;
            }
            return text;
        }
    }
    // A cell that is not on the board gives an empty line.
    return {};
}

}  // namespace velmora::chart::painted
