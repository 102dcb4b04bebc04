#include "TKXGoQPListModel.h"

TKXGoQPListModel::TKXGoQPListModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {
    headers_.prepend(QString());
}

void TKXGoQPListModel::add_Rows(const QList<Row>& rows) {
    if (rows.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_ << rows;
    endInsertRows();
}

void TKXGoQPListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TKXGoQPListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TKXGoQPListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headers_.size()); }

QVariant TKXGoQPListModel::data(const QModelIndex& index, int role) const {
    const Row* row = rowAt(index.row());
    if (!row) return {};
    if (role == Qt::TextAlignmentRole) return int(alignment_);
    if (role == Qt::ForegroundRole) return row->colour.isValid() ? QVariant(row->colour) : QVariant();
    if (role != Qt::DisplayRole || index.column() == 0) return {};
    const int cell = index.column() - 1;
    return cell < row->cells.size() ? row->cells[cell] : QString();
}

QVariant TKXGoQPListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size()) return {};
    return headers_[section];
}
