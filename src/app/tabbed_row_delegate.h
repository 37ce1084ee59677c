#pragma once

#include <QAbstractItemDelegate>

namespace velmora::app {

// Draws a list row as a Windows list box with tab stops does: the text at a
// small inset, its TABs expanded to every stopDistance pixels, the selected
// rows in the highlight colours, a dotted frame round the current row while
// the list has the focus. Every row has the same height.
class TabbedRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT

  public:
    TabbedRowDelegate(int rowHeight, QObject* parent = nullptr);

    int StopDistance() const { return stopDistance_; }
    void SetStopDistance(int pixels) { stopDistance_ = pixels; }
    void SetRowHeight(int pixels) { rowHeight_ = pixels; }

    // Where a row's text starts, from the row's left edge.
    static constexpr int kTextInset = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int rowHeight_;
    int stopDistance_ = 16;
};

}  // namespace velmora::app
