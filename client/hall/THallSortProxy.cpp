#include "THallSortProxy.h"

#include <algorithm>

bool THallSortProxy::Less::operator()(const THallSortKey& a, const THallSortKey& b) const {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (const int c = a.text.compare(b.text); c != 0) return textDescending ? c > 0 : c < 0;
    return a.seq < b.seq;
}

THallSortProxy::THallSortProxy(QObject* parent) : QAbstractProxyModel(parent), tree_(less_) {}

THallSortProxy::~THallSortProxy() = default;

void THallSortProxy::setKeyFunction(KeyFunction keyOf) {
    keyOf_ = std::move(keyOf);
    invalidateOrder();
}

void THallSortProxy::setTextDescending(bool descending) { less_.textDescending = descending; }

std::optional<THallSortKey> THallSortProxy::keyOf(int sourceRow) {
    if (!keyOf_) return std::nullopt;
    std::optional<THallSortKey> key = keyOf_(sourceRow);
    if (key) key->sourceRow = sourceRow;
    return key;
}

void THallSortProxy::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
    connections_.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connections_ << connect(source, &QAbstractItemModel::rowsInserted, this, &THallSortProxy::sourceRowsInserted)
                     << connect(source, &QAbstractItemModel::rowsRemoved, this, &THallSortProxy::sourceRowsRemoved)
                     << connect(source, &QAbstractItemModel::dataChanged, this, &THallSortProxy::sourceDataChanged)
                     << connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                [this] { beginResetModel(); })
                     << connect(source, &QAbstractItemModel::modelReset, this, &THallSortProxy::sourceReset)
                     << connect(source, &QAbstractItemModel::layoutChanged, this,
                                &THallSortProxy::sourceLayoutChanged)
                     << connect(source, &QAbstractItemModel::headerDataChanged, this,
                                &QAbstractItemModel::headerDataChanged);
    }
    rebuild();
    endResetModel();
}

void THallSortProxy::clearTree() {
    Tree fresh(less_);
    tree_.swap(fresh);
}

void THallSortProxy::rebuild() {
    clearTree();
    keys_.clear();
    nextSeq_ = 0;
    const QAbstractItemModel* source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    keys_.resize(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        std::optional<THallSortKey> key = keyOf(row);
        if (!key) continue;
        key->seq = nextSeq_++;
        tree_.insert(*key);
        keys_[size_t(row)] = std::move(key);
    }
}

void THallSortProxy::invalidateOrder() {
    if (!sourceModel()) return;
    // Keep the arrival numbers so that ties keep their order.
    std::vector<std::optional<quint64>> seqs(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i]) seqs[i] = keys_[i]->seq;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<QPersistentModelIndex> sources;
    sources.reserve(persistent.size());
    for (const QModelIndex& index : persistent) sources << mapToSource(index);
    clearTree();
    for (size_t row = 0; row < keys_.size(); ++row) {
        std::optional<THallSortKey> key = keyOf(int(row));
        if (key) {
            key->seq = seqs[row] ? *seqs[row] : nextSeq_++;
            tree_.insert(*key);
        }
        keys_[row] = std::move(key);
    }
    QModelIndexList moved;
    moved.reserve(sources.size());
    for (const QPersistentModelIndex& source : std::as_const(sources)) moved << mapFromSource(source);
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void THallSortProxy::sourceReset() {
    rebuild();
    endResetModel();
}

void THallSortProxy::sourceLayoutChanged() {
    beginResetModel();
    rebuild();
    endResetModel();
}

void THallSortProxy::insertRow(int sourceRow, THallSortKey key) {
    key.seq = nextSeq_++;
    key.sourceRow = sourceRow;
    const int at = int(tree_.order_of_key(key));
    beginInsertRows({}, at, at);
    tree_.insert(key);
    keys_[size_t(sourceRow)] = std::move(key);
    endInsertRows();
}

void THallSortProxy::sourceRowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    if (size_t(first) != keys_.size()) {
        // Rows of this proxy's sources arrive at the end only; anything
        // else is taken as a new list.
        beginResetModel();
        rebuild();
        endResetModel();
        return;
    }
    keys_.resize(keys_.size() + size_t(last - first + 1));
    for (int row = first; row <= last; ++row)
        if (std::optional<THallSortKey> key = keyOf(row)) insertRow(row, std::move(*key));
}

void THallSortProxy::sourceRowsRemoved(const QModelIndex& parent, int, int) {
    if (parent.isValid()) return;
    beginResetModel();
    rebuild();
    endResetModel();
}

void THallSortProxy::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!topLeft.isValid() || topLeft.parent().isValid()) return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) rowChanged(row);
}

void THallSortProxy::rowChanged(int sourceRow) {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size()) return;
    std::optional<THallSortKey>& old = keys_[size_t(sourceRow)];
    std::optional<THallSortKey> now = keyOf(sourceRow);
    if (!old && !now) return;
    if (!old) {
        insertRow(sourceRow, std::move(*now));
        return;
    }
    const int from = int(tree_.order_of_key(*old));
    if (!now) {
        beginRemoveRows({}, from, from);
        tree_.erase(*old);
        old.reset();
        endRemoveRows();
        return;
    }
    now->seq = old->seq;
    if (now->rank != old->rank || now->text != old->text) {
        tree_.erase(*old);
        const int to = int(tree_.order_of_key(*now));
        if (to != from) {
            // The destination counts rows before the move.
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            tree_.insert(*now);
            old = std::move(now);
            endMoveRows();
            emit dataChanged(index(to, 0), index(to, columnCount() - 1));
            return;
        }
        tree_.insert(*now);
        old = std::move(now);
    }
    emit dataChanged(index(from, 0), index(from, columnCount() - 1));
}

QModelIndex THallSortProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || !sourceModel()) return {};
    const int row = sourceRowOf(proxyIndex.row());
    return row < 0 ? QModelIndex() : sourceModel()->index(row, proxyIndex.column());
}

QModelIndex THallSortProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int row = proxyRowOf(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

int THallSortProxy::proxyRowOf(int sourceRow) const {
    if (sourceRow < 0 || size_t(sourceRow) >= keys_.size() || !keys_[size_t(sourceRow)]) return -1;
    return int(tree_.order_of_key(*keys_[size_t(sourceRow)]));
}

int THallSortProxy::sourceRowOf(int proxyRow) const {
    if (proxyRow < 0 || size_t(proxyRow) >= tree_.size()) return -1;
    return tree_.find_by_order(size_t(proxyRow))->sourceRow;
}

QModelIndex THallSortProxy::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex THallSortProxy::parent(const QModelIndex&) const { return {}; }

int THallSortProxy::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(tree_.size()); }

int THallSortProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}
