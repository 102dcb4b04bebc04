/*
 * Serves stored rows to a view as a flat, read-only table with a blank column in front. add_Rows
 * appends pages and clear empties the table, each inside the begin and end calls that keep
 * attached views in step. Cell texts, the shared alignment and the row's own colour all come out
 * through data.
 */
#include "TKXQPListModel.h"

TKXQPListModel::TKXQPListModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {
    headers_.prepend(QString());
}

void TKXQPListModel::add_Rows(const QList<Row>& rows) {
    // An empty page must stop here, since its last row would precede its first. With 28 rows held,
    // 28 more are announced as rows 28 to 55.
    if (rows.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_ << rows;
    endInsertRows();
}

void TKXQPListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TKXQPListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TKXQPListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headers_.size()); }

QVariant TKXQPListModel::data(const QModelIndex& index, int role) const {
    const Row* row = rowAt(index.row());
    if (!row) return {};
    if (role == Qt::TextAlignmentRole) return int(alignment_);
    if (role == Qt::ForegroundRole) return row->colour.isValid() ? QVariant(row->colour) : QVariant();
    if (role != Qt::DisplayRole || index.column() == 0) return {};
    // Column 1 shows cells[0]; a row with too few cells shows empty text.
    const int cell = index.column() - 1;
    return cell < row->cells.size() ? row->cells[cell] : QString();
}

QVariant TKXQPListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size())
        return {};
    return headers_[section];
}

QColor TKXQPListModel::outcomeColour(qint32 blackOutcome, const QString& bkuserid, const QString& refUserId) {
    constexpr qint32 kBlackWon = 1;
    constexpr qint32 kBlackLost = 2;
    constexpr qint32 kDraw = 3;
    qint32 r = blackOutcome;
    // Turns black's outcome into the reference user's: outcome 2 seen by anyone but black becomes
    // 1 and is drawn dark red. Draws are not turned.
    if (r != kDraw && !refUserId.isEmpty() && refUserId != bkuserid) r = r == kBlackWon ? kBlackLost : kBlackWon;
    if (r == kBlackWon) return QColor(128, 0, 0);
    if (r == kDraw) return QColor(0, 0, 255);
    return QColor(Qt::gray);
}
