#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace velmora::artwork {

// The font files the artwork is drawn with, from Debian's fonts-dejavu-core.
// Glyph outlines are read from the files directly, so the result does not
// depend on font matching or hinting settings.
inline constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
// The Japanese captions' face, from Debian's fonts-ipafont-gothic.
inline constexpr const char* kJapaneseGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// The outline of text set in the font file at pixelSize, baseline at y 0, with
// tracking extra pixels between letters. Throws std::runtime_error when the
// font file cannot be read.
QPainterPath TextOutline(const char* fontFile, double pixelSize, const QString& text,
                         double tracking = 0.0);

// path scaled (keeping its proportions) and moved so that it fits centred in box.
// shear slants it to the right like an italic face.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box, double shear = 0.0);

// path centred in box at its own size; a path wider than box is narrowed to
// its width, one taller than box is scaled down to its height.
QPainterPath CentreIn(const QPainterPath& path, const QRectF& box);

// A transparent layer to draw on, of the given size.
QImage NewLayer(QSize size);

// layer blurred by box passes of the given radius; three passes come close to
// a Gaussian. The blur spreads passes x radius pixels.
QImage Blurred(const QImage& layer, int radius, int passes = 3);

// layer with every pixel's alpha multiplied by factor.
QImage Faded(const QImage& layer, double factor);

// The path filled with brush on a new layer.
QImage FilledLayer(QSize size, const QPainterPath& path, const QBrush& brush);

// The path's outline stroked with colour and width on a new layer.
QImage StrokedLayer(QSize size, const QPainterPath& path, const QColor& colour, double width);

// Draws layer over the image.
void Compose(QImage& image, const QImage& layer);

// An opaque black picture of size, ready for the layers.
QImage BlackPicture(QSize size);

}  // namespace velmora::artwork
