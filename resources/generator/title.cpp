/*
 * Paints the title from back to front: a black ground with faint lines and candles, then the name,
 * then the tagline. Name and tagline each start with a blurred copy as their glow and end with the
 * sharp letters, so the order of the Compose calls decides what covers what. The backdrop's random
 * walk starts from a constant, which keeps the picture repeatable.
 */
#include "title.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdint>

#include "painting.h"

namespace velmora::artwork {
namespace {

// A fixed walk of weekly prices, the same on every run.
class PriceWalk {
  public:
    // The next pseudo-random value in [0, 1).
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

  private:
    std::uint64_t state_ = 20240617;
};

// Dim candles across the picture, climbing from bottom left to top right.
void DrawBackdrop(QImage& picture) {
    QPainter painter(&picture);
    for (int y = 6; y < kTitleHeight; y += 11) {
        painter.fillRect(0, y, kTitleWidth, 1, QColor(0x08, 0x1a, 0x22));
    }
    PriceWalk walk;
    double close = 66;
    for (int x = 3; x < kTitleWidth - 4; x += 8) {
        const double trend = 66 - 0.18 * x;
        const double open = close;
        // The random step is at most 6 either way, and 35% of the gap to the trend is closed: at
        // trend 48 and open 60 the pull is -4.2.
        close = open + 12 * (walk.Next() - 0.5) + 0.35 * (trend - open);
        const double high = std::min(open, close) - 1.5 - 4 * walk.Next();
        const double low = std::max(open, close) + 1.5 + 4 * walk.Next();
        // Smaller y is higher on the picture, so a close above the open has the smaller value.
        const bool rising = close < open;
        const QColor colour = rising ? QColor(0x10, 0x3c, 0x4a) : QColor(0x42, 0x22, 0x0a);
        painter.fillRect(QRectF(x + 2, high, 1, low - high), colour);
        painter.fillRect(QRectF(x, std::min(open, close), 5, std::max(1.0, std::abs(close - open))),
                         colour);
    }
}

}  // namespace

QImage TitlePicture(const QString& tagline, const char* lineFont, double tracking) {
    const QSize size(kTitleWidth, kTitleHeight);
    QImage picture = BlackPicture(size);
    DrawBackdrop(picture);

    const QPainterPath name = FitInto(TextOutline(kSerifBold, 100, QStringLiteral("Velmora")),
                                      QRectF(12, 4, 248, 54), 0.16);
    const QRectF letters = name.boundingRect();
    Compose(picture, Faded(Blurred(FilledLayer(size, name, QColor(0xff, 0x6a, 0x00)), 4), 0.95));
    // The fill drawn later hides the inner half of this stroke, leaving a rim of about 1.5 pixels.
    Compose(picture, StrokedLayer(size, name, QColor(0x2e, 0x10, 0x00), 3.0));
    QLinearGradient gold(letters.topLeft(), letters.bottomLeft());
    gold.setColorAt(0.0, QColor(0xff, 0xfa, 0xd8));
    gold.setColorAt(0.45, QColor(0xff, 0xc8, 0x38));
    gold.setColorAt(1.0, QColor(0xe8, 0x70, 0x08));
    Compose(picture, FilledLayer(size, name, gold));

    const QPainterPath line =
        CentreIn(TextOutline(lineFont, 10.5, tagline, tracking), QRectF(0, 63, 272, 14));
    Compose(picture, Faded(Blurred(FilledLayer(size, line, QColor(0x1c, 0x90, 0xb0)), 1), 0.8));
    Compose(picture, FilledLayer(size, line, QColor(0xb4, 0xf2, 0xff)));
    return picture;
}

}  // namespace velmora::artwork
