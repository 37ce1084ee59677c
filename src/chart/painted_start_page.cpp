/*
 * Lays out the start page from top to bottom with one running y, which each piece of text moves
 * down by a multiple of its font height, so the page scales with the font. The progress part
 * follows when the page has a reading text.
 */
#include "chart/painted_start_page.h"

#include "chart/painted_drawing.h"
#include "chart/painted_palette.h"

namespace velmora::chart::painted {

void PaintStartPage(QPainter& painter, QSizeF size, const TrainerStartPage& page, const Fonts& f) {
    const double pad = f.textMetrics.height() * 2;
    double y = size.height() * 0.25;
    QFont heading = Fonts::Sized(f.text, 2.0, true);
    painter.setFont(heading);
    painter.setPen(kAccent);
    const double headingHeight = QFontMetricsF(heading).height();
    painter.drawText(QRectF(pad, y, size.width() - 2 * pad, headingHeight), Qt::AlignLeft,
                     Q(page.heading));
    y += headingHeight * 1.5;
    painter.setFont(f.text);
    painter.setPen(kInk);
    for (const std::string& line : page.lines) {
        painter.drawText(QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height()),
                         Qt::AlignLeft, Q(line));
        y += f.textMetrics.height() * 1.3;
    }
    // Without a reading text there is no bar either, whatever read and toRead hold.
    if (!page.reading) {
        return;
    }
    y += f.textMetrics.height();
    painter.drawText(QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height()), Qt::AlignLeft,
                     Q(*page.reading));
    y += f.textMetrics.height() * 1.5;
    const QRectF bar(pad, y, size.width() - 2 * pad, f.textMetrics.height() * 0.8);
    DrawFrame(painter, bar);
    // With nothing to read the frame stays empty and the division is avoided. The width is
    // multiplied first, which keeps the sum in floating point: 400 wide with 3 of 8 read fills
    // 150, while read / toRead alone would be integer division and give 0.
    if (page.toRead > 0) {
        painter.fillRect(
            QRectF(bar.left(), bar.top(), bar.width() * page.read / page.toRead, bar.height()),
            kAccent);
    }
}

}  // namespace velmora::chart::painted
