/*
 * Paints the headings as one strip, asking the row delegate at paint time where each column
 * starts. The delegate is held by reference and must outlive this widget; after FitColumns moves
 * the columns, the strip needs a repaint.
 */
#include "app/forms/stock_list_header.h"

#include <QPainter>
#include <algorithm>

#include "app/shell/screen_style.h"

namespace velmora::app {

StockListHeader::StockListHeader(const StockRowDelegate& rows, QWidget* parent)
    : QWidget(parent), rows_(rows) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StockListHeader::SetHeadings(const std::array<QString, kStockColumns>& headings) {
    headings_ = headings;
    update();
}

void StockListHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(look::kMuted);
    const QFontMetrics metrics(font());
    for (int c = 0; c < kStockColumns; ++c) {
        const auto column = static_cast<StockColumn>(c);
        const int x = StockRowDelegate::kTextInset + rows_.ColumnStart(column);
        // The inset is inside x but not in the next ColumnStart, which leaves a small gap: starts
        // of 32 and 80 give x 34 and width 46, ending at 80 while the next heading begins at 82.
        const int width = c + 1 < kStockColumns
                              ? rows_.ColumnStart(static_cast<StockColumn>(c + 1)) - x
                              : this->width() - x;
        painter.drawText(QRect(x, 0, std::max(0, width), height() - 1),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(headings_[c], Qt::ElideRight, std::max(0, width)));
    }
    // A hairline under the headings, above the rows.
    painter.setPen(look::kLine);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace velmora::app
