/*
 * Measures average character width, scales dialog units by it, and places the pieces of
 * TAB-separated text on evenly spaced stops.
 */
#include "app/forms/tab_stops.h"

#include <QFontMetrics>
#include <algorithm>

namespace velmora::app {

int AverageCharWidth(const QFontMetrics& metrics) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Dividing 52 letters by 26 gives twice the average, which is then halved with rounding: 390
    // pixels give 15, then 8.
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

int DialogUnitsToPixels(int units, int averageCharWidth) {
    return (units * averageCharWidth + 2) / 4;
}

std::vector<TabbedPiece> LayOutTabs(const QString& text, const QFontMetrics& metrics,
                                    int stopDistance) {
    const int stop = std::max(1, stopDistance);
    std::vector<TabbedPiece> pieces;
    int x = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start) {
            QString piece = text.mid(start, end - start);
            const int width = metrics.horizontalAdvance(piece);
            pieces.push_back({x, std::move(piece)});
            x += width;
        }
        if (tab < 0) {
            return pieces;
        }
        // Moves strictly past x: with stop 16, both 5 and 0 go to 16, and 16 goes to 32, so
        // consecutive TABs each advance a stop.
        x = (x / stop + 1) * stop;
        start = tab + 1;
    }
}

}  // namespace velmora::app
