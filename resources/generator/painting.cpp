/*
 * Turns text into vector outlines and builds pictures from transparent layers. An outline is
 * fitted or centred into a box, filled or stroked on a layer of its own, and that layer may be
 * blurred and faded before Compose draws it over the picture. The functions share no state and
 * return new paths or images; only Compose changes an image it is given. Layers go down at the top
 * left corner without scaling, so they should have the picture's size.
 */
#include "painting.h"

#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace velmora::artwork {
namespace {

// One box-blur pass along rows (horizontal) or columns, on premultiplied pixels.
QImage BoxPass(const QImage& src, int radius, bool horizontal) {
    QImage dst(src.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // The window is the pixel itself plus radius neighbours on both sides: radius 4 averages 9
    // pixels.
    const int window = 2 * radius + 1;
    std::vector<int> sums(4);
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) {
            // Positions outside the line count as transparent, so a shape near the border fades
            // out there. The divisor stays the full window.
            i = std::clamp(i, -1, length);
            if (i < 0 || i >= length) {
                return QRgb{0};
            }
            return horizontal ? src.pixel(i, line) : src.pixel(line, i);
        };
        // The sums start with the window around pixel 0 and then slide, so the cost of a pixel
        // does not grow with the radius.
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = pixel(i);
            sums[0] += qAlpha(p);
            sums[1] += qRed(p);
            sums[2] += qGreen(p);
            sums[3] += qBlue(p);
        }
        for (int i = 0; i < length; ++i) {
            // Division rounds down: a lone 255 with radius 1 spreads as three pixels of 85. No
            // colour sum exceeds the alpha sum, so the result stays valid premultiplied data.
            const QRgb out =
                qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
            if (horizontal) {
                dst.setPixel(i, line, out);
            } else {
                dst.setPixel(line, i, out);
            }
            // Moves the window one pixel on. With radius 1 at i = 0 it covered -1 to 1, so -1
            // leaves and 2 enters.
            const QRgb leaving = pixel(i - radius);
            const QRgb entering = pixel(i + radius + 1);
            sums[0] += qAlpha(entering) - qAlpha(leaving);
            sums[1] += qRed(entering) - qRed(leaving);
            sums[2] += qGreen(entering) - qGreen(leaving);
            sums[3] += qBlue(entering) - qBlue(leaving);
        }
    }
    return dst;
}

}  // namespace

QPainterPath TextOutline(const char* fontFile, double pixelSize, const QString& text,
                         double tracking) {
    const QRawFont font(QString::fromUtf8(fontFile), pixelSize);
    if (!font.isValid()) {
        throw std::runtime_error(std::string("cannot read the font file ") + fontFile);
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        // Tracking also follows the last glyph, but that moves only the pen and adds nothing to
        // the outline.
        pen += advances[i] + QPointF(tracking, 0);
    }
    return path;
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box, double shear) {
    QTransform slant;
    // Letters stand at negative y, so the negative shear moves their tops to the right: with 0.16,
    // a point at y -100 shifts by 16.
    slant.shear(-shear, 0);
    const QPainterPath slanted = slant.map(path);
    // Measured after slanting, so the added width counts in the fit. The path needs a width and a
    // height, since both are divisors.
    const QRectF bounds = slanted.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform fit;
    // Applied to a point from the last call to the first: centre to the origin, scale, then move
    // to the box's centre.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(slanted);
}

QPainterPath CentreIn(const QPainterPath& path, const QRectF& box) {
    const QRectF bounds = path.boundingRect();
    const double down = std::min(1.0, box.height() / bounds.height());
    // Starting from down keeps the proportions when the height forces a reduction; only excess
    // width squeezes further. A 340 x 12 path in a 272 x 14 box gets down 1.0 and across 0.8.
    const double across = std::min(down, box.width() / bounds.width());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(across, down);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(path);
}

QImage NewLayer(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QImage Blurred(const QImage& layer, int radius, int passes) {
    QImage image = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < passes; ++pass) {
        image = BoxPass(BoxPass(image, radius, true), radius, false);
    }
    return image;
}

QImage Faded(const QImage& layer, double factor) {
    QImage out = NewLayer(layer.size());
    QPainter painter(&out);
    painter.setOpacity(factor);
    painter.drawImage(0, 0, layer);
    return out;
}

QImage FilledLayer(QSize size, const QPainterPath& path, const QBrush& brush) {
    QImage layer = NewLayer(size);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, brush);
    return layer;
}

QImage StrokedLayer(QSize size, const QPainterPath& path, const QColor& colour, double width) {
    QImage layer = NewLayer(size);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return layer;
}

void Compose(QImage& image, const QImage& layer) {
    QPainter painter(&image);
    painter.drawImage(0, 0, layer);
}

QImage BlackPicture(QSize size) {
    // This format has no alpha channel, so the picture stays opaque whatever is composed onto it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

}  // namespace velmora::artwork
