/*
 * Paints a row in layers: background, text pieces placed by LayOutTabs, then the focus frame. The
 * stop distance is read at each paint, so a new one shows at the next repaint.
 */
#include "app/tabbed_row_delegate.h"

#include <QPainter>

#include "app/tab_stops.h"

namespace velmora::app {

TabbedRowDelegate::TabbedRowDelegate(int rowHeight, QObject* parent)
    : QAbstractItemDelegate(parent), rowHeight_(rowHeight) {}

void TabbedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    // Keeps text wider than the row from running over its neighbours.
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const int left = option.rect.left() + kTextInset;
    // drawText at a point takes the baseline, hence the ascent below the top.
    const int baseline = option.rect.top() + metrics.ascent();
    for (const TabbedPiece& piece :
         LayOutTabs(index.data(Qt::DisplayRole).toString(), metrics, stopDistance_)) {
        painter->drawText(QPoint(left + piece.x, baseline), piece.text);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(painter->pen().color(), 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than its rectangle each way; shrinking it
        // keeps the right and bottom edges inside the clip.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize TabbedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // As wide as the list, so no row ever asks for a horizontal scroll bar.
    return {option.rect.width() > 0 ? option.rect.width() : 1, rowHeight_};
}

}  // namespace velmora::app
