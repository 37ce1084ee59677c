/*
 * Draws a digit as seven pointed segments on a black cell. A bit mask selects the lit segments and
 * its complement the unlit ones, and both go through the same path builder, so the two sets share
 * one geometry. The unlit path is painted first, then the glow of the lit path and its bright core
 * on top.
 */
#include "digits.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QTransform>
#include <array>

#include "painting.h"

namespace velmora::artwork {
namespace {

// Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned, 10> kLitSegments{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// The digit's frame inside the cell, and the thickness of a segment.
constexpr double kLeft = 5.5;
constexpr double kRight = 17.0;
constexpr double kTop = 2.5;
constexpr double kBottom = 22.5;
// Half of this lies on each side of a segment's axis, so before the slant the shapes reach from y
// = 1.1 to y = 23.9, inside the 25-pixel cell.
constexpr double kThick = 2.8;
// Taken off both ends of each segment, so two segments in one line have their tips 1.4 apart.
constexpr double kGap = 0.7;
constexpr double kSlant = 0.08;

// A segment with pointed ends from (x0, y0) to (x1, y1), horizontal or vertical.
QPolygonF Segment(double x0, double y0, double x1, double y1) {
    const double h = kThick / 2;
    // Exact comparison works because callers pass the same value for both ends. Ends must come in
    // rising order. The top segment, from 5.5 to 17, gets tips at 6.2 and 16.3 and its full
    // thickness from 7.6 to 14.9.
    if (y0 == y1) {
        x0 += kGap;
        x1 -= kGap;
        return QPolygonF({{x0, y0},
                          {x0 + h, y0 - h},
                          {x1 - h, y0 - h},
                          {x1, y0},
                          {x1 - h, y0 + h},
                          {x0 + h, y0 + h}});
    }
    y0 += kGap;
    y1 -= kGap;
    return QPolygonF({{x0, y0},
                      {x0 + h, y0 + h},
                      {x0 + h, y1 - h},
                      {x0, y1},
                      {x0 - h, y1 - h},
                      {x0 - h, y0 + h}});
}

// The order of this array is the bit order of the mask, lowest bit first. The digit 1 has
// 0b0000110, which picks entries 1 and 2, the two on the right.
QPainterPath SegmentsPath(unsigned mask) {
    const double middle = (kTop + kBottom) / 2;
    const std::array<QPolygonF, 7> segments{
        Segment(kLeft, kTop, kRight, kTop),       Segment(kRight, kTop, kRight, middle),
        Segment(kRight, middle, kRight, kBottom), Segment(kLeft, kBottom, kRight, kBottom),
        Segment(kLeft, middle, kLeft, kBottom),   Segment(kLeft, kTop, kLeft, middle),
        Segment(kLeft, middle, kRight, middle),
    };
    QPainterPath path;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if ((mask >> s) & 1U) {
            path.addPolygon(segments[s]);
            path.closeSubpath();
        }
    }
    // Slant around the middle row, like a display's digits.
    QTransform slant;
    // Qt applies the last call to a point first: move the middle row to zero, shear, move back.
    // The top row shifts 0.8 to the right and the bottom row 0.8 to the left.
    slant.translate(0, middle);
    slant.shear(-kSlant, 0);
    slant.translate(0, -middle);
    return slant.map(path);
}

}  // namespace

QImage DigitPicture(int digit) {
    const QSize size(kDigitWidth, kDigitHeight);
    // The digit must be from 0 to 9, since this index is not checked.
    const unsigned lit = kLitSegments[static_cast<std::size_t>(digit)];
    const QPainterPath on = SegmentsPath(lit);
    // The complement also sets the high bits, so 0x7F keeps just the seven segments. For 8 nothing
    // is left and this path is empty.
    const QPainterPath off = SegmentsPath(~lit & 0x7FU);
    QImage picture = BlackPicture(size);
    Compose(picture, FilledLayer(size, off, QColor(0x2c, 0x12, 0x04)));
    const QImage glow = Blurred(FilledLayer(size, on, QColor(0xff, 0x5a, 0x00)), 1);
    Compose(picture, glow);
    Compose(picture, glow);
    QLinearGradient core(QPointF(0, kTop), QPointF(0, kBottom));
    core.setColorAt(0.0, QColor(0xff, 0xe6, 0x8a));
    core.setColorAt(1.0, QColor(0xff, 0x98, 0x1c));
    Compose(picture, FilledLayer(size, on, core));
    return picture;
}

}  // namespace velmora::artwork
