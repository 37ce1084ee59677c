#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "app/forms/stock_row_delegate.h"

namespace velmora::app {

// The column headings over the stock list, each above its column as the
// rows' painter lays them out.
class StockListHeader : public QWidget {
    Q_OBJECT

  public:
    StockListHeader(const StockRowDelegate& rows, QWidget* parent);

    const std::array<QString, kStockColumns>& Headings() const { return headings_; }
    void SetHeadings(const std::array<QString, kStockColumns>& headings);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const StockRowDelegate& rows_;
    std::array<QString, kStockColumns> headings_;
};

}  // namespace velmora::app
