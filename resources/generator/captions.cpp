/*
 * Turns a caption into an outline path, places it inside the picture less a margin, and composes
 * stroked, filled and blurred layers of it onto black from back to front. Buttons fit their
 * letters to the box and slant them, while toggles start from one fixed letter size. The look
 * selects the colours and the strength of the glow. No state is kept between calls, so the picture
 * depends only on the arguments and the font file.
 */
#include "captions.h"

#include <QLinearGradient>

#include "painting.h"

namespace velmora::artwork {
namespace {

// Room around the letters for the outline and the glow.
constexpr double kButtonMargin = 4.5;
// Each margin is taken off both sides, so a toggle loses 5 pixels of width and 4 of height.
constexpr double kToggleMarginX = 2.5;
constexpr double kToggleMarginY = 2.0;
// The toggles' glow spreads one pixel, so it stays inside their small margins
// and the corners keep the pure black of the background.
constexpr int kToggleGlowPasses = 1;
constexpr double kButtonSlant = 0.12;
constexpr double kToggleLetterSize = 12.0;

// The gradient line runs straight down the box's left edge, so colour changes with height alone.
// Its coordinates are absolute: for a box from y = 4 to y = 24 the middle colour falls at y = 15.
// The box must therefore be where the shape is finally painted.
QLinearGradient Vertical(const QRectF& box, const QColor& top, const QColor& middle,
                         const QColor& bottom) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(0.55, middle);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

}  // namespace

QImage ButtonCaption(QSize size, const QString& caption, Look look, const char* fontFile) {
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size))
                           .adjusted(kButtonMargin, kButtonMargin, -kButtonMargin, -kButtonMargin);
    const QPainterPath text = FitInto(TextOutline(fontFile, 100, caption), box, kButtonSlant);
    // Measured after fitting, so the gradient spans the letters themselves and not the whole box.
    const QRectF letters = text.boundingRect();
    QImage picture = BlackPicture(size);
    if (look == Look::Normal) {
        Compose(picture,
                Faded(Blurred(StrokedLayer(size, text, QColor(0x2a, 0xa8, 0xc8), 3.0), 2), 0.9));
        // The order matters: this dark outline goes over the halo, and the fill then covers the
        // part of the strokes inside the letters.
        Compose(picture, StrokedLayer(size, text, QColor(0x05, 0x22, 0x33), 2.0));
        Compose(picture, FilledLayer(size, text,
                                     Vertical(letters, QColor(0xf4, 0xff, 0xff),
                                              QColor(0xc4, 0xf6, 0xff), QColor(0x86, 0xe2, 0xf6))));
    } else {
        // Blurred once and composed twice: a translucent layer laid over itself grows denser
        // without spreading further.
        const QImage glow = Blurred(StrokedLayer(size, text, QColor(0xff, 0x6a, 0x00), 3.5), 2);
        Compose(picture, glow);
        Compose(picture, glow);
        Compose(picture, StrokedLayer(size, text, QColor(0x9a, 0x34, 0x00), 1.4));
        Compose(picture, FilledLayer(size, text,
                                     Vertical(letters, QColor(0xff, 0xfb, 0xd0),
                                              QColor(0xff, 0xde, 0x5a), QColor(0xff, 0xa8, 0x10))));
    }
    return picture;
}

QImage ToggleCaption(QSize size, const QString& caption, Look look, const char* fontFile) {
    const QRectF box =
        QRectF(QPointF(0, 0), QSizeF(size))
            .adjusted(kToggleMarginX, kToggleMarginY, -kToggleMarginX, -kToggleMarginY);
    // One letter size for every toggle; long captions are narrowed instead.
    const QPainterPath text = CentreIn(TextOutline(fontFile, kToggleLetterSize, caption), box);
    QImage picture = BlackPicture(size);
    if (look == Look::Normal) {
        // The glow comes from the filled letters, not from a stroke as on the buttons. Only this
        // look is faded, so a highlighted toggle glows more strongly.
        Compose(picture, Faded(Blurred(FilledLayer(size, text, QColor(0x1c, 0x90, 0xb0)), 1,
                                       kToggleGlowPasses),
                               0.8));
        Compose(picture, FilledLayer(size, text, QColor(0x52, 0xdc, 0xf2)));
    } else {
        Compose(picture,
                Blurred(FilledLayer(size, text, QColor(0xff, 0x70, 0x00)), 1, kToggleGlowPasses));
        Compose(picture, FilledLayer(size, text, QColor(0xff, 0xcc, 0x38)));
    }
    return picture;
}

}  // namespace velmora::artwork
