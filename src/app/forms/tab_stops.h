#pragma once

#include <QString>
#include <vector>

class QFontMetrics;

namespace velmora::app {

// Tab stops as a Windows list box sets them: in dialog units, where one unit
// across is a quarter of the font's average character width.

// The font's average character width the way Windows measures it for dialog
// units: the advance of the 52 Latin letters over 26, halved and rounded.
int AverageCharWidth(const QFontMetrics& metrics);

// Dialog units across as pixels for a font of the given average character
// width, rounded to the nearest pixel.
int DialogUnitsToPixels(int units, int averageCharWidth);

// One TAB-free piece of a row and where it starts, in pixels from the row's
// text origin.
struct TabbedPiece {
    int x = 0;
    QString text;
    friend bool operator==(const TabbedPiece&, const TabbedPiece&) = default;
};

// Cuts text at its TABs; every TAB moves on to the next multiple of
// stopDistance strictly right of where the text before it ended. Empty pieces
// are left out.
std::vector<TabbedPiece> LayOutTabs(const QString& text, const QFontMetrics& metrics,
                                    int stopDistance);

}  // namespace velmora::app
