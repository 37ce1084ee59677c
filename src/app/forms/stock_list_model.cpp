/*
 * Keeps its own copy of the rows as raw bytes and converts one to UTF-8 only when a view asks for
 * its display text. SetRows chooses between a full reset, when the row count differs, and a
 * row-by-row comparison that reports one changed range.
 */
#include "app/forms/stock_list_model.h"

#include "platform/encoding.h"

namespace velmora::app {

StockListModel::StockListModel(QObject* parent) : QAbstractListModel(parent) {}

bool StockListModel::SetRows(std::span<const std::string> rows) {
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_.assign(rows.begin(), rows.end());
        endResetModel();
        return true;
    }
    int first = -1;
    int last = -1;
    bool beyondMarks = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows_[i] != rows[i]) {
            // The mark is the first byte, so the comparison starts at 1. Rows that differ at equal
            // length hold at least one byte, which keeps that offset in range.
            beyondMarks = beyondMarks || rows_[i].size() != rows[i].size() ||
                          rows_[i].compare(1, std::string::npos, rows[i], 1) != 0;
            rows_[i] = rows[i];
            first = first < 0 ? static_cast<int>(i) : first;
            last = static_cast<int>(i);
        }
    }
    if (first >= 0) {
        // One range covers everything between the ends: changes in rows 2 and 9 report 2 to 9.
        emit dataChanged(index(first), index(last), {Qt::DisplayRole});
    }
    return beyondMarks;
}

int StockListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StockListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return QString::fromStdString(
        platform::Cp932ToUtf8(rows_[static_cast<std::size_t>(index.row())]));
}

Qt::ItemFlags StockListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

}  // namespace velmora::app
