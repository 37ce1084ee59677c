#pragma once

#include <QAbstractItemDelegate>
#include <QString>
#include <array>
#include <optional>

class QAbstractItemModel;
class QFontMetrics;

namespace velmora::app {

// A row of the stock list as its columns: the mark, the rest of field 0 (the
// list number), the code, the name, the sector and the market name.
struct StockRowFields {
    QString mark;
    QString number;
    QString code;
    QString name;
    QString sector;
    QString market;
};

// The columns of the stock list, in the order they stand.
enum class StockColumn { Mark, Number, Code, Name, Sector, Market };
inline constexpr int kStockColumns = 6;

// Draws a stock list row in aligned columns that start on the list's tab
// stops: the mark as a badge of its own, so that "O" is never read as the
// first digit of the number, then number, code, name, sector and market. A
// name that only repeats the code is shown as having none. A row of another
// shape (a field holding a TAB) is drawn as a list box with tab stops draws
// it. Selected rows in the highlight colours, a dotted frame round the current
// row while the list has the focus; every row has the same height.
class StockRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT

  public:
    StockRowDelegate(int rowHeight, QObject* parent = nullptr);

    // The row text's fields, or none when it is not of the list's shape.
    static std::optional<StockRowFields> Fields(const QString& row);

    int StopDistance() const { return stopDistance_; }
    void SetStopDistance(int pixels) { stopDistance_ = pixels; }
    void SetRowHeight(int pixels) { rowHeight_ = pixels; }
    // Said in place of a name that only repeats the code.
    void SetNoNameText(const QString& text) { noName_ = text; }

    // Lays the columns out for the rows of model and the headers in metrics'
    // font, within width pixels: each column starts on the first tab stop
    // clear of the widest text before it; the name gives way when the row
    // would not fit.
    void FitColumns(const QAbstractItemModel& model,
                    const std::array<QString, kStockColumns>& headers, const QFontMetrics& metrics,
                    int width);
    // Where column starts and how wide it may draw, from the row's text origin.
    int ColumnStart(StockColumn column) const;
    int ColumnWidth(StockColumn column) const;

    // Where a row's text starts, from the row's left edge.
    static constexpr int kTextInset = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    void PaintMark(QPainter* painter, const QRect& cell, const QString& mark, bool selected) const;

    int rowHeight_;
    int stopDistance_ = 16;
    QString noName_;
    std::array<int, kStockColumns> starts_{};
    std::array<int, kStockColumns> widths_{};
};

}  // namespace velmora::app
