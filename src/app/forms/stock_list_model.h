#pragma once

#include <QAbstractListModel>
#include <span>
#include <string>
#include <vector>

namespace velmora::app {

// The rows of the stock list as the editor hands them over: CP932 bytes,
// decoded only when a row is shown, so filling thousands of rows costs a copy.
class StockListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit StockListModel(QObject* parent = nullptr);

    // Replaces the rows. With the same number of rows only the changed ones
    // are reported, so the view keeps its selection and scroll position.
    // Says whether anything beyond the rows' marks changed: their columns
    // then want laying out again.
    bool SetRows(std::span<const std::string> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The display role gives the row decoded from CP932, TABs kept.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::vector<std::string> rows_;
};

}  // namespace velmora::app
