/*
 * Paints a candle icon in a fixed grid of 64 units and lets the painter's scale map it to the
 * requested side, so one table of shapes serves each size.
 */
#include "icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora::artwork {
namespace {

// The y axis points down, so the fields run from the smallest y to the largest. rising picks the
// colour only.
struct Candle {
    double x;
    double wickTop;
    double bodyTop;
    double bodyBottom;
    double wickBottom;
    bool rising;
};

// Drawn on a 64 x 64 grid and scaled to the requested size.
constexpr Candle kCandles[] = {
    {14, 30, 36, 50, 56, true},
    {32, 16, 22, 38, 46, false},
    {50, 8, 12, 30, 38, true},
};

}  // namespace

QImage ProgramIcon(int side) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);

    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0.0, QColor(0x12, 0x34, 0x44));
    tile.setColorAt(1.0, QColor(0x02, 0x08, 0x0c));
    painter.setPen(QPen(QColor(0x3c, 0xc8, 0xe6), 2.5));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // Each body spans 5 units either side of x: the first candle covers x 9 to 19, which is 4.5 to
    // 9.5 pixels at side 32.
    for (const Candle& c : kCandles) {
        const QColor colour = c.rising ? QColor(0x6a, 0xe8, 0xfa) : QColor(0xff, 0xa6, 0x22);
        painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(c.x, c.wickTop), QPointF(c.x, c.wickBottom));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRectF(c.x - 5, c.bodyTop, 10, c.bodyBottom - c.bodyTop));
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmora::artwork
